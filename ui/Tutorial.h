#pragma once
#include "engine/core/Component.h"

/// An empty tutorial tag some older screen documents carry; it has no fields and does nothing.
class Tutorial : public engine::Component {};
