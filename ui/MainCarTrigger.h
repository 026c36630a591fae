#pragma once
#include "engine/core/Component.h"

/// Marks the player car's main trigger object in the car templates; it does nothing itself.
class MainCarTrigger : public engine::Component {};
