// The physics-step half of CarController: input smoothing, the driving assists and the commands
// to wheels, engine and clutch. Runs once per physics step, before the vehicle package's step.
#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/SkidMarks.h"
#include "engine/vehicle/Vehicle.h"
#include "vehicle/CarController.h"

void CarController::FixedUpdate() {
    if (_bound) PhysicsStep(engine::Time::fixedDeltaTime());
}

float CarController::SmoothedSteering(float current, float input, float dt) const {
    if (input == current) return current;
    const bool towardLeft = input < current;
    // Moving further out on the side the wheel already points to, or back toward the centre.
    const bool outward = (towardLeft && current <= 0.0f) || (!towardLeft && current >= 0.0f);
    float rate;
    if (outward) {
        rate = 1.0f / (steerTime + veloSteerTime * velo);
    } else {
        rate = 1.0f / (steerReleaseTime + veloSteerReleaseTime * velo);
        const bool crossing = (input < 0.0f && current > 0.0f) || (input > 0.0f && current < 0.0f);
        if (crossing) rate *= 1.0f + std::abs(std::abs(current) - std::abs(input)) * steerCorrectionFactor;
    }
    return engine::Mathf::MoveTowards(current, input, rate * dt);
}

void CarController::smoothThrottle(float dt) {
    const engine::Drivetrain& d = _vehicle->drivetrain;
    if (throttleInput <= 0.0f || (d.automatic && d.changingGear())) {
        throttle -= dt / throttleReleaseTime;
    } else if (throttleInput < throttle) {
        throttle = std::max(throttle - dt / throttleReleaseTime, throttleInput);
    } else if (throttleInput > throttle) {
        throttle = std::min(throttle + dt / throttleTime, throttleInput);
    }
}

void CarController::smoothBrakes(float dt) {
    if (brakeInput > 0.0f) {
        if (brakeInput < brake) brake = std::max(brake - dt / brakesReleaseTime, brakeInput);
        else if (brakeInput > brake) brake = std::min(brake + dt / brakesTime, brakeInput);
    } else {
        brake -= dt / brakesReleaseTime;
    }
}

void CarController::SteerAssistance(float dt) {
    float a = 0.0f;
    for (const engine::Wheel* w : _allWheels) a += w->lateralSlip();
    if (!_allWheels.empty()) a /= static_cast<float>(_allWheels.size());
    maxSteer = std::clamp(1.0f - std::abs(a), -1.0f, 1.0f);
    if (steerTimer <= 1.0f) {
        steerTimer += dt;
        maxSteer = (1.0f - steerTimer) + steerTimer * maxSteer;
    }
    oldSteering = steering;
    float c;
    if (maxSteer > 0.0f) c = std::clamp(steering, -maxSteer, maxSteer);
    else c = (a >= 0.0f ? 1.0f : -1.0f) * maxSteer * 0.5f;
    steeringVelo = c - oldSteering;
    const float scalar = dynamics() ? dynamics()->fixedTimeStepScalar() : 0.02f / dt;
    steering = c - 40.0f * scalar * dt * (c - oldSteering);
}

void CarController::DoTCS() {
    float m = 0.0f;
    for (const engine::Wheel* w : _vehicle->drivetrain.poweredWheels())
        m = std::max(m, std::max(w->longitudinalSlip(), std::abs(w->lateralSlip())));
    const TcsResult r = TractionLimit(m - TCSThreshold - externalTCSThreshold);
    if (m - TCSThreshold - externalTCSThreshold <= 1.0f) return;
    maxThrottle = r.maxThrottle;
    TCSTriggered = r.triggered;
}

void CarController::DoESP() {
    if (!_body) return;
    const engine::Vector3 up = transform()->up();
    engine::Vector3 v = _body->velocity();
    v -= up * glm::dot(v, up);
    const float length = glm::length(v);
    v = length > 1e-5f ? v / length : engine::Vector3(0.0f);
    if (velo <= 1.0f) return;
    const float angle = std::asin(std::clamp(glm::dot(glm::cross(transform()->forward(), v), up), -1.0f, 1.0f));
    if (angle < -0.1f || angle > 0.1f) {
        maxThrottle = std::max(maxThrottle - ESPStrength * std::abs(angle), _vehicle->drivetrain.idleThrottle());
        ESPTriggered = true;
    }
}

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

