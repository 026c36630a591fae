/*
 * Defines the storage of the shared car order, which starts empty.
 */
#include "core/Common.h"

std::optional<std::vector<eCar>> Common::CarOrder;
