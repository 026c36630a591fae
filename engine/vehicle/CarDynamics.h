#pragma once
#include <glm/glm.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Axles;
class Drivetrain;
class EngineSound;
class PhysicsBody;
class SkidMarks;

/// Runs a car each physics step: casts the wheels' suspension rays, solves engine, clutch,
/// brakes and tyres together, and pushes the body. Also the car's speed readings.
///
/// The solver treats the clutch, each brake and each tyre's grip as a friction constraint with a
/// limit, and iterates them together (sequential impulses). That stays stable at the 0.02 s step
/// where stiff tyre curves integrated explicitly would explode, and it lets brakes hold a car
/// still and a clutch slip exactly as much as its torque allows.
class CarDynamics : public PhysicsStepListener {
public:
    /// Drives `body` with `axles` and `drivetrain` (all owned by the caller, who keeps them alive).
    CarDynamics(PhysicsBody& body, Axles& axles, Drivetrain& drivetrain);
    ~CarDynamics() override;
    CarDynamics(const CarDynamics&) = delete;
    CarDynamics& operator=(const CarDynamics&) = delete;

    // Tuning.
    float dragArea = 0.75f;            ///< drag coefficient times frontal area, m^2
    float rollingResistance = 0.012f;  ///< rolling resistance coefficient
    float airDensity = 1.2f;           ///< kg/m^3
    int solverIterations = 8;

    /// Where the car leaves its skid trails (none: no trails). Not owned.
    SkidMarks* skidmarks = nullptr;
    /// The car's engine sound (none: silent). Not owned.
    EngineSound* engineSound = nullptr;

    /// Speed along the car's forward axis, m/s (negative reversing).
    float forwardSpeed() const { return _forwardSpeed; }
    /// Felt sideways acceleration in the car's frame, m/s^2: positive toward the car's right, so a
    /// right turn reads negative (the body is pressed to the left).
    float centrifugalAcceleration() const { return _centrifugal; }
    /// 0.02 divided by the last physics step: scales tunings made at 50 steps a second.
    float fixedTimeStepScalar() const { return _fixedTimeStepScalar; }

    /// The driven body; null once it was destroyed (the car then stands still for ever).
    PhysicsBody* body() const { return _body; }

    /// One step: called by the world before it moves the bodies.
    void onPhysicsStep(float dt) override;
    void onBodyDestroyed(PhysicsBody* body) override;

private:
    void castWheels(float dt);
    void solve(float dt);
    void applyForces(float dt);
    void updateReadings(float dt);

    PhysicsBody* _body;
    PhysicsWorld* _world;
    Axles* _axles;
    Drivetrain* _drivetrain;
    float _forwardSpeed = 0.0f;
    float _centrifugal = 0.0f;
    float _fixedTimeStepScalar = 1.0f;
};

}  // namespace engine