// Anti-lock braking. A brake stronger than its tyre's grip locks the wheel within one step, and the
// package's slip readings describe the wheel at the start of its previous step: an on/off release
// on them locked and freed the wheel on alternate steps, and every stop grew (by a tenth on cars,
// by a factor of ten on lorries). So the anti-lock brakes modulate instead:
// - each wheel's brake is capped at what its tyre can take at the grip peak (its load, friction
//   and grip factors over the brake's torque), so the wheel settles just short of the peak;
// - past the release point (on the worse of the wheel's reading and its slip now, rim speed
//   against the car's speed) the wheel's pressure halves, and it builds back up while the wheel
//   rolls, for ground the load alone does not describe.
// `ABSTriggered` keeps its meaning: the last wheel's brake is being eased.
void CarController::DoABS(float dt) {
    if (_absPressure.size() != _allWheels.size()) _absPressure.assign(_allWheels.size(), 1.0f);
    const float release = ABSThreshold + 1.0f;
    const float ground = std::max(velo, 1.0f);
    // A powered wheel slows the engine with it while the clutch is shut.
    const engine::Drivetrain& d = _vehicle->drivetrain;
    const auto& powered = d.poweredWheels();
    const float overall = d.changingGear() ? 0.0f : d.ratio() * d.finalDriveRatio;
    const float engineShare = powered.empty() ? 0.0f
        : d.engineInertia * overall * overall * d.clutch.clutchPosition() / static_cast<float>(powered.size());
    for (std::size_t i = 0; i < _allWheels.size(); ++i) {
        engine::Wheel* w = _allWheels[i];
        const bool driven = std::find(powered.begin(), powered.end(), w) != powered.end();
        const float inertia = w->inertia + (driven ? engineShare : 0.0f);
        const float now = -w->tyre.longitudinalReading((w->angularVelocity() * w->radius - velo) / ground);
        const float slip = std::max(-w->longitudinalSlip(), now);
        float& pressure = _absPressure[i];
        if (slip >= release) pressure *= kAbsReleaseShare;
        else pressure = std::min(pressure + dt * kAbsApplyRate, 1.0f);
        // The tyre's peak force at the rim, plus what slowing the wheel itself with the car takes.
        const float friction = w->tyre.friction * w->gripFactor;
        const float grip = friction * w->suspensionForce() * w->radius * kAbsPeakShare +
                           inertia * friction * kGravity / std::max(w->radius, 0.05f);
        const float cap = w->maxBrakeTorque > 0.0f ? grip / w->maxBrakeTorque : 1.0f;
        const float command = std::min(brake * pressure, cap);
        ABSTriggered = command < brake;
        w->brake = command;
    }
}

void CarController::PhysicsStep(float dt) {
    if (!_vehicle || dt <= 0.0f) return;
    engine::Drivetrain& d = _vehicle->drivetrain;
    // The package makes its dynamics when the body exists (and again after a new body), so the
    // player's trails are handed over here rather than once at start.
    if (engine::CarDynamics* dyn = dynamics(); dyn && _skidMarks) dyn->skidmarks = _skidMarks.get();
    maxThrottle = 1.0f;
    oldSteering = steering;
    velo = dynamics() ? std::max(dynamics()->forwardSpeed(), 0.0f) : 0.0f;
    veloKmh = veloToVeloKHM * velo;
    const bool onGround = d.onGround();

    if (smoothInput) {
        steering = SmoothedSteering(steering, steerInput, dt);
        smoothThrottle(dt);
        smoothBrakes(dt);
    } else {
        steering = steerInput;
        brake = brakeInput;
        throttle = throttleInput;
        if (d.automatic && d.changingGear()) throttle = 0.0f;
    }

    if (steerAssistance && d.ratio() > 0.0f && veloKmh > SteerAssistanceMinVelocity) {
        SteerAssistance(dt);
    } else {
        steerTimer = 0.0f;
        maxSteer = 1.0f;
    }

    TCSTriggered = false;
    if (TCS && d.ratio() > 0.0f && d.clutch.clutchPosition() >= 0.9f && onGround && throttle > d.idleThrottle() &&
        veloKmh > TCSMinVelocity)
        DoTCS();
    ESPTriggered = false;
    if (ESP && d.ratio() > 0.0f && onGround && veloKmh > ESPMinVelocity) DoESP();
    ABSTriggered = false;
    if (ABS && brake > 0.0f && veloKmh > ABSMinVelocity && onGround) DoABS(dt);
    else _absPressure.assign(_allWheels.size(), 1.0f);

    const float gearRatio = d.ratio();
    const float limit = gearRatio > 0.0f ? maxThrottle : maxThrottleInReverse;
    if (d.revLimiterTriggered()) {
        throttle = 0.0f;
    } else if (d.revLimiterReleased()) {
        throttle = throttleInput;
    } else if (!_electricEngine) {
        const float idle = d.idleThrottle();
        throttle = throttle < idle ? idle : std::min(throttle, limit);
    }
    // The smoothing has no floor of its own and an electric car skips the idle clamp: keep the
    // pedal a pedal, whatever the path that led here.
    throttle = std::clamp(throttle, 0.0f, 1.0f);
    brake = std::clamp(brake, 0.0f, 1.0f);
    steering = std::clamp(steering, -1.0f, 1.0f);
    deltaSteering = steering - oldSteering;

    const bool absHolds = ABS && veloKmh > ABSMinVelocity && brakeInput > 0.0f;
    for (engine::Wheel* w : _allWheels) {
        if (!absHolds) w->brake = brake;
        w->handbrake = handbrakeInput;
        w->steering = steering;
        w->deltaSteering = deltaSteering;
    }

    d.throttle = throttle;
    if (clutchInput != 0.0f || !d.autoClutch) d.clutch.setClutchPosition(1.0f - clutchInput);

    if (_brakeAsistanceFactor > 0.0f && brakeInput > 0.0f && _body) {
        // A long step must slow the car, never turn its velocity around.
        const float keep = std::clamp(1.0f - 0.99f * dt * _brakeAsistanceFactor, 0.0f, 1.0f);
        _body->SetVelocity(_body->velocity() * keep);
    }
}
