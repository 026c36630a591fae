/*
 * Runs a chase in two halves. Update measures the distance to the player, moves the marker and
 * decides whether the car chases or stands parked; FixedUpdate turns the marker's place into
 * steering, torque and braking on the wheels. They meet in _farCar, which gates the physics step,
 * in the marker and in _carVelocity, which Update measures and the driving reads. Leaving the
 * reach sets _farCar again, and Reset then runs once, guarded by _reset.
 */
#include "city/Police.h"

#include "city/CityLifeRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "city/CityLayers.h"
#include "city/TrafficContext.h"
#include "city/TrafficLightsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/Vehicle.h"

using engine::Vector3;

namespace {
constexpr int kMarkerFrames = 22;    // the marker follows the player every 24th frame
constexpr float kStartSpeed = 8.0f;  // m/s given at the start of a chase
constexpr float kLookAtBeyond = 15.0f;
constexpr float kMarkerReached = 8.0f;
constexpr float kCloseBehind = 7.0f;

// |z / x|, infinite straight ahead or behind (x = 0).
float Slope(const Vector3& p) { return p.x != 0.0f ? std::abs(p.z / p.x) : std::numeric_limits<float>::infinity(); }

// The rigidbody's object comes first, so a hit on a child collider still resolves to the whole car
// and can be compared with gameObject().
engine::GameObject* OwnerOf(const engine::PhysicsHit& hit) {
    if (hit.rigidbody) return hit.rigidbody->gameObject();
    return hit.collider ? hit.collider->gameObject() : nullptr;
}
}  // namespace

void Police::Reflect(engine::TypeBuilder<Police>& type) {
    type.Field("TrafficLightsLayer", &Police::TrafficLightsLayer)
        .Field("_WheelFL", &Police::_WheelFL)
        .Field("_WheelFR", &Police::_WheelFR)
        .Field("_WheelRL", &Police::_WheelRL)
        .Field("_WheelRR", &Police::_WheelRR)
        .Field("_VehicleCenterOfMass", &Police::_VehicleCenterOfMass)
        .Field("_SteeringSharpness", &Police::_SteeringSharpness)
        .Field("_GearRatio", &Police::_GearRatio)
        .Field("_EngineTorque", &Police::_EngineTorque)
        .Field("_BrakePower", &Police::_BrakePower)
        .Field("_MaxEngineRPM", &Police::_MaxEngineRPM)
        .Field("_MinEngineRPM", &Police::_MinEngineRPM)
        .Field("_ObjetiveWayPoint", &Police::_ObjetiveWayPoint);
}

// The four getters depend on the same _vehicle, so they are null together or not at all. The
// pointers lead into the vehicle and must not outlive it.
engine::Wheel* Police::FrontLeftWheel() const { return _vehicle.Get() ? &_vehicle->axles.frontAxle.leftWheel : nullptr; }
engine::Wheel* Police::FrontRightWheel() const { return _vehicle.Get() ? &_vehicle->axles.frontAxle.rightWheel : nullptr; }
engine::Wheel* Police::RearLeftWheel() const { return _vehicle.Get() ? &_vehicle->axles.rearAxle.leftWheel : nullptr; }
engine::Wheel* Police::RearRightWheel() const { return _vehicle.Get() ? &_vehicle->axles.rearAxle.rightWheel : nullptr; }

void Police::OnEnable() {
    // Later enables must not read the pose again: by then the car may be in mid-chase, and Reset
    // would park it there.
    if (!_firstEnabled) return;
    _firstEnabled = false;
    _rigidBody = GetComponent<engine::Rigidbody>();
    _vehicle = GetComponent<engine::Vehicle>();
    if (_rigidBody.Get()) {
        _mass = _rigidBody->mass();
        _angularDrag = _rigidBody->angularDrag();
    }
    _initialPosition = transform()->localPosition();
    _initialRotation = transform()->localRotation();
    _ObjetiveStartWayPoint = _ObjetiveWayPoint;
    if (_GearRatio.empty()) {
        // Without a gear box the engine model has nothing to divide by: the car stays parked.
        _noGears = true;
        engine::Log::Error("Police '" + gameObject()->name() + "' has no gear ratios: it stays parked");
    }
}

void Police::OnDestroy() {
    // Only a marker made by this car is removed; one assigned from outside is left alone.
    if (_ownMarker.Get()) engine::Object::Destroy(_ownMarker.Get());
}

void Police::Update() { Chase(engine::Time::deltaTime()); }

void Police::FixedUpdate() {
    if (!_farCar) DriveStep();
}

// The point is brought to the car's own height first, so a marker on a slope above or below does
// not lengthen the distance or weaken the steering.
Vector3 Police::AtCarHeight(const Vector3& p) const {
    return transform()->InverseTransformPoint(Vector3(p.x, transform()->position().y, p.z));
}

