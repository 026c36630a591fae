#pragma once
#include <glm/glm.hpp>

#include "engine/vehicle/Axles.h"
#include "engine/vehicle/Drivetrain.h"

namespace engine {

/// Everything that makes one car model: body, axles with their wheels, drivetrain and the
/// resistances. Plain data, copied into each car built from it.
struct CarSetup {
    float mass = 1200.0f;                             ///< kg
    glm::vec3 bodyHalfExtents{0.85f, 0.35f, 2.1f};    ///< collision box around the body's origin
    glm::vec3 centerOfMass{0.0f, -0.15f, 0.1f};       ///< local
    float dragArea = 0.75f;                           ///< m^2
    float rollingResistance = 0.012f;
    int layer = 0;
    Axles axles;
    Drivetrain drivetrain;
};

}  // namespace engine
