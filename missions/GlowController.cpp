/*
 * Eases a glow's opacity toward a target taken from its distance to the player's car. Polling must
 * first find the car and the material; until then Update leaves the glow alone.
 */
#include "missions/GlowController.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "missions/IMissionGame.h"

void GlowController::Reflect(engine::TypeBuilder<GlowController>& type) {
    type.Field("colorRedFinal", &GlowController::colorRedFinal);
    type.Field("_isParkZone", &GlowController::_isParkZone);
    type.Method("setCarTransform", &GlowController::setCarTransform);
}

void GlowController::Start() { setCarTransform(); }

void GlowController::setCarTransform() {
    IMissionGame* game = IMissionGame::Instance();
    engine::GameObject* car = game ? game->CarGameObject() : nullptr;
    if (!car) {
        Invoke("setCarTransform", 0.1f);
        return;
    }
    _carTransform = car->transform();
    auto* renderer = GetComponent<engine::MeshRenderer>();
    _glow = renderer ? &renderer->material() : nullptr;
    if (_isParkZone) _maxDistance = 50.0f;
    setColor(0.0f);
}

void GlowController::setColor(float value) {
    if (!_glow) return;
    if (colorRedFinal)
        _glow->color = glm::vec4(1.0f, 0.0f, 0.0f, 0.1f);
    else
        _glow->color.a = value;
}

void GlowController::Update() {
    if (!_carTransform) return;
    const float distance = glm::length(transform()->position() - _carTransform->position());
    // With the default limit of 200, a car 50 away gives 0.25, and from 100 outward the target
    // stays 0.5.
    const float target = std::clamp(distance / _maxDistance, 0.0f, 0.5f);
    // A 0.02 s frame closes a tenth of the remaining gap; the upper clamp keeps frames longer than
    // 0.2 s from overshooting the target.
    const float factor = std::clamp(5.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    alpha += (target - alpha) * factor;
    setColor(alpha);
}