void Police::Chase(float dt) {
    if (!_Car.Get()) {
        _Car = TrafficContext::PlayerCar();
        _plCarRig = _Car.Get() ? _Car->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
        return;
    }
    const float d = glm::distance(transform()->position(), _Car->position());
    if (d < kReach) {
        // _PlayerCarDistance is the shortest distance of this approach. Going 60, 55, 58 m moves
        // the marker at 60 and 55; at 58 it waits for the frame counter.
        if (d < _PlayerCarDistance) {
            _PlayerCarDistance = d;
            CrateObjectiveWaipoint();
        }
        if (_updatePosition > kMarkerFrames) {
            _updatePosition = 0;
            CrateObjectiveWaipoint();
        } else {
            ++_updatePosition;
        }
        if (_ObjetiveWayPoint.Get() && _farCar && !_noGears) {
            const Vector3 local = AtCarHeight(_ObjetiveWayPoint->position());
            // The chase starts only with the marker ahead and under 10 m to the side: local (4, 0,
            // 30) starts it, (12, 0, 30) leaves the car parked.
            if (local.z > 0.0f && std::abs(local.x) < 10.0f) {
                _farCar = false;
                if (_rigidBody.Get()) _rigidBody->SetVelocity(transform()->forward() * kStartSpeed);
            }
        }
    } else {
        // Back to the full reach, so the first frame inside it next time places the marker at
        // once.
        _PlayerCarDistance = kReach;
        _farCar = true;
    }
    if (!_farCar) {
        _reset = false;
        if (!_ObjetiveWayPoint.Get()) {
            CrateObjectiveWaipoint();
            return;
        }
        UpdateWheelModels(dt);
        _carVelocity = _rigidBody.Get() ? glm::length(_rigidBody->velocity()) : 0.0f;
    } else if (!_reset) {
        // This also runs for a car that has not chased yet, so its rear brakes are set from the
        // start.
        Reset();
        _reset = true;
    }
}

void Police::CrateObjectiveWaipoint() {
    if (!_Car.Get()) return;
    float localZ = 0.0f;
    if (_ObjetiveWayPoint.Get()) {
        const Vector3 before = transform()->InverseTransformPoint(_ObjetiveWayPoint->position());
        // Taken before the marker moves, so the distance tests below see where the marker stood,
        // not where the player is now.
        localZ = before.z;
        _ObjetiveWayPoint->SetPosition(_Car->position());
        if (!_farCar && glm::length(before) > kLookAtBeyond) {
            const Vector3 at = _ObjetiveWayPoint->position();
            // A marker left more than 15 m away turns the car to the player in one go; aiming at
            // the car's own height keeps its nose level.
            transform()->LookAt(Vector3(at.x, transform()->position().y, at.z));
        }
    } else {
        engine::GameObject* marker = engine::GameObject::Create(gameObject()->name() + "_Objective");
        marker->transform()->SetPosition(_Car->position());
        _ObjetiveWayPoint = marker->transform();
        _ownMarker = marker;
        localZ = transform()->InverseTransformPoint(_Car->position()).z;
    }
    // The marker has moved by now; only a draw of 1 goes on to change the car's speed.
    if (CityLifeRandom::Source().Range(0, 2) != 1 || !_rigidBody.Get()) return;
    const float playerSpeed = _plCarRig.Get() ? glm::length(_plCarRig->velocity()) : 0.0f;
    // No push from right behind (the marker less than 7 m ahead): a police car touching the
    // player's bumper drives it a little faster than itself, and pushing both on by 4 m/s at each
    // marker update ran the pair up to 50 m/s and threw them out of the city.
    if (playerSpeed > _carVelocity && !_farCar && localZ >= kCloseBehind)
        _rigidBody->SetVelocity(_rigidBody->velocity() + transform()->forward() * 4.0f);
    else if (localZ < kCloseBehind && !_farCar && playerSpeed > 10.0f)
        _rigidBody->SetVelocity(_rigidBody->velocity() - transform()->forward() * 1.0f);
}

