/*
 * Turns a car's control inputs into drivetrain commands, assist torques and driving statistics.
 * BindCar finds the body and vehicle, either from Start or on demand from setters called earlier,
 * and Update stays idle until that has succeeded. In a frame, Update copies the shared controls
 * into the input fields, then lets the handbrake rules, gear logic and slip cut modify those
 * copies in a fixed order. The gear commands are passed on to CarGearbox, and the static helpers
 * hold the pure arithmetic of the assists.
 */
#include "vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/GameMessenger.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/SkidMarks.h"
#include "engine/vehicle/Vehicle.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarGearbox.h"
#include "vehicle/ControlsManager.h"

using engine::Vector3;

void CarController::Reflect(engine::TypeBuilder<CarController>& type) {
    engine::EnumNames::Register<eCarClass>({{"C", 0}, {"B", 1}, {"A", 2}, {"S", 3}});
    // Templates name their car by its member name; the two unnamed slots go by number.
    std::vector<std::pair<std::string, long long>> cars;
    // rfind with position 0 is a prefix test: only names that begin with "car" are registered.
    for (int i = 0; i < kCarCount; ++i)
        if (const std::string name = eCarName(static_cast<eCar>(i)); name.rfind("car", 0) == 0) cars.emplace_back(name, i);
    engine::EnumNames::Register<eCar>(cars);
    type.Field("_layerCollidable", &CarController::_layerCollidable)
        .Field("_carType", &CarController::_carType)
        .Field("_carClass", &CarController::_carClass)
        .Field("_isTruck", &CarController::_isTruck)
        .Field("_acceleration", &CarController::_acceleration)
        .Field("_isOpponentCar", &CarController::_isOpponentCar)
        .Field("_id", &CarController::_id)
        .Field("_carName", &CarController::_carName)
        .Field("veloToVeloKHM", &CarController::veloToVeloKHM)
        .Field("smoothInput", &CarController::smoothInput)
        .Field("throttleTime", &CarController::throttleTime)
        .Field("throttleReleaseTime", &CarController::throttleReleaseTime)
        .Field("maxThrottleInReverse", &CarController::maxThrottleInReverse)
        .Field("brakesTime", &CarController::brakesTime)
        .Field("brakesReleaseTime", &CarController::brakesReleaseTime)
        .Field("steerTime", &CarController::steerTime)
        .Field("steerReleaseTime", &CarController::steerReleaseTime)
        .Field("veloSteerTime", &CarController::veloSteerTime)
        .Field("veloSteerReleaseTime", &CarController::veloSteerReleaseTime)
        .Field("steerCorrectionFactor", &CarController::steerCorrectionFactor)
        .Field("steerAssistance", &CarController::steerAssistance)
        .Field("SteerAssistanceMinVelocity", &CarController::SteerAssistanceMinVelocity)
        .Field("TCS", &CarController::TCS)
        .Field("TCSThreshold", &CarController::TCSThreshold)
        .Field("TCSMinVelocity", &CarController::TCSMinVelocity)
        .Field("ABS", &CarController::ABS)
        .Field("ABSThreshold", &CarController::ABSThreshold)
        .Field("ABSMinVelocity", &CarController::ABSMinVelocity)
        .Field("ESP", &CarController::ESP)
        .Field("ESPStrength", &CarController::ESPStrength)
        .Field("ESPMinVelocity", &CarController::ESPMinVelocity)
        .Field("_electricEngine", &CarController::_electricEngine)
        .Field("_autoReverse", &CarController::_autoReverse)
        .Field("_autoHandBrake", &CarController::_autoHandBrake)
        .Field("_angularForceFactor", &CarController::_angularForceFactor)
        .Field("_lateralForceFactor", &CarController::_lateralForceFactor)
        .Field("_brakeAsistanceFactor", &CarController::_brakeAsistanceFactor)
        .Field("_strength", &CarController::_strength);
}

CarController::CarController() = default;
CarController::~CarController() = default;

engine::Drivetrain* CarController::getDrivetrain() const { return _vehicle ? &_vehicle->drivetrain : nullptr; }

