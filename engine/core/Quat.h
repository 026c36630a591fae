#pragma once
#include "engine/core/Math.h"

namespace engine {

/// Rotations in the game's conventions: degrees, Euler angles applied Z, then X, then Y (roll, pitch,
/// yaw), yaw 90 facing +X, positive pitch tilting the nose down.
class Quat {
public:
    static Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
    /// The rotation of Euler angles in degrees (x pitch, y yaw, z roll), applied Z, X, Y.
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    /// Euler angles in degrees, each in 0..360, that give back `q` through `Euler`.
    static Vector3 EulerAngles(const Quaternion& q);
    /// A rotation of `degrees` about `axis` (clockwise looking along the axis in the game's frame).
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    /// The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
    /// A zero forward gives the identity; a forward parallel to up picks a stable up instead of NaNs.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));
    /// The shortest rotation turning direction `from` onto direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    /// Spherical interpolation along the shorter arc; t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shorter arc; t clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// Turns `from` towards `to` by at most `maxDegreesDelta`.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    /// The angle in degrees (0..180) between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b);
    static Quaternion Normalize(const Quaternion& q);
};

}  // namespace engine
