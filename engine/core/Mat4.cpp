/*
 * Builds, inverts and applies 4x4 transforms with GLM.
 */
#include "engine/core/Mat4.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Matrix4x4 Mat4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m = glm::mat4_cast(rotation);
    // GLM indexes columns, so this scales before rotating: with scale.x = 2, the point (1, 0, 0)
    // lands at twice the rotated X axis.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

Matrix4x4 Mat4::Inverse(const Matrix4x4& m) { return glm::inverse(m); }

Vector3 Mat4::MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
    Vector4 r = m * Vector4(point, 1.0f);
    // With w = 0 there is nothing to divide by, so xyz is returned as it stands.
    return r.w != 0.0f && r.w != 1.0f ? Vector3(r) / r.w : Vector3(r);
}

Vector3 Mat4::MultiplyVector(const Matrix4x4& m, const Vector3& vector) { return Vector3(m * Vector4(vector, 0.0f)); }

}  // namespace engine
