#pragma once
#include "engine/vehicle/Wheel.h"

namespace engine {

/// A pair of wheels across the car.
class Axle {
public:
    Wheel leftWheel;
    Wheel rightWheel;
    bool powered = false;     ///< driven by the drivetrain
    bool steering = false;    ///< turns with the steering input
    bool handbrake = false;   ///< held by the handbrake

};

}  // namespace engine
