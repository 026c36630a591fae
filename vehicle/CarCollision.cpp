/*
 * Filters physics contacts down to real crashes and turns them into damage, a cooldown and a
 * delayed message. OnCollisionEnter does the main work: it classifies the other object, asks
 * IsValidContact, then updates damage and starts the timer. Update runs that timer down to exactly
 * zero, which is the state OnCollisionEnter requires before it accepts another hit.
 */
#include "vehicle/CarCollision.h"

#include <cmath>

#include "city/AICarScript.h"
#include "core/GameMessenger.h"
#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "vehicle/CarController.h"

namespace {
constexpr float kDamagePerMetrePerSecond = 0.05f;
constexpr float kTippedDegrees = 45.0f;
constexpr float kReportDelay = 0.1f;

// An Euler angle in (-180, 180].
float Signed(float degrees) {
    // fmod leaves a value strictly between -360 and 360, so one correction by a full turn is
    // enough: 350 becomes -10, and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}
}  // namespace

void CarCollision::Reflect(engine::TypeBuilder<CarCollision>& type) {
    type.Field("_collidedFactor", &CarCollision::_collidedFactor)
        .Field("_collisionTimer", &CarCollision::_collisionTimer)
        .Field("_collisionMaxTimer", &CarCollision::_collisionMaxTimer);
}

float CarCollision::DamageOf(float relativeSpeed, float strength) {
    // A car without strength would divide by zero: it is as fragile as the smallest positive one.
    const float s = strength > 0.0f ? strength : 1e-3f;
    // At 10 m/s and strength 10 this gives 10 x 0.05 / 10 = 0.05, so twenty such hits wreck the
    // car.
    return std::fabs(relativeSpeed) * kDamagePerMetrePerSecond / s;
}

bool CarCollision::IsValidContact(float pitchDegrees, float rollDegrees, const engine::Collision& collision) {
    if (std::fabs(Signed(pitchDegrees)) > kTippedDegrees || std::fabs(Signed(rollDegrees)) > kTippedDegrees)
        return true;
    // A flat ground normal (0, 1, 0) fails, while (0, 0, 1) passes. A normal purely along x passes
    // too, since y and z are both 0 and the comparison includes equality.
    for (const engine::ContactPoint& contact : collision.contacts)
        if (std::fabs(contact.normal.y) <= std::fabs(contact.normal.z)) return true;
    return false;
}

bool CarCollision::ValidNow(const engine::Collision& collision) const {
    const engine::Vector3 angles = transform()->eulerAngles();
    return IsValidContact(angles.x, angles.z, collision);
}

engine::BoxCollider* CarCollision::GetCollider() {
    // Only a found box is remembered; when there is none, the next call searches again.
    if (engine::BoxCollider* cached = _collider.Get()) return cached;
    engine::BoxCollider* deepest = nullptr;
    for (engine::BoxCollider* box : gameObject()->GetComponentsInChildren<engine::BoxCollider>(true)) {
        if (!box->gameObject()->CompareTag("Car")) continue;
        if (!deepest || box->size().z > deepest->size().z) deepest = box;
    }
    _collider = deepest;
    return deepest;
}

void CarCollision::OnEnable() {
    if (!_carController) _carController = GetComponent<CarController>();
}

void CarCollision::Update() {
    if (_collisionTimer > 0.0f) {
        _collisionTimer -= engine::Time::deltaTime();
        // Clamping to exactly 0 matters, because the collision handlers compare the timer with 0.
        if (_collisionTimer < 0.0f) {
            _collisionTimer = 0.0f;
            _inCollision = false;
        }
    }
}

void CarCollision::OnCollisionEnter(const engine::Collision& collision) {
    if (engine::Time::timeScale() < 1.0f) return;
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    const bool trafficCar = other->GetComponentInParent<AICarScript>(true) != nullptr;
    // A race opponent is a car marked as one (its race driver rides on the same object).
    const CarController* otherCar = other->GetComponentInParent<CarController>(true);
    const bool raceOpponent = otherCar && otherCar != _carController.Get() && otherCar->IsOpponentCar();

    if (_collisionTimer != 0.0f || !ValidNow(collision)) return;

    // Hitting the same object again adds damage but neither raises the traffic count nor sends
    // another report, until a different object has been hit.
    if (other != _lastCollidedObject.Get()) {
        _lastCollidedObject = other;
        if (trafficCar) ++_iaCarsCollided;
        const int against = trafficCar || raceOpponent ? 1 : 0;
        Invoke([this, against] { ReportCrash(against); }, kReportDelay);
    }
    _collisionTimer += _collisionMaxTimer;
    const float strength = _carController ? _carController->Strength() : 10.0f;
    _lastCollisionFactor = DamageOf(glm::length(collision.relativeVelocity), strength);
    // Damage accumulates and stops at 1. The factor of this one hit is stored above even when a
    // race opponent makes it cost nothing.
    if (!raceOpponent) _collidedFactor = engine::Mathf::Clamp01(_collidedFactor + _lastCollisionFactor);
    _inCollision = true;
}

void CarCollision::OnCollisionStay(const engine::Collision& collision) { _inCollision = ValidNow(collision); }

void CarCollision::OnCollisionExit(const engine::Collision&) {
    // While the cooldown runs, the flag outlives the contact and Update clears it when the time is
    // up.
    if (_collisionTimer == 0.0f) _inCollision = false;
}

void CarCollision::ReportCrash(int against) {
    CarController* car = _carController.Get();
    // Checked when the delayed call fires, so the opponent flag at that moment decides. Without a
    // controller the crash is still reported.
    if (car && car->IsOpponentCar()) return;
    GameMessenger::Broadcast(GameMessageType::UpdateCrash, against);
}
