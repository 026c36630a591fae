#pragma once
#include "engine/core/Component.h"

/// Marks the car camera object in the car templates; the cameras' behaviour lives in the vehicle module.
class CarCamera : public engine::Component {};
