#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

/// The ray of the 3D dialogs: from the interface camera through a screen point.
class InterfaceRay {
public:
    /// How far the rays reach.
    static constexpr float kLength = 20.0f;
    /// The object whose collider (triggers included) the ray through `screenPoint` hits first on
    /// `layerMask`, or null (also without a camera or a physics world).
    static engine::GameObject* Cast(const engine::Camera* camera, const engine::Vector3& screenPoint, std::uint32_t layerMask);
};
