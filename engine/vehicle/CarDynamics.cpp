/*
 * Drives one car from the physics world's step callback: rays find the ground and give each
 * wheel's load, an iterative solver settles clutch, brake and tyre impulses, the resulting forces
 * go to the body, and readings are derived for models, skid marks and sound. The stages hand
 * results on through the Wheel fields, so their order is fixed. The wheels' spin is changed
 * directly by the solver, while the body only moves through the forces applied afterwards. Once
 * the body is destroyed, the pointers to it and the world are null and nothing more runs.
 */
#include "engine/vehicle/CarDynamics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBody.h"
#include "engine/vehicle/Axles.h"
#include "engine/vehicle/Drivetrain.h"
#include "engine/vehicle/EngineSound.h"
#include "engine/vehicle/SkidMarks.h"

namespace engine {

namespace {

constexpr float kBumpStopRate = 10.0f;    // times the spring rate past full compression
constexpr float kLateralStopShare = 0.5f; // share of the lateral speed one step may cancel

// NaN passes through std::clamp unchanged, so inputs are filtered here before they are clamped.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// The forward impulse a tyre may pass this step. Sliding (past the grip peak) it is the curve's
// force for the slip the step starts with. Within the peak it is what the friction circle leaves
// beside the side slip: the slip a wheel settles at under a steady torque lies inside the step, and
// limiting a gripping tyre by the slip it started with let a rolling wheel be dragged into a skid
// by a brake below its grip and snapped back to rolling the next step, over and over (braking at
// half the grip a locked wheel has, anti-lock brakes that made every stop longer).
float ForwardGripLimit(const Tyre& tyre, float load, float ratio, float angle, const TyreForces& sliding) {
    // Both slips are measured in units of their peak, so 1 is the edge of grip; the floors prevent
    // a division by zero.
    const float nx = ratio / std::max(tyre.peakSlipRatio, 1e-4f);
    const float ny = angle / std::max(tyre.peakSlipAngle, 1e-4f);
    if (nx * nx + ny * ny >= 1.0f) return sliding.maxLongitudinal;
    // With the side slip at 0.6 of its peak, sqrt(1 - 0.36) = 0.8 of friction times load is left
    // for driving or braking.
    return tyre.friction * std::max(load, 0.0f) * std::sqrt(std::max(1.0f - ny * ny, 0.0f));
}

// Visits front left, front right, rear left, rear right, the same order as allWheels(). solve()
// relies on this, as it fills its scratch array with one and reads it with the other.
template <typename F>
void forEachWheel(Axles& axles, F&& f) {
    for (Axle* axle : {&axles.frontAxle, &axles.rearAxle}) {
        f(*axle, axle->leftWheel);
        f(*axle, axle->rightWheel);
    }
}

}  // namespace

// The powered wheels are collected once, so changing an axle's powered flag later does not reach
// the drivetrain. The pointers lead into the axles, which must outlive this object and stay in
// place.
CarDynamics::CarDynamics(PhysicsBody& body, Axles& axles, Drivetrain& drivetrain)
    : _body(&body), _world(&body.world()), _axles(&axles), _drivetrain(&drivetrain) {
    std::vector<Wheel*> powered;
    for (Axle* axle : {&axles.frontAxle, &axles.rearAxle})
        if (axle->powered) powered.insert(powered.end(), {&axle->leftWheel, &axle->rightWheel});
    _drivetrain->setPoweredWheels(std::move(powered));
    _world->addStepListener(this);
}

CarDynamics::~CarDynamics() {
    // _world is null if the body went first, as onBodyDestroyed has then already unregistered.
    if (_world) _world->removeStepListener(this);
}

void CarDynamics::onBodyDestroyed(PhysicsBody* body) {
    if (body != _body) return;
    // Without its body the car is done; it also lets go of the world, which may be going away.
    _body = nullptr;
    _world->removeStepListener(this);
    _world = nullptr;
}

void CarDynamics::onPhysicsStep(float dt) {
    if (!_body || _body->type() != BodyType::Dynamic) return;  // a parked, kinematic car is not driven
    castWheels(dt);
    solve(dt);
    applyForces(dt);
    updateReadings(dt);
}

void CarDynamics::castWheels(float dt) {
    const glm::quat rot = _body->rotation();
    const glm::vec3 pos = _body->position();
    const glm::vec3 up = rot * glm::vec3(0, 1, 0);
    const float holder = _axles->wheelHolderHeight;
    forEachWheel(*_axles, [&](Axle& axle, Wheel& w) {
        const float steer = axle.steering ? std::clamp(finiteOr(w.steering, 0.0f), -1.0f, 1.0f) : 0.0f;
        w._steerAngle = steer * w.maxSteerAngle;
        // Added in degrees after the clamp, so it may exceed maxSteerAngle and also turns wheels
        // of an axle that does not steer.
        if (w.steerAngleInput != 0.0f) w._steerAngle += finiteOr(w.steerAngleInput, 0.0f);
        const float travel = std::max(w.suspensionTravel, 0.0f);
        const float radius = std::max(w.radius, 0.01f);
        const glm::vec3 mount = pos + rot * (w.localPosition + glm::vec3(0, holder, 0));
        const float rayLength = travel + radius;
        auto hit = _world->raycast(mount, -up, rayLength, w.groundMask, QueryTriggers::Ignore, _body);
        const bool wasInContact = w._contact;
        w._contact = hit.has_value();
        if (!hit) {
            w._compression = 0.0f;
            w._previousCompression = 0.0f;
            w._load = 0.0f;
            w._hit = WheelHit{};
            return;
        }
        w._hit = WheelHit{hit->point, hit->normal, hit->distance, hit->body};
        // With travel 0.2, radius 0.3 and ground at 0.4, the spring is compressed by 0.5 - 0.4 =
        // 0.1.
        const float raw = rayLength - hit->distance;
        // On the first step of contact there is no earlier compression to compare with; taking it
        // as 0 would turn a landing into a huge damper force.
        const float speed = wasInContact ? (raw - w._previousCompression) / dt : 0.0f;
        // Past full travel the bump stop takes over: rate 30000, travel 0.2 and raw 0.21 give 6000
        // + 3000 before damping.
        float force = w.springRate * std::min(raw, travel) + w.springRate * kBumpStopRate * std::max(raw - travel, 0.0f) +
                      w.damperRate * speed;
        // A fast rebound can make the damper outweigh the spring, but the ground cannot pull the
        // wheel down.
        w._load = std::max(force, 0.0f);
        w._compression = std::min(raw, travel);
        // Stored uncapped, so the damper keeps working while the bump stop is being pressed.
        w._previousCompression = raw;

        const glm::vec3 n = hit->normal;
        const float a = glm::radians(w._steerAngle);
        const glm::vec3 heading = rot * glm::vec3(std::sin(a), 0.0f, std::cos(a));
        glm::vec3 fwd = heading - n * glm::dot(n, heading);
        const float len = glm::length(fwd);
        // A heading that points along the ground normal leaves nothing to normalise, so the body's
        // forward is used instead.
        fwd = len > 1e-5f ? fwd / len : rot * glm::vec3(0, 0, 1);
        w._forward = fwd;
        w._side = glm::normalize(glm::cross(n, fwd));  // right of the wheel, in the ground plane
        glm::vec3 v = _body->pointVelocity(hit->point);
        // Speeds are relative to the ground, so a car at rest on a moving platform shows no slip.
        if (hit->body && hit->body->type() != BodyType::Static) v -= hit->body->pointVelocity(hit->point);
        w._groundForward = glm::dot(v, fwd);
        w._groundSide = glm::dot(v, w._side);
    });
}

void CarDynamics::solve(float dt) {
    int inContact = 0;
    for (Wheel* w : _axles->allWheels()) inContact += w->_contact ? 1 : 0;
    // Each touching wheel is taken to move an equal share of the car: 1200 on four wheels is 300
    // each, on three 400.
    const float contactMass = _body->mass() / static_cast<float>(std::max(inContact, 1));

    struct Scratch {
        float brakeLimit = 0.0f;
        float groundSpeed = 0.0f;
    } scratch[8];
    int index = 0;
    forEachWheel(*_axles, [&](Axle& axle, Wheel& w) {
        Scratch& s = scratch[index++];
        const float brake = std::clamp(finiteOr(w.brake, 0.0f), 0.0f, 1.0f);
        const float handbrake = axle.handbrake ? std::clamp(finiteOr(w.handbrake, 0.0f), 0.0f, 1.0f) : 0.0f;
        // Torque times dt is the most angular impulse the brakes can spend this step: 2000 at 0.02
        // s gives 40.
        s.brakeLimit = (brake * w.maxBrakeTorque + handbrake * w.maxHandbrakeTorque) * dt;
        if (w.brakeTorque > 0.0f) s.brakeLimit += finiteOr(w.brakeTorque, 0.0f) * dt;
        // A motor torque of the car logic's own turns the wheel before the constraints hold it.
        if (w.motorTorque != 0.0f) w._omega += finiteOr(w.motorTorque, 0.0f) * dt / std::max(w.inertia, 1e-3f);
        s.groundSpeed = w._groundForward;
        w._longImpulse = 0.0f;
        w._brakeImpulse = 0.0f;
        w._maxLongitudinal = 0.0f;
        w._maxLateral = 0.0f;
        if (w._contact) {
            const float ratio = Tyre::slipRatio(w._omega * w.radius, w._groundForward);
            const float angle = Tyre::slipAngle(w._groundSide, w._groundForward);
            const TyreForces f = w.tyre.forces(w._load, ratio, angle);
            w._maxLongitudinal = ForwardGripLimit(w.tyre, w._load, ratio, angle, f) * std::max(w.gripFactor, 0.0f);
            w._maxLateral = f.maxLateral * std::max(w.sidewaysGripFactor, 0.0f);
        }
    });

    Drivetrain& d = *_drivetrain;
    d.beginStep(dt);
    const float ratio = d.connectedRatio();
    const float clutchLimit = d.clutch.capacity() * dt;
    const auto& powered = d.poweredWheels();
    const float engineInvInertia = 1.0f / std::max(d.engineInertia, 1e-3f);
    float wheelInvInertiaSum = 0.0f;
    for (const Wheel* w : powered) wheelInvInertiaSum += 1.0f / std::max(w->inertia, 1e-3f);
    const float n = static_cast<float>(powered.size());

    // Clutch, brake and tyre each correct the speeds the others just changed, so they are
    // repeated. What is clamped is the impulse summed over the passes, not the single correction,
    // which lets a later pass take back part of an earlier one.
    for (int iteration = 0; iteration < std::max(solverIterations, 1); ++iteration) {
        // With no gear connected, no powered wheels or an open clutch, engine and wheels turn
        // independently.
        if (ratio != 0.0f && !powered.empty() && clutchLimit > 0.0f) {
            float mean = 0.0f;
            for (const Wheel* w : powered) mean += w->_omega;
            mean /= n;
            const float slip = d._engineOmega - ratio * mean;
            // Change of clutch slip per unit of impulse. Engine inertia 0.2, ratio 10 and two
            // wheels of inertia 1 give 5 + 100 * 2 / 4 = 55.
            const float k = engineInvInertia + ratio * ratio * wheelInvInertiaSum / (n * n);
            const float old = d._clutchImpulse;
            d._clutchImpulse = std::clamp(old + slip / k, -clutchLimit, clutchLimit);
            const float lambda = d._clutchImpulse - old;
            d._engineOmega -= lambda * engineInvInertia;
            for (Wheel* w : powered) w->_omega += lambda * ratio / (n * std::max(w->inertia, 1e-3f));
        }
        index = 0;
        for (Wheel* wp : _axles->allWheels()) {
            Wheel& w = *wp;
            Scratch& s = scratch[index++];
            const float invInertia = 1.0f / std::max(w.inertia, 1e-3f);
            if (s.brakeLimit > 0.0f) {
                const float old = w._brakeImpulse;
                // Aims at stopping the wheel dead: at speed 50 and inertia 1 that takes 50, so a
                // limit of 40 leaves it turning at 10.
                w._brakeImpulse = std::clamp(old - w._omega / invInertia, -s.brakeLimit, s.brakeLimit);
                w._omega += (w._brakeImpulse - old) * invInertia;
            }
            if (w._contact) {
                const float r = std::max(w.radius, 0.01f);
                const float slip = w._omega * r - s.groundSpeed;
                const float k = r * r * invInertia + 1.0f / contactMass;
                const float limit = w._maxLongitudinal * dt;
                const float old = w._longImpulse;
                // Positive when the tyre runs faster than the ground, which pushes the car forward
                // and slows the wheel.
                w._longImpulse = std::clamp(old + slip / k, -limit, limit);
                const float p = w._longImpulse - old;
                w._omega -= r * p * invInertia;
                // Only the solver's estimate moves here; _groundForward keeps the measured speed
                // for the readings.
                s.groundSpeed += p / contactMass;
            }
        }
    }
}

void CarDynamics::applyForces(float dt) {
    int inContact = 0;
    for (Wheel* w : _axles->allWheels()) inContact += w->_contact ? 1 : 0;
    const float contactMass = _body->mass() / static_cast<float>(std::max(inContact, 1));
    float totalLoad = 0.0f;
    for (Wheel* wp : _axles->allWheels()) {
        Wheel& w = *wp;
        if (!w._contact) {
            w._force = glm::vec3(0.0f);
            continue;
        }
        const float longitudinal = w._longImpulse / dt;
        // Side grip: the tyre curve, but never more than stops the sideways slide in one step.
        const float stop = kLateralStopShare * contactMass * std::abs(w._groundSide) / dt;
        // Acts against the slide. At side speed 0.1, share of mass 300 and dt 0.02 the cap is 0.5
        // * 300 * 0.1 / 0.02 = 750.
        const float lateral = -std::copysign(std::min(w._maxLateral, stop), w._groundSide);
        w._force = w._forward * longitudinal + w._side * lateral;
        // The ground pushes along its own normal: pushing along the body's up would tilt the
        // push with the body's pitch and roll a parked car off by itself.
        const glm::vec3 total = w._hit.normal * w._load + w._force;
        _body->addForceAtPosition(total, w._hit.point);
        // A dynamic body under the wheel gets the opposite push, so the car weighs on what it
        // stands on.
        if (w._hit.body && w._hit.body->type() == BodyType::Dynamic) w._hit.body->addForceAtPosition(-total, w._hit.point);
        totalLoad += w._load;
    }
    const glm::vec3 v = _body->velocity();
    const float speed = glm::length(v);
    if (speed > 0.0f) _body->addForce(-0.5f * airDensity * dragArea * speed * v);
    const glm::vec3 forward = _body->forward();
    const float along = glm::dot(v, forward);
    // Fades out below a speed of 0.5, half strength at 0.25, so it does not flip direction around
    // standstill. With all wheels in the air the load, and so this force, is zero.
    _body->addForce(-forward * (rollingResistance * totalLoad * std::clamp(along / 0.5f, -1.0f, 1.0f)));
}

void CarDynamics::updateReadings(float dt) {
    const float holder = _axles->wheelHolderHeight;
    for (Wheel* wp : _axles->allWheels()) {
        Wheel& w = *wp;
        if (w._contact) {
            // Computed again because the solver has changed the wheel's spin since the slip was
            // last taken.
            const float ratio = Tyre::slipRatio(w._omega * w.radius, w._groundForward);
            const float angle = Tyre::slipAngle(w._groundSide, w._groundForward);
            w._longitudinalSlip = w.tyre.longitudinalReading(ratio);
            w._lateralSlip = w.tyre.lateralReading(angle);
            w._slipVelocity = w._omega * w.radius - w._groundForward;
        } else {
            w._longitudinalSlip = 0.0f;
            w._lateralSlip = 0.0f;
            w._slipVelocity = 0.0f;
        }
        // Wrapped at a full turn, so the angle stays small and keeps its float precision on long
        // drives.
        w._spin = std::fmod(w._spin + w._omega * dt, 6.2831853f);
        const float travel = std::max(w.suspensionTravel, 0.0f);
        // The wheel hangs below its mount by the unused travel: 0.2 of travel with 0.05 compressed
        // puts it 0.15 lower.
        w._modelPosition = w.localPosition + glm::vec3(0.0f, holder - (travel - w._compression), 0.0f);
        // Spin applies first and steering second, so the axle the wheel spins about turns with the
        // steering.
        w._modelRotation = glm::angleAxis(glm::radians(w._steerAngle), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(w._spin, glm::vec3(1, 0, 0));
        if (skidmarks) {
            const float slip = std::max(std::abs(w._longitudinalSlip), std::abs(w._lateralSlip));
            if (w._contact && slip > skidmarks->threshold) {
                const glm::vec3 n = w._hit.normal;
                // The returned index goes back in on the next step to link consecutive marks; any
                // step without enough slip resets it to -1. The point is raised slightly along the
                // normal, off the surface.
                w._lastSkid = skidmarks->add(w._hit.point + n * 0.02f, n, 0.2f, 0.2f + 0.4f * (slip - skidmarks->threshold),
                                             w._lastSkid);
            } else {
                w._lastSkid = -1;
            }
        }
    }
    _drivetrain->endStep(dt);
    const glm::vec3 v = _body->velocity();
    _forwardSpeed = glm::dot(v, _body->forward());
    const float yawRate = glm::dot(_body->angularVelocity(), _body->up());
    _centrifugal = -_forwardSpeed * yawRate;
    // 1 at a step of 0.02 s, 2 at 0.01 s.
    _fixedTimeStepScalar = 0.02f / dt;
    if (engineSound) engineSound->update(_drivetrain->rpm(), _drivetrain->minRPM, _drivetrain->maxRPM, _drivetrain->throttle);
}

}  // namespace engine
