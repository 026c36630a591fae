#pragma once
#include "engine/core/Math.h"

namespace engine {

/// Helpers on `Vector3` that game code expects under these names (directions of the game's frame,
/// angles in degrees, degenerate inputs answered without NaNs).
class Vec3 {
public:
    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

    static float Magnitude(const Vector3& v);
    static float SqrMagnitude(const Vector3& v);
    static float Distance(const Vector3& a, const Vector3& b);
    static float Dot(const Vector3& a, const Vector3& b);
    /// The cross product as the game's left-handed frame reads it: Cross(Right, Up) is Forward.
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    /// Unit vector, or zero for a (near) zero vector instead of NaNs.
    static Vector3 Normalize(const Vector3& v);
    /// Unsigned angle between two directions in degrees (0..180); 0 when either is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    /// Angle from `from` to `to` in degrees (-180..180), positive when turning clockwise about `axis`
    /// seen from above (yawing right about +Y).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  ///< t clamped to 0..1
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// Moves `current` towards `target` by at most `maxDistanceDelta`, never overshooting.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    static Vector3 Scale(const Vector3& a, const Vector3& b);
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
};

}  // namespace engine
