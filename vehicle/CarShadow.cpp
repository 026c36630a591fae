/*
 * Creates the shadow object on the first enable and lays it again in each Update: a ray finds the
 * ground, wheel contacts may raise that height, then the sprite is placed, tilted and faded. The
 * collider and wheels may be missing at binding time, so Update keeps looking until it has them.
 * When the ray hits nothing, the sprite is made transparent and hidden.
 */
#include "vehicle/CarShadow.h"

#include <cmath>

#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quat.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/vehicle/Axles.h"
#include "engine/vehicle/Vehicle.h"
#include "engine/vehicle/Wheel.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"

void CarShadow::Reflect(engine::TypeBuilder<CarShadow>& type) { type.Field("_layer", &CarShadow::_layer); }

float CarShadow::Alpha(float heightAboveGround, float slopeDegrees) {
    // A height of 0.1 on a 2 degree slope gives 0.9 - 0.3 - 0.2 = 0.4. On level ground the shadow
    // is gone at a height of about 0.3.
    return engine::Mathf::Clamp01(0.9f - 3.0f * heightAboveGround - slopeDegrees / 10.0f);
}

float CarShadow::SlopeAngle(const engine::Vector3& normal) {
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    const float lengths = glm::dot(normal, normal) * glm::dot(up, up);
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp.
    const float c = engine::Mathf::Clamp(glm::dot(up, normal) / std::sqrt(lengths), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

engine::Transform* CarShadow::Shadow() const {
    engine::GameObject* shadow = _shadow.Get();
    return shadow ? shadow->transform() : nullptr;
}

engine::SpriteRenderer* CarShadow::Renderer() const { return _renderer.Get(); }

void CarShadow::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    Bind();
}

void CarShadow::Bind() {
    PrefabsList* registry = PrefabsList::Instance();
    if (registry == nullptr || registry->CarShadow().empty()) return;
    engine::GameObject* shadow = engine::Template::Instantiate(registry->CarShadow(), transform());
    if (shadow == nullptr) return;
    _shadow = shadow;
    _renderer = shadow->GetComponentInChildren<engine::SpriteRenderer>(true);
    _car = GetComponentInParent<CarController>(true);
    shadow->transform()->SetLocalRotation(engine::Quat::Identity());
    shadow->transform()->SetLocalPosition({0.0f, 0.05f, 0.0f});
    FitToCollider();
}

void CarShadow::FitToCollider() {
    // Once a collider is held the scale stays as set, which makes the call in Update cheap.
    if (_collider) return;
    engine::BoxCollider* box = nullptr;
    if (auto* collision = GetComponentInParent<CarCollision>(true)) box = collision->GetCollider();
    // Before the run adds the crash detection, the body's own box is the same collider.
    if (box == nullptr && _car) box = _car->GetComponent<engine::BoxCollider>();
    if (box == nullptr || !_shadow) return;
    _collider = box;
    // Full width but 90 % of the length: a box 2 wide and 4 long gives 2 and 3.6.
    _shadow->transform()->SetLocalScale({box->size().x, 1.0f, box->size().z * 0.9f});
}

void CarShadow::Update() {
    engine::GameObject* shadow = _shadow.Get();
    if (shadow == nullptr) return;
    FitToCollider();
    if (_wheels.empty() && _car && _car->vehicle()) _wheels = _car->vehicle()->axles.allWheels();
    engine::GameObject* sprite = _renderer ? _renderer->gameObject() : nullptr;
    engine::Transform* car = transform();
    engine::Transform* laid = shadow->transform();
    // Goes back to the probe first, since the world x and z are read from here further down.
    // Without this, last frame's placement would carry over and the shadow could drift on a tilted
    // car.
    laid->SetLocalPosition(engine::Vector3(0.0f));

    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    // Start and direction follow the car's own axes, so the ray tilts with the car.
    const engine::Vector3 origin = car->position() + car->up() * kRayLift - car->forward() * kRayBack;
    const auto hit = physics ? physics->Raycast(origin, -car->up(), kRayLength, _layer) : std::nullopt;
    if (!hit) {
        if (_renderer) {
            engine::Color c = _renderer->color();
            c.a = 0.0f;
            _renderer->SetColor(c);
        }
        if (sprite) sprite->SetActive(false);
        return;
    }
    if (sprite) sprite->SetActive(true);
    const float carY = car->position().y;
    float ground = hit->point.y;
    // A wheel standing higher than the ray's hit (on a kerb) lifts the shadow to it.
    for (const engine::Wheel* wheel : _wheels) {
        if (wheel == nullptr || !wheel->onGround()) continue;
        const float y = wheel->groundHit().point.y;
        // The highest contact below the car's origin wins: with the car at 1.0, the ray's hit at
        // 0.7 and wheels at 0.8 and 1.2, the ground is 0.8.
        if (y < carY && y > ground) ground = y;
    }
    const engine::Vector3 p = laid->position();
    laid->SetPosition({p.x, ground + kGroundLift, p.z});
    laid->SetRotation(engine::Quat::FromToRotation({0.0f, 1.0f, 0.0f}, hit->normal));
    const engine::Vector3 own = laid->eulerAngles();
    // Tilt comes from the ground normal and yaw from the car.
    laid->SetEulerAngles({own.x, car->eulerAngles().y, own.z});
    if (_renderer) {
        engine::Color c = _renderer->color();
        c.a = Alpha(carY - ground, SlopeAngle(hit->normal));
        _renderer->SetColor(c);
    }
    // This test overrides the activation above. On level ground the threshold of 0.16 means a nose
    // pitch of about 9 degrees, up or down.
    if (sprite) sprite->SetActive(std::fabs(laid->forward().y - car->forward().y) > kTiltThreshold);
}
