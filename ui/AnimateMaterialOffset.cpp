/*
 * Each frame evaluates a curve at the game time and writes the result as the texture offset of the
 * renderer's shared material.
 */
#include "ui/AnimateMaterialOffset.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void AnimateMaterialOffset::Reflect(engine::TypeBuilder<AnimateMaterialOffset>& type) {
    type.Field("speed", &AnimateMaterialOffset::speed)
        .Field("_YMovement", &AnimateMaterialOffset::_YMovement)
        .Field("_XMovement", &AnimateMaterialOffset::_XMovement);
}
CITYDRIVE_REGISTER_COMPONENT(AnimateMaterialOffset)

void AnimateMaterialOffset::OnEnable() {
    if (!_renderer) _renderer = GetComponent<engine::MeshRenderer>();
}

void AnimateMaterialOffset::Update() {
    engine::MeshRenderer* renderer = _renderer.Get();
    // Without a renderer or a material the frame is skipped.
    if (!renderer || !renderer->sharedMaterial()) return;
    const float value = std::clamp(speed.Evaluate(engine::Time::time()), 0.0f, 1.0f);
    // An axis that is not chosen keeps its initial 0, and since the whole vector is written below,
    // that 0 replaces any offset the material had there.
    if (_YMovement) offset.y = value;
    if (_XMovement) offset.x = value;
    // The shared material on purpose: a belt of many quads scrolls as one surface.
    const_cast<engine::Material&>(*renderer->sharedMaterial()).textureOffset = offset;
}
