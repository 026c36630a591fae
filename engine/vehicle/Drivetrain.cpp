#include "engine/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>

#include "engine/vehicle/Wheel.h"

namespace engine {

namespace {
constexpr float kRpmToRad = 0.10471976f;
constexpr float kRoadShiftShare = 0.95f;  // of the up-shift rpm the car's speed must give
}

bool Drivetrain::shift(int g) {
    if (changingGear() || !canShift || g < 0 || g >= static_cast<int>(gearRatios.size()) || g == gear) return false;
    gear = g;
    _shiftTimer = std::max(shiftTime, 1e-3f);
    return true;
}

float Drivetrain::ratio() const {
    if (gear < 0 || gear >= static_cast<int>(gearRatios.size())) return 0.0f;
    return gearRatios[static_cast<std::size_t>(gear)];
}

float Drivetrain::torqueAt(float r) const {
    // An electric motor: full torque up to its base speed, then constant power (the torque falls
    // as 1/rpm). A parabola would drop from full torque to the power peak's torque in one step.
    if (electricEngine) {
        const float omega = std::max(r, 1.0f) * kRpmToRad;
        return std::max(std::min(maxTorque, maxPower * 1000.0f / omega), 0.0f);
    }
    // A parabola through the torque peak and the power peak: what an engine's data sheet gives.
    const float peakRpm = std::max(maxTorqueRPM, 1.0f);
    const float powerRpm = std::max(maxPowerRPM, peakRpm + 1.0f);
    const float torqueAtPower = std::min(maxPower * 1000.0f / (powerRpm * kRpmToRad), maxTorque);
    const float k = (maxTorque - torqueAtPower) / ((powerRpm - peakRpm) * (powerRpm - peakRpm));
    float t = maxTorque - k * (r - peakRpm) * (r - peakRpm);
    if (r < peakRpm) t = std::max(t, 0.5f * maxTorque);  // low-speed pull stays usable
    return std::max(t, 0.0f);
}

float Drivetrain::frictionTorque(float r) const {
    return maxTorque * (0.04f + 0.08f * std::clamp(r / std::max(maxRPM, 1.0f), 0.0f, 1.5f));
}

float Drivetrain::idleThrottle() const {
    if (electricEngine) return 0.0f;
    const float full = torqueAt(minRPM);
    return full > 0.0f ? std::clamp(frictionTorque(minRPM) / full, 0.0f, 1.0f) : 0.0f;
}

float Drivetrain::wheelTireVelocity() const {
    if (_powered.empty()) return 0.0f;
    float sum = 0.0f;
    for (const Wheel* w : _powered) sum += w->angularVelocity() * w->radius;
    return sum / static_cast<float>(_powered.size());
}

float Drivetrain::roadRpm() const {
    float speed = 0.0f;
    int touching = 0;
    for (const Wheel* w : _powered) {
        if (!w->_contact) continue;
        speed += std::abs(w->_groundForward) / std::max(w->radius, 0.01f);
        ++touching;
    }
    if (touching == 0) return 0.0f;
    return speed / static_cast<float>(touching) * std::abs(ratio() * finalDriveRatio) * 9.5492966f;
}

bool Drivetrain::onGround() const {
    return std::any_of(_powered.begin(), _powered.end(), [](const Wheel* w) { return w->onGround(); });
}

void Drivetrain::setRPM(float r) {
    if (std::isfinite(r)) _engineOmega = std::max(r, 0.0f) * kRpmToRad;
}

float Drivetrain::connectedRatio() const {
    if (changingGear() || clutch.capacity() <= 0.0f) return 0.0f;
    return ratio() * finalDriveRatio;
}

void Drivetrain::beginStep(float dt) {
    if (gear < 0 || gear >= static_cast<int>(gearRatios.size())) gear = std::min(neutral, topGear());
    if (_shiftTimer > 0.0f) _shiftTimer = std::max(_shiftTimer - dt, 0.0f);

    const float engineRpm = rpm();
    const float total = ratio() * finalDriveRatio;
    if (autoClutch) {
        float c = 0.0f;
        if (!changingGear() && total != 0.0f) {
            // Closes with engine speed like a centrifugal clutch; fully closed once the wheels
            // alone turn the engine above the engage speed.
            const float range = std::max(clutch.engageRPM - minRPM, 1.0f);
            const float x = std::clamp((engineRpm - minRPM) / range, 0.0f, 1.0f);
            c = x * x * (3.0f - 2.0f * x);
            float wheelRpm = 0.0f;
            for (const Wheel* w : _powered) wheelRpm += std::abs(w->angularVelocity());
            if (!_powered.empty()) wheelRpm = wheelRpm / static_cast<float>(_powered.size()) * std::abs(total) * 9.5492966f;
            if (wheelRpm >= clutch.engageRPM) c = 1.0f;
            if (!canShift && std::abs(wheelTireVelocity()) < 1.0f) c = 0.0f;  // held at the start line
        }
        clutch.setClutchPosition(c);
    }

    float fuel = std::clamp(std::isfinite(throttle) ? throttle : 0.0f, 0.0f, 1.0f);
    if (!electricEngine && engineRpm < minRPM)  // idle governor: an engine that cannot stall
        fuel = std::max(fuel, std::min(1.0f, idleThrottle() + (minRPM - engineRpm) / 200.0f));
    if (_limiterTriggered) fuel = 0.0f;
    const float torque = fuel * torqueAt(engineRpm) - frictionTorque(engineRpm);
    _engineOmega += dt * torque / std::max(engineInertia, 1e-3f);
    _clutchImpulse = 0.0f;
}

void Drivetrain::endStep(float) {
    _engineOmega = std::max(_engineOmega, 0.0f);
    const float engineRpm = rpm();
    _limiterReleased = false;
    if (!_limiterTriggered && engineRpm >= maxRPM) {
        _limiterTriggered = true;
    } else if (_limiterTriggered && engineRpm < maxRPM - revLimiterDrop) {
        _limiterTriggered = false;
        _limiterReleased = true;
    }
    if (automatic && canShift && !changingGear() && gear >= first && onGround()) {
        // Up-shifts also wait for the car's speed: a spinning wheel revs the engine past the
        // up-shift point long before the car is fast enough for the next gear, which then lugs
        // under the down-shift point and shifts back, again and again.
        const float road = roadRpm();
        if (engineRpm > shiftUpRPM && road > shiftUpRPM * kRoadShiftShare && gear < topGear()) shift(gear + 1);
        else if (engineRpm < shiftDownRPM && road < shiftDownRPM && gear > first) shift(gear - 1);
    }
}

}  // namespace engine
