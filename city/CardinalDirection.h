#pragma once

namespace engine {
class Transform;
}

/// The four heading classes of a world yaw.
enum class CardinalDirection : int { North = 0, South = 1, East = 2, West = 3 };

/// The heading band of a world yaw in degrees (any value; it is wrapped into 0..360 first):
/// 45..135 East, above 135 up to 225 South, above 225 up to 315 West, else North.
CardinalDirection CardinalDirectionOfYaw(float yawDegrees);

/// The heading band of a transform's world yaw.
CardinalDirection CardinalDirectionOf(const engine::Transform& transform);