engine::CarDynamics* CarController::dynamics() const { return _vehicle ? _vehicle->dynamics() : nullptr; }

// May run more than once. Without a Vehicle it leaves _bound false, so the next caller tries again
// and Update keeps returning early.
void CarController::BindCar() {
    _body = GetComponent<engine::Rigidbody>();
    _vehicle = GetComponent<engine::Vehicle>();
    if (_vehicle == nullptr) return;
    _allWheels = _vehicle->axles.allWheels();
    // The shift mode is applied on the first successful bind only; a later bind, such as Start
    // after an early setter, just refreshes the pointers and wheels.
    if (!_bound) CarGearbox::changeAutomatic(_vehicle->drivetrain, _isOpponentCar);
    _bound = true;
}

void CarController::Start() {
    BindCar();
    // Opponents leave no trails: only the player's car feeds the skid marks.
    if (!_isOpponentCar) _skidMarks = std::make_unique<engine::SkidMarks>();
    // The controls are looked up by _id at this moment, so the id must be set before Start. With
    // no registry, _controls is left as it was and the message below still goes out.
    if (ControlsManager* registry = ControlsManager::Instance()) _controls = registry->GetControls(_id);
    GameMessenger::Broadcast(GameMessageType::ControlsLoaded);
}

// Before binding only the flag is stored, and BindCar passes it to the gearbox later.
void CarController::setIsOpponentCar(bool opponent) {
    _isOpponentCar = opponent;
    if (_vehicle) CarGearbox::changeAutomatic(_vehicle->drivetrain, _isOpponentCar);
}

void CarController::changeAutomatic() {
    if (_vehicle) CarGearbox::changeAutomatic(_vehicle->drivetrain, _isOpponentCar);
}

void CarController::SetCanShift(bool canShift) {
    // Binds on demand, so the setting isn't lost when a caller comes before Start.
    if (!_bound) BindCar();
    if (_vehicle) _vehicle->drivetrain.canShift = canShift;
}

bool CarController::GetCanShift() const { return _vehicle ? _vehicle->drivetrain.canShift : false; }

void CarController::setParking(bool parking) {
    if (!_bound) BindCar();
    // Only a change of mode touches the clutch: a second "on" would otherwise save the lowered
    // engage speed as the original and halve the torque again, and the car would never recover.
    if (_vehicle == nullptr || parking == _parking) return;
    engine::Drivetrain& d = _vehicle->drivetrain;
    if (parking) {
        // The original engage speed must be saved before it is overwritten. With a minRPM of 1000
        // the clutch engages at 1200 while parking. The torque isn't saved: halving here and
        // doubling on the way out cancel each other.
        _originalEngageRPM = d.clutch.engageRPM;
        d.clutch.engageRPM = d.minRPM + 200.0f;
        d.clutch.maxTorque *= 0.5f;
    } else {
        d.clutch.engageRPM = _originalEngageRPM;
        d.clutch.maxTorque *= 2.0f;
    }
    _parking = parking;
}

// Writes to the shared controls rather than to this car's input fields, because readControls
// copies the controls over those fields in every bound Update.
void CarController::setParked() {
    if (!_controls) return;
    _controls->throttleInput = 0.0f;
    _controls->handbrakeInput = 1.0f;
}

namespace {
// The mean is signed, so slips of opposite direction on the two wheels cancel out.
float MeanLateral(const engine::Axle& axle) { return (axle.leftWheel.lateralSlip() + axle.rightWheel.lateralSlip()) * 0.5f; }
}  // namespace

// Keeps its sign, unlike the front version; Update and AutoHandBrake take the absolute value
// themselves.
float CarController::GetLateralSlip() const { return _vehicle ? MeanLateral(_vehicle->axles.rearAxle) : 0.0f; }

float CarController::GetFrontLateralSlip() const {
    return _vehicle ? std::abs(MeanLateral(_vehicle->axles.frontAxle)) : 0.0f;
}

