#include "vehicle/BaseIngameUIComponent.h"
// The base has no state; its header is the whole contract.
