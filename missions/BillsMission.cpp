/*
 * Runs a bill from idle to collected. Start looks up the owning mission, the car and the camera
 * once; Update then spins the mesh and sets scale and glow from the car's distance. The first
 * touch by the car reports to the mission, clears `_agranda` and starts the Shrink routine, which
 * destroys the object when it is small enough.
 */
#include "missions/BillsMission.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "missions/IMissionGame.h"
#include "missions/MissionBills.h"

namespace {
constexpr float kSpinDegrees = 3.0f;   // a frame
constexpr float kGlowRange = 23.0f;    // beyond it the bill is plain
constexpr float kNearRange = 15.0f;    // within it the bill swells to draw the eye
constexpr float kNearScale = 1.3f;
// Both rates are multiplied by delta time to give the share of the remaining distance covered in a
// frame.
constexpr float kGrowRate = 8.0f;
constexpr float kShrinkRate = 18.0f;
// Easing toward zero only approaches it, so Shrink needs this scale as its end point.
constexpr float kGone = 0.1f;

engine::Vector3 Ease(const engine::Vector3& from, float to, float share) { return from + (engine::Vector3(to) - from) * share; }
}  // namespace

void BillsMission::Reflect(engine::TypeBuilder<BillsMission>& type) {
    type.Field("_mesh", &BillsMission::_mesh)
        .Field("_particles", &BillsMission::_particles)
        .Field("_glow", &BillsMission::_glow)
        .Field("_glowObject", &BillsMission::_glowObject)
        .Field("_bag", &BillsMission::_bag);
}

void BillsMission::Start() {
    _missionBills = GetComponentInParent<MissionBills>();
    if (_particles) _particles->SetActive(false);
    if (IMissionGame* game = IMissionGame::Instance()) {
        if (engine::GameObject* car = game->CarGameObject()) _car = car->transform();
        _mainCamera = game->MainCamera();
    }
}

void BillsMission::Update() {
    if (_mesh && _mesh->activeInHierarchy()) {
        _mesh->transform()->SetLocalRotation(_mesh->transform()->localRotation() *
                                             engine::Quat::AngleAxis(kSpinDegrees, engine::Vector3(0, 1, 0)));
        if (_glowObject && _mainCamera) _glowObject->transform()->LookAt(_mainCamera->position());
    }
    // Without a car the bill still spins, but scale and glow stay as they are.
    if (!_car) return;
    const float d = glm::length(transform()->position() - _car->position());
    if (d > kGlowRange) {
        if (_glow) _glow->SetColor(engine::Color{1, 1, 1, 0});
        return;
    }
    // The cap stops a frame longer than 1/8 s from overshooting the target scale.
    const float share = std::min(kGrowRate * engine::Time::deltaTime(), 1.0f);
    if (d > kNearRange)
        transform()->SetLocalScale(Ease(transform()->localScale(), 1.0f, share));
    else if (_agranda)
        transform()->SetLocalScale(Ease(transform()->localScale(), kNearScale, share));
    // Opacity grows as the distance falls: 0.15 at 23, 0.3 at 11.5, and full from 3.45 inward. The
    // floor of 0.001 avoids a division by zero.
    if (_glow) _glow->SetColor(engine::Color{1, 1, 1, std::min(kGlowRange / std::max(d, 0.001f) * 0.15f, 1.0f)});
}

void BillsMission::OnTriggerEnter(engine::Collider& other) {
    // A bill counts once: the car brushing it again while it shrinks picks up nothing more.
    if (!_agranda || !other.gameObject()->CompareTag("Car")) return;
    if (MissionBills* mission = _missionBills.Get()) mission->addBillCollected();
    // Also stops Update from swelling the bill toward 1.3 while Shrink is reducing it.
    _agranda = false;
    StartRoutine(Shrink());
}

engine::Routine BillsMission::Shrink() {
    // At 60 frames a second each step keeps 70% of the scale, so a bill at 1.3 is gone after about
    // 8 steps.
    while (transform()->localScale().x >= kGone) {
        transform()->SetLocalScale(Ease(transform()->localScale(), 0.0f, std::min(kShrinkRate * engine::Time::deltaTime(), 1.0f)));
        co_await engine::NextFrame();
    }
    destroyObject();
}

void BillsMission::destroyObject() { engine::Object::Destroy(gameObject()); }