float CarController::GetForwardSlip() const {
    if (!_vehicle) return 0.0f;
    const engine::Axle& rear = _vehicle->axles.rearAxle;
    return (rear.leftWheel.slipVelocity() + rear.rightWheel.slipVelocity()) * 0.5f;
}

// Relies on getRotation having wrapped the angles: a raw roll of 280 degrees is stored as -80 and
// counts, while 300 becomes -60 and doesn't.
bool CarController::CanRotate() const { return std::abs(_rotation.z) > 70.0f || std::abs(_rotation.x) > 70.0f; }

void CarController::AutoRotate() {
    if (!_body) return;
    const float mass = _body->mass();
    // The torque opposes the tilt and grows with it. Scaling by mass makes the push comparable for
    // light and heavy cars: a roll of 80 degrees at mass 1000 gives -160000.
    _body->AddRelativeTorque(Vector3(0.0f, 0.0f, _rotation.z * mass * -2.0f));
    _body->AddRelativeTorque(Vector3(_rotation.x * mass * -2.0f, 0.0f, 0.0f));
}

void CarController::DebugAccelerationTime(float deltaTime) {
    const Vector3 position = transform()->position();
    if (veloKmh > 1.0f) {
        _distAccelerationTime += glm::length(position - _lastPosition);
        // Time is counted only while the distance since the last standstill is below 250.
        if (_distAccelerationTime < 250.0f) {
            _accelerationTime += deltaTime;
        } else if (_accelerationTime > 0.0f) {
            engine::Log::Debug(fmt::format("{} 250m {:.2f} s", eCarName(_carType), _accelerationTime));
            // Zeroing the time makes the result appear once per run; the distance stays above the
            // limit until the car drops to 1 km/h or less, which starts a new run.
            _accelerationTime = 0.0f;
        }
    } else {
        _accelerationTime = 0.0f;
        _distAccelerationTime = 0.0f;
    }
    _lastPosition = position;
}

void CarController::Update() {
    // This guard is what allows the code below to use _vehicle without a null check, since _bound
    // becomes true only after a vehicle was found.
    if (!_bound) return;
    readControls();
    getRotation();
    // Rebuilt in every frame; besides the low speed test below, gear "P" in DrivetrainActions can
    // set it again.
    _isParkReady = false;
    if (_autoReverse) {
        if (velo < 0.5f) _isParkReady = true;
        if (velo < 2.0f && throttleInput == 0.0f && brakeInput == 0.0f) handbrakeInput = 1.0f;
    }
    // Rolling back against the throttle (a hill start): hold the car instead of fighting it.
    if (std::nearbyint(_vehicle->drivetrain.wheelTireVelocity()) < 0.0f && throttleInput > 0.0f) handbrakeInput = 1.0f;
    // May swap brake and throttle for reversing, so the hill hold above must test the driver's own
    // pedals first, and the two key flags below see the swapped values.
    DrivetrainActions();
    AutoHandBrake();
    brakeKey = brakeInput > 0.0f;
    accelKey = throttleInput > 0.0f;
    if (rotateInput) AutoRotate();
    // Runs after AutoHandBrake, which therefore works with the previous frame's _inAir.
    CheckInAir();
    if (!_isOpponentCar) CheckEvents();
    // Comes last so that accelKey and the gear logic see the uncut throttle.
    throttleInput *= ThrottleCutFactor(std::abs(GetLateralSlip()));
}

void CarController::readControls() {
    // Without controls the input fields keep their last values.
    if (!_controls) return;
    steerInput = _controls->steerInput;
    brakeInput = _controls->brakeInput;
    throttleInput = _controls->throttleInput;
    handbrakeInput = _controls->handbrakeInput;
    clutchInput = 0.0f;
    // With auto reverse on, the gear text from the controls is ignored and gearInput stays as it
    // is.
    if (!_autoReverse) gearInput = _controls->gearInput;
    rotateInput = _controls->rotate;
}