void Police::DriveStep() {
    if (!_rigidBody.Get() || !_ObjetiveWayPoint.Get()) return;
    // Drag grows with speed: 0.1 at 25 m/s, 0.2 at 50 m/s.
    _rigidBody->SetDrag(glm::length(_rigidBody->velocity()) / 250.0f);
    engine::Wheel* fl = FrontLeftWheel();
    if (!fl) return;
    engine::Wheel* wheels[4] = {fl, FrontRightWheel(), RearLeftWheel(), RearRightWheel()};
    // The sensing is not part of the chase: the light stays "go" and the road "clear".
    if (_SemaphoreState && !_CrashWithCar) {
        // The order matters: the first call sets steering, input torque and brake, the second
        // settles the gear and clamps its index, and the ratio is looked up after both.
        DriveToWaypoint();
        EngineAndGears();
        const float ratio = _GearRatio.empty() ? 0.0f : _GearRatio[static_cast<std::size_t>(_CurrentGear)];
        // The ratio divides: input 0.5 with engine torque 600 and ratio 3 gives 100. A zero ratio
        // gives no torque.
        const float torque = ratio != 0.0f ? _InputTorque * _EngineTorque / ratio : 0.0f;
        for (int i = 0; i < 2; ++i) {
            wheels[i]->motorTorque = torque;
            wheels[i]->steerAngleInput = _InputSteer * _SteeringSharpness;
        }
        // Written at each driving step, which also releases the parking brake that Reset left on.
        for (int i = 2; i < 4; ++i) wheels[i]->brakeTorque = _BrakePower;
    } else {
        for (int i = 0; i < 2; ++i) {
            wheels[i]->motorTorque = 0.0f;
            wheels[i]->steerAngleInput = 0.0f;
        }
        // Speed fades by a twentieth each physics step: 10, 9.5, 9.025 m/s.
        _rigidBody->SetVelocity(_rigidBody->velocity() * 0.95f);
        for (int i = 2; i < 4; ++i) wheels[i]->brakeTorque = kParkedBrake;
    }
}

void Police::DriveToWaypoint() {
    const Vector3 p = AtCarHeight(_ObjetiveWayPoint->position());
    const float d = glm::length(p);
    _carMagnitud = d;
    const float slope = Slope(p);
    // The sine of the marker's bearing, positive to the right. A marker at (6, 0, 8) is 10 m off
    // and gives 0.6; being near with slope 1.33, it is raised to 0.72.
    float steer = d > 0.0f ? p.x / d : 0.0f;
    if (d < 25.0f) steer *= slope > 0.66f ? 1.2f : 2.0f;
    _InputSteer = steer;
    if (std::abs(steer) < 0.25f) {
        _BrakePower = 0.0f;
        // Nearly straight on, torque is close to 1 and falls with steering; a marker directly
        // behind makes it -1.
        _InputTorque = d > 0.0f ? p.z / d - 2.0f * std::abs(steer) : 0.0f;
    } else if (_carVelocity > 2.5f && slope > 0.9f) {
        _InputTorque = 15.0f;
        _BrakePower = 4000.0f;
    } else {
        // _InputTorque is not touched here, so the value of the previous step carries on through
        // the turn.
        _BrakePower = 0.0f;
    }
    // A reached marker is renewed at once instead of waiting for the frame counter.
    if (d < kMarkerReached) CrateObjectiveWaipoint();
}

void Police::EngineAndGears() {
    engine::Wheel* fl = FrontLeftWheel();
    engine::Wheel* fr = FrontRightWheel();
    if (!fl || !fr || _GearRatio.empty()) return;
    _CurrentGear = std::clamp(_CurrentGear, 0, static_cast<int>(_GearRatio.size()) - 1);
    // Uses the gear held before any shift: front wheels at 400 and 420 rpm with ratio 3 give 1230.
    // Both checks below read this one value.
    _EngineRPM = (fl->rpm() + fr->rpm()) / 2.0f * _GearRatio[static_cast<std::size_t>(_CurrentGear)];
    CheckGearUp();
    CheckGearDown();
}

void Police::CheckGearUp() {
    engine::Wheel* fl = FrontLeftWheel();
    if (!fl || _EngineRPM < _MaxEngineRPM) return;
    // Takes the first gear in list order that keeps the engine under the maximum. With ratios 4,
    // 2.5, 1.5, a wheel at 1000 rpm and a maximum of 3000, that is index 1. If none fits, the gear
    // stays.
    for (std::size_t i = 0; i < _GearRatio.size(); ++i)
        if (_GearRatio[i] * fl->rpm() < _MaxEngineRPM) {
            _CurrentGear = static_cast<int>(i);
            return;
        }
}

void Police::CheckGearDown() {
    engine::Wheel* fl = FrontLeftWheel();
    if (!fl || _EngineRPM > _MinEngineRPM) return;
    // Searches from the last gear back. With the same ratios, a wheel at 500 rpm and a minimum of
    // 1000, 1.5 gives 750 and 2.5 gives 1250, so index 1 is taken. A standing wheel fits no gear
    // and changes nothing.
    for (std::size_t i = _GearRatio.size(); i-- > 0;)
        if (_GearRatio[i] * fl->rpm() > _MinEngineRPM) {
            _CurrentGear = static_cast<int>(i);
            return;
        }
}

