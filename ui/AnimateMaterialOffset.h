#pragma once
#include <glm/glm.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

/// Scrolls the main texture of its renderer's shared material: the offset on each chosen axis is
/// `speed` at the game time, clamped to 0..1. Every renderer sharing that material scrolls alike.
class AnimateMaterialOffset : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AnimateMaterialOffset>& type);

    engine::AnimationCurve speed;
    bool _YMovement = false;
    bool _XMovement = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::MeshRenderer> _renderer;
    glm::vec2 offset{0.0f};
};