void CarController::getRotation() {
    _rotation = transform()->eulerAngles();
    // Brings an angle into -180 to 180 so that tilt has a direction: 350 becomes -10. One turn is
    // enough for angles within 0 to 360. Yaw is left unwrapped.
    auto wrap = [](float a) {
        if (a > 180.0f) a -= 360.0f;
        if (a < -180.0f) a += 360.0f;
        return a;
    };
    _rotation.x = wrap(_rotation.x);
    _rotation.z = wrap(_rotation.z);
}

void CarController::DrivetrainActions() {
    if (!_vehicle) return;
    engine::Drivetrain& d = _vehicle->drivetrain;
    using D = engine::Drivetrain;
    if (gearInput == "R") {
        targetGear = D::firstReverse;
    } else if (gearInput == "P") {
        targetGear = D::neutral;
        _isParkReady = true;
    } else if (gearInput == "N") {
        targetGear = D::neutral;
    } else {
        targetGear = d.gear;  // "D", empty or anything else keeps the gear
    }
    // No request is sent during a gear change or when the target is already engaged.
    if (!d.changingGear() && targetGear != d.gear) d.shift(targetGear);

    if (d.automatic) {
        // Braking at a standstill asks for reverse, which lets the brake pedal drive the car
        // backwards.
        if (brakeInput > 0.0f && velo <= 0.1f) {
            reverse = true;
            if (d.gear != D::firstReverse) d.shift(D::firstReverse);
        }
        if (throttleInput > 0.0f) {
            reverse = false;
            if (d.gear < D::first) d.shift(D::first);
        }
        // targetGear was chosen before the shift above, so unless "R" is selected the swap waits
        // for a frame that begins in reverse. Pressing the throttle clears the flag first, and the
        // pedals then keep their normal meaning. The swap changes only this frame's copies, which
        // readControls refills.
        if (reverse && targetGear == D::firstReverse) std::swap(brakeInput, throttleInput);
    } else {
        // A manual car that has nearly stopped in a gear other than first or reverse drops to
        // neutral.
        if (velo <= 1.0f && d.gear != D::first && d.gear != D::neutral && d.gear != D::firstReverse) d.shift(D::neutral);
        if (targetGear != D::firstReverse) return;
        // In this mode the brake stays a brake in reverse, and coming to a stop selects neutral
        // instead of swapping the pedals.
        if (isBrakeWithManual) {
            if (velo <= 1.0f) d.shift(D::neutral);
            return;
        }
        std::swap(brakeInput, throttleInput);
    }
}

namespace {
// Share of the tyres' grip the arcade turn may steer the car to: the rest is left for the load
// shifting onto the outer wheels of tall cars.
constexpr float kTurnGripShare = 0.7f;
}  // namespace

void CarController::AutoHandBrake() {
    if (!_autoHandBrake || _inAir || velo <= 10.0f || !_body) return;
    // The arcade turn helps the car toward the yaw its steering asks for and no further: the
    // wheels' geometric turn rate at this speed, but never more than the tyres can hold.
    const engine::Axles& axles = _vehicle->axles;
    // The lower bound of 0.5 keeps the division by the wheelbase below finite when the axles lie
    // close together or coincide.
    const float wheelbase = std::max(axles.frontAxle.leftWheel.localPosition.z - axles.rearAxle.leftWheel.localPosition.z, 0.5f);
    // Converted from degrees to radians for the tangent, which is later capped at 1.2 radians to
    // stay clear of its pole at a quarter turn.
    const float angle = std::abs(steerInput) * axles.frontAxle.leftWheel.maxSteerAngle * 0.017453293f;
    const float friction = axles.frontAxle.leftWheel.tyre.friction * axles.grip();
    // The smaller of two yaw rates wins. At speed 20, angle 0.1 and wheelbase 2.5 the geometry
    // asks for about 0.80 rad/s, but friction 1 at a 0.7 share allows only 0.7 x 9.81 / 20 = 0.34,
    // so 0.34 is the goal.
    const float wanted = std::min(velo * std::tan(std::min(angle, 1.2f)) / wheelbase, kTurnGripShare * friction * 9.81f / std::max(velo, 1.0f));
    // Projecting on the car's own up axis leaves out roll and pitch motion, also on a slope.
    const float yawRate = glm::dot(_body->angularVelocity(), transform()->up());
    const float share = TurnTorqueShare(steerInput, yawRate, wanted, std::abs(GetLateralSlip()));
    // The factor deltaTime x 60 equals 1 at 60 frames per second and scales the torque with the
    // frame length at other rates. The sign of steerInput sets the direction, as share is never
    // negative.
    const float size = _body->mass() * steerInput * _angularForceFactor * axles.grip() * engine::Time::deltaTime() * 60.0f * share;
    _body->AddTorque(transform()->up() * size);
}

