#pragma once
#include "engine/core/Math.h"

namespace engine {

/// 4x4 matrix helpers in the game's frame (column vectors, points as (x, y, z, 1)).
class Mat4 {
public:
    /// Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Inverse(const Matrix4x4& m);
    static Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);
    /// Ignores translation.
    static Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector);
};

}  // namespace engine