void Police::UpdateWheelModels(float dt) {
    engine::Wheel* wheels[4] = {FrontLeftWheel(), FrontRightWheel(), RearLeftWheel(), RearRightWheel()};
    engine::Transform* models[4] = {_WheelFL.Get(), _WheelFR.Get(), _WheelRL.Get(), _WheelRR.Get()};
    for (int i = 0; i < 4; ++i) {
        _RotationValue += dt * _carVelocity * 360.0f * 0.1f;
        if (_RotationValue > 360.0f) _RotationValue -= 360.0f;
        if (models[i]) models[i]->SetLocalEulerAngles({_RotationValue, wheels[i] ? wheels[i]->steerAngle() : 0.0f, 0.0f});
    }
}

void Police::Reset() {
    transform()->SetLocalPosition(_initialPosition);
    transform()->SetLocalRotation(_initialRotation);
    if (_rigidBody.Get()) {
        _rigidBody->SetVelocity(Vector3(0.0f));
        _rigidBody->SetAngularVelocity(Vector3(0.0f));
    }
    // The marker reference goes back to the starting one before the car's own marker is destroyed,
    // so it is not left on a removed object.
    _ObjetiveWayPoint = _ObjetiveStartWayPoint;
    if (_ownMarker.Get() && _ownMarker.Get() != (_ObjetiveStartWayPoint.Get() ? _ObjetiveStartWayPoint->gameObject() : nullptr))
        engine::Object::Destroy(_ownMarker.Get());
    _ownMarker = nullptr;
    _InputTorque = 0.0f;
    engine::Wheel* wheels[4] = {FrontLeftWheel(), FrontRightWheel(), RearLeftWheel(), RearRightWheel()};
    for (int i = 0; i < 4; ++i) {
        if (!wheels[i]) continue;
        if (i < 2) {
            wheels[i]->motorTorque = 0.0f;
            wheels[i]->steerAngleInput = 0.0f;
        } else {
            // DriveStep does not run while the car is parked, so this brake holds until the next
            // chase.
            wheels[i]->brakeTorque = kParkedBrake;
        }
    }
}

void Police::SetCarPivot() {
    if (_rigidBody.Get()) _rigidBody->SetCenterOfMass(_VehicleCenterOfMass);
}

void Police::setVelocityZero() {
    if (_rigidBody.Get()) {
        _rigidBody->SetVelocity(Vector3(0.0f));
        _rigidBody->SetAngularVelocity(Vector3(0.0f));
    }
    _InputSteer = 0.0f;
}

void Police::RayCastChecks() {
    auto* physics = engine::PhysicsSystem::Current();
    if (!physics) return;
    engine::Transform* t = transform();
    const Vector3 origin = t->position() + Vector3(0.0f, 0.5f, 0.0f);
    // Normalised so that the lengths below are metres; the first ray leans right and reaches 9 m,
    // the second leans left and reaches 4 m.
    const Vector3 rays[2] = {glm::normalize(t->forward() + t->right() * 0.3f), glm::normalize(t->forward() - t->right() * 0.3f)};
    const float lengths[2] = {9.0f, 4.0f};
    for (int r = 0; r < 2; ++r) {
        const auto hit = physics->Raycast(origin, rays[r], lengths[r], TrafficLightsLayer, engine::QueryTriggers::Collide);
        engine::GameObject* other = hit ? OwnerOf(*hit) : nullptr;
        if (!other || other == gameObject()) continue;
        if (auto* crossing = other->GetComponent<TrafficLightsHandler>()) {
            _SemaphoreState = crossing->GetSemaphoreState(*t);
            if (_SemaphoreState) _CrashWithCar = false;
            return;
        }
        if (other->CompareTag(CityTags::kAI) || other->CompareTag(CityTags::kCar)) {
            _CrashWithCar = true;
            return;
        }
    }
    // Reached only when neither slanted ray met a crossing or a car; the forward check then
    // decides both flags afresh.
    FowardRaycastCheck();
}

void Police::FowardRaycastCheck() {
    auto* physics = engine::PhysicsSystem::Current();
    if (!physics) return;
    engine::Transform* t = transform();
    const Vector3 origin = t->position() + Vector3(0.0f, 0.5f, 0.0f);
    _SemaphoreState = true;
    _CrashWithCar = false;
    for (const auto& hit : physics->RaycastAll(origin, t->forward(), 9.0f, TrafficLightsLayer, engine::QueryTriggers::Collide)) {
        engine::GameObject* other = OwnerOf(hit);
        if (!other || other == gameObject()) continue;
        // One crossing that says stop is enough, and crossings after it are no longer asked.
        if (auto* crossing = other->GetComponent<TrafficLightsHandler>()) _SemaphoreState = _SemaphoreState && crossing->GetSemaphoreState(*t);
        else if (other->CompareTag(CityTags::kAI) || other->CompareTag(CityTags::kCar)) _CrashWithCar = true;
    }
}