void CarController::CheckInAir() {
    // Assumes airborne until one wheel touches the ground, so an empty wheel list counts as in the
    // air.
    _inAir = true;
    for (const engine::Wheel* w : _allWheels)
        if (w->onGround()) _inAir = false;
}

void CarController::CheckEvents() {
    const float dt = engine::Time::deltaTime();
    _distance += velo * dt;
    if (veloKmh > 180.0f) _over180Time += dt;
}

float CarController::ThrottleCutFactor(float rearSlip) {
    if (rearSlip <= 1.5f) return 1.0f;
    // Falls linearly from full throttle: slip 1.6 gives 0.9, slip 2 gives 0.5, and more slip
    // doesn't cut any further.
    return std::max(2.5f - rearSlip, 0.5f);
}

float CarController::TurnTorqueShare(float steer, float yawRate, float wantedYawRate, float rearSlip) {
    // Also protects the division below from a zero or negative goal.
    if (steer == 0.0f || wantedYawRate <= 0.0f) return 0.0f;
    // Becomes negative when the car still turns against the steering; the clamp then grants the
    // full share. With a goal of 0.5, a yaw rate of 0.2 and slip 0.5, the result is 0.6 x 0.5 =
    // 0.3. From slip 1 on there is no help.
    const float reached = (steer > 0.0f ? yawRate : -yawRate) / wantedYawRate;
    return std::clamp(1.0f - reached, 0.0f, 1.0f) * std::clamp(1.0f - rearSlip, 0.0f, 1.0f);
}

CarController::TcsResult CarController::TractionLimit(float excess) {
    TcsResult result;
    if (excess <= 1.0f) return result;
    // Throttle drops as the excess grows: 1.3 limits it to 0.7 and 2.5 to zero. A small excess
    // such as 1.05 gives 0.95, which is rounded up to full throttle and doesn't count as
    // triggered.
    const float t = 2.0f - excess;
    if (t < 0.0f) {
        result.maxThrottle = 0.0f;
        result.triggered = true;
    } else if (t > 0.9f) {
        result.maxThrottle = 1.0f;
    } else {
        result.maxThrottle = t;
        result.triggered = true;
    }
    return result;
}

// Sets the handbrake eight times, 0.1 seconds apart, over about 0.8 seconds in all. A value lasts
// only until the field is next written, for example by readControls.
engine::Routine CarController::SlowDownPunish() {
    for (int i = 0; i < 8; ++i) {
        handbrakeInput = 1.0f;
        co_await engine::WaitForSeconds(0.1f);
    }
}

void CarController::upGear() {
    if (!_bound) BindCar();
    // The shift is attempted first, whatever the object's state. The punishment starts only if
    // upGear returned true and the object is active in the hierarchy.
    if (_vehicle && CarGearbox::upGear(_vehicle->drivetrain) && gameObject()->activeInHierarchy()) StartRoutine(SlowDownPunish());
}

void CarController::downGear() {
    if (!_bound) BindCar();
    if (_vehicle) CarGearbox::downGear(_vehicle->drivetrain);
}

void CarController::setGear(int gear) {
    if (!_bound) BindCar();
    if (_vehicle) CarGearbox::setGear(_vehicle->drivetrain, gear);
}

float CarController::GetMaxSpeed() const {
    // Doesn't bind on demand like the gear methods, so it returns 0 until a vehicle has been
    // found.
    return _vehicle ? CarGearbox::GetMaxSpeed(_vehicle->drivetrain, _vehicle->axles) : 0.0f;
}
