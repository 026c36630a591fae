/*
 * Builds, blends and measures rotations as quaternions, taking degrees from callers and handing
 * radians to glm. Euler and EulerAngles must keep the same Y * X * Z order, or angles would not
 * survive a round trip. Direction vectors too short to normalise give the identity instead of a
 * division by zero. Because q and -q are the same rotation, the interpolating functions flip one
 * end when needed to take the shorter arc.
 */
#include "engine/core/Quat.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

// Brings an angle into [0, 360): -90 gives 270 and 725 gives 5.
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // fmod of a tiny negative number can round to exactly 360.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Quaternion Quat::Euler(const Vector3& degrees) {
    Quaternion qx = glm::angleAxis(degrees.x * kDeg2Rad, Vector3(1.0f, 0.0f, 0.0f));
    Quaternion qy = glm::angleAxis(degrees.y * kDeg2Rad, Vector3(0.0f, 1.0f, 0.0f));
    Quaternion qz = glm::angleAxis(degrees.z * kDeg2Rad, Vector3(0.0f, 0.0f, 1.0f));
    // Applied right to left: roll first, then pitch, then yaw.
    return qy * qx * qz;
}

Vector3 Quat::EulerAngles(const Quaternion& rotation) {
    // Decompose R = Ry * Rx * Rz. glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // In this order m[2][1] is -sin(pitch); rounding can push it just past 1, where asin would
    // return NaN.
    float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinPitch);
    float y;
    float z;
    if (std::abs(sinPitch) < 0.9999995f) {
        // Both arguments carry the factor cos(pitch), which is positive here, so atan2 cancels it.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
        z = 0.0f;
        // At pitch 90 only yaw minus roll can be recovered: Euler(90, 30, 10) reads back as about
        // (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
    float length = glm::length(axis);
    if (length < 1e-6f) return Identity();
    return glm::angleAxis(degrees * kDeg2Rad, axis / length);
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
    float length = glm::length(forward);
    if (length < 1e-6f) return Identity();
    Vector3 f = forward / length;
    Vector3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        // Forward is parallel to up: any up at right angles will do, choose one that is stable.
        Vector3 alternative = std::abs(f.z) < 0.9f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(1.0f, 0.0f, 0.0f);
        right = glm::cross(alternative, f);
    }
    right = glm::normalize(right);
    Vector3 u = glm::cross(f, right);
    glm::mat3 m(right, u, f);  // columns: where +X, +Y and +Z go
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Quat::FromToRotation(const Vector3& from, const Vector3& to) {
    float lf = glm::length(from);
    float lt = glm::length(to);
    if (lf < 1e-6f || lt < 1e-6f) return Identity();
    Vector3 a = from / lf;
    Vector3 b = to / lt;
    float d = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    if (d > 0.999999f) return Identity();
    // Opposite directions leave cross(a, b) too short to give an axis, so the half turn goes about
    // one at right angles to a: X cross a, or Y cross a when a lies along X.
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(Vector3(1.0f, 0.0f, 0.0f), a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vector3(0.0f, 1.0f, 0.0f), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(a, b)));
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quat::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, end, t));
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Without the flip, ends of opposite sign could nearly cancel in the sum and leave nothing to
    // normalise.
    Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + end * t);
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Guards the division below, where a limit of 30 over a gap of 90 gives t = 1/3.
    if (angle < 1e-4f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
    // The dot of unit quaternions is the cosine of half the angle: a quarter turn gives 0.7071, so
    // 2 * 45 = 90.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 0.9999999f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quaternion Quat::Inverse(const Quaternion& q) { return glm::inverse(q); }
float Quat::Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }
Quaternion Quat::Normalize(const Quaternion& q) { return glm::normalize(q); }

}  // namespace engine
