/*
 * Answers vector questions through glm, adding guards where plain math would divide by zero or
 * leave a function's domain. The helpers hold no state and build on one another: SignedAngle on
 * Angle, Lerp on LerpUnclamped, ProjectOnPlane on Project.
 */
#include "engine/core/Vec3.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kEpsilon = 1e-5f;
constexpr float kRad2Deg = 57.29577951308232f;
}  // namespace

float Vec3::Magnitude(const Vector3& v) { return glm::length(v); }
float Vec3::SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
float Vec3::Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
float Vec3::Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
Vector3 Vec3::Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

Vector3 Vec3::Normalize(const Vector3& v) {
    float length = glm::length(v);
    return length > kEpsilon ? v / length : Vector3(0.0f);
}

float Vec3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos returns NaN.
    float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRad2Deg;
}

float Vec3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    // From Forward to Right the cross product is (0, 1, 0); about Up its dot is 1, so the result
    // is +90. Swapping the two directions gives -90.
    float sign = glm::dot(axis, glm::cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return angle * sign;
}

Vector3 Vec3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector3 Vec3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Vec3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float distance = glm::length(delta);
    // Returning `target` itself makes arrival exact, so callers may compare for equality; the
    // epsilon test also keeps the division below away from zero.
    if (distance <= maxDistanceDelta || distance < kEpsilon) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector3 Vec3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = SqrMagnitude(v);
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vec3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = SqrMagnitude(onNormal);
    if (sqr < 1e-15f) return Vector3(0.0f);
    // Dividing by the squared length means `onNormal` need not be a unit vector: (3, 4, 0) on (0,
    // 2, 0) gives 8 / 4 = 2, hence (0, 4, 0).
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vector3 Vec3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vec3::Reflect(const Vector3& direction, const Vector3& normal) {
    // `normal` must have unit length: (1, -1, 0) against (0, 1, 0) gives (1, 1, 0), while a longer
    // normal would stretch the result.
    return direction - 2.0f * glm::dot(direction, normal) * normal;
}

Vector3 Vec3::Scale(const Vector3& a, const Vector3& b) { return a * b; }
Vector3 Vec3::Min(const Vector3& a, const Vector3& b) { return glm::min(a, b); }
Vector3 Vec3::Max(const Vector3& a, const Vector3& b) { return glm::max(a, b); }

}  // namespace engine
