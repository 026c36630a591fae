/*
 * Animates an access point from Update: each frame turns the object toward the camera, advances
 * the rings and moves the indicator, and the first one also sets the object on the ground. Start
 * records the indicator's resting height and fetches the camera, which the GameInitialized
 * listener fetches again when that message arrives. RingAlpha and Wave depend on nothing but their
 * argument, so the fade follows from a ring's `_timer` and the bob from `_timeLerpIndicator`.
 */
#include "missions/AccessMissionAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiFieldCodecs.h"
#include "missions/IMissionGame.h"
#include "vehicle/RecordCodec.h"

// A specialisation must be declared before the code that instantiates it, so this stays ahead of
// Reflect.
template <>
struct engine::FieldCodec<AccessMissionAnimation::Ring> : RecordCodec<AccessMissionAnimation::Ring> {};

void AccessMissionAnimation::Reflect(engine::TypeBuilder<AccessMissionAnimation>& type) {
    type.Field("_rings", &AccessMissionAnimation::_rings)
        .Field("_minScale", &AccessMissionAnimation::_minScale)
        .Field("_maxScale", &AccessMissionAnimation::_maxScale)
        .Field("_velocity", &AccessMissionAnimation::_velocity)
        .Field("_indicatorObj", &AccessMissionAnimation::_indicatorObj)
        .Field("_indicatorMoveOffset", &AccessMissionAnimation::_indicatorMoveOffset)
        .Field("_indicatorMoveSpeed", &AccessMissionAnimation::_indicatorMoveSpeed);
}

void AccessMissionAnimation::Awake() {
    GameMessenger::AddListener(GameMessageType::GameInitialized, this, &AccessMissionAnimation::SetCamera);
}

void AccessMissionAnimation::OnDestroy() {
    GameMessenger::RemoveListener(GameMessageType::GameInitialized, this, &AccessMissionAnimation::SetCamera);
}

void AccessMissionAnimation::Start() {
    // Read before Update first moves the indicator, because the bob is centred on this height.
    if (engine::Transform* indicator = _indicatorObj.Get()) _indicatorInitialPos = indicator->localPosition().y;
    // A point made after the run was set up has missed the message.
    SetCamera();
}

void AccessMissionAnimation::SetCamera() {
    IMissionGame* game = IMissionGame::Instance();
    _cameraTransform = game ? game->MainCamera() : nullptr;
}

// The two ramps mirror each other: 0.15 and 0.85 both give 0.5.
float AccessMissionAnimation::RingAlpha(float timer) {
    if (timer < 0.3f) return std::clamp(timer / 0.3f, 0.0f, 1.0f);
    if (timer > 0.7f) return std::clamp((1.0f - timer) / 0.3f, 0.0f, 1.0f);
    return 1.0f;
}

// Folds the second half of each period back: 0.5 and 1.5 both give 0.5. Negative `t` counts as 0.
float AccessMissionAnimation::Wave(float t) {
    const float phase = std::fmod(std::max(t, 0.0f), 2.0f);
    return phase < 1.0f ? phase : 2.0f - phase;
}

void AccessMissionAnimation::SetAlpha(Ring& ring, float alpha) {
    for (engine::SpriteRenderer* sprite : {ring._ring.Get(), ring._glow.Get()}) {
        if (!sprite) continue;
        engine::Color c = sprite->color();
        c.a = alpha;
        sprite->SetColor(c);
    }
}

void AccessMissionAnimation::Update() {
    const float dt = engine::Time::deltaTime();
    if (engine::Transform* camera = _cameraTransform.Get()) {
        const engine::Vector3 to = camera->position() - transform()->position();
        // With the camera almost straight above or below there is no usable yaw, so the last one
        // is kept.
        if (to.x * to.x + to.z * to.z > 1e-6f)
            transform()->SetEulerAngles({0.0f, glm::degrees(std::atan2(to.x, to.z)), 0.0f});
    }
    for (Ring& ring : _rings) {
        ring._timer += dt * _velocity;
        if (ring._timer >= 1.0f) ring._timer = 0.0f;
        // With the default scales a ring halfway through its cycle is 0.5 + 1.5 * 0.5 = 1.25.
        const float scale = _minScale + (_maxScale - _minScale) * ring._timer;
        for (engine::SpriteRenderer* sprite : {ring._ring.Get(), ring._glow.Get()})
            if (sprite) sprite->transform()->SetLocalScale({scale, scale, scale});
        SetAlpha(ring, RingAlpha(ring._timer));
    }
    if (engine::Transform* indicator = _indicatorObj.Get()) {
        _timeLerpIndicator += dt * _indicatorMoveSpeed;
        const float low = _indicatorInitialPos - _indicatorMoveOffset;
        const float high = _indicatorInitialPos + _indicatorMoveOffset;
        // A resting height of 2 and an offset of 1 sweep 1 to 3, starting at the low end; x and z
        // are held at 0.
        indicator->SetLocalPosition({0.0f, low + (high - low) * Wave(_timeLerpIndicator), 0.0f});
    }
    if (!_grounded) Ground();
}

void AccessMissionAnimation::Ground() {
    // Set before the early returns, so the ray is cast at most once, even when it finds nothing.
    _grounded = true;
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!physics) return;
    const engine::Vector3 at = transform()->position();
    const auto hit = physics->Raycast(at, engine::Vector3(0.0f, -1.0f, 0.0f), 30.0f);
    if (!hit) return;
    // Ground at 2.0 puts the point at 2.1; ground at or below zero puts it at 0.1.
    const float y = hit->point.y > 0.0f ? std::fabs(hit->point.y) + 0.1f : 0.1f;
    transform()->SetPosition({at.x, y, at.z});
}
