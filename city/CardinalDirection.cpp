#include "city/CardinalDirection.h"

#include <cmath>

#include "engine/core/Transform.h"

CardinalDirection CardinalDirectionOfYaw(float yawDegrees) {
    float yaw = std::fmod(yawDegrees, 360.0f);
    if (yaw < 0.0f) yaw += 360.0f;
    // The tests run in this order so that the shared edges (135, 225, 315) fall on the earlier band.
    if (yaw >= 45.0f && yaw <= 135.0f) return CardinalDirection::East;
    if (yaw > 135.0f && yaw <= 225.0f) return CardinalDirection::South;
    if (yaw > 225.0f && yaw <= 315.0f) return CardinalDirection::West;
    return CardinalDirection::North;
}

CardinalDirection CardinalDirectionOf(const engine::Transform& transform) {
    return CardinalDirectionOfYaw(transform.eulerAngles().y);
}
