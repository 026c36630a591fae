#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/vehicle/Tyre.h"

namespace engine {

class PhysicsBody;

/// Where a wheel's ray met the ground.
struct WheelHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;             ///< from the suspension mount along the ray
    PhysicsBody* body = nullptr;       ///< what the wheel stands on
};

/// One wheel: a ray-cast suspension (spring, damper, travel), a tyre, brakes and steering.
/// The car writes the inputs every step; `CarDynamics` solves it and fills the readings.
class Wheel {
public:
    // Tuning.
    float radius = 0.31f;                ///< m
    float inertia = 1.0f;                ///< kg m^2 of wheel, brake disc and half shaft
    float suspensionTravel = 0.2f;       ///< m from fully compressed to fully extended
    float springRate = 35000.0f;         ///< N/m
    float damperRate = 3500.0f;          ///< N s/m
    float maxSteerAngle = 0.0f;          ///< degrees at steering 1 (0 for wheels that do not steer)
    float maxBrakeTorque = 1500.0f;      ///< N m at brake 1
    float maxHandbrakeTorque = 0.0f;     ///< N m at handbrake 1 (0 for wheels without)
    float gripFactor = 1.0f;             ///< scales forward grip (upgrades, catch-up)
    float sidewaysGripFactor = 1.0f;     ///< scales side grip; 0 gives no side force at all
    Tyre tyre;
    /// Mount point in the car's local frame, relative to the wheel holder: the wheel centre when
    /// the suspension is fully compressed.
    glm::vec3 localPosition{0.0f};
    std::uint32_t groundMask = 0xFFFFFFFFu;  ///< layers the ray can stand on

    // Inputs, written by the car logic every physics step.
    float brake = 0.0f;           ///< 0..1
    float handbrake = 0.0f;       ///< 0..1
    float steering = 0.0f;        ///< -1 (left) .. 1 (right)
    float deltaSteering = 0.0f;   ///< change of steering this step (kept for the car logic)
    /// Direct inputs for car logic with an engine model of its own (all 0 by default, which leaves
    /// the drivetrain, `brake` and `steering` exactly as they are):
    float motorTorque = 0.0f;      ///< N m turning the wheel, positive forward, beside the drivetrain
    float brakeTorque = 0.0f;      ///< N m of brake beside `brake` x `maxBrakeTorque`
    float steerAngleInput = 0.0f;  ///< degrees, positive right, added to the steering's angle

    // Readings.
    bool onGround() const { return _contact; }
    const WheelHit& groundHit() const { return _hit; }
    float compression() const { return _compression; }    ///< m, 0 = fully extended
    float suspensionForce() const { return _load; }       ///< N
    float angularVelocity() const { return _omega; }      ///< rad/s, positive rolling forward
    float rpm() const { return _omega * 9.5492966f; }
    float steerAngle() const { return _steerAngle; }      ///< degrees, positive right
    /// Normalised slips: below 1 in ordinary driving, 1..3 in a skid (see docs/vehicle.md).
    float longitudinalSlip() const { return _longitudinalSlip; }
    float lateralSlip() const { return _lateralSlip; }
    float slipVelocity() const { return _slipVelocity; }  ///< m/s, rim speed minus ground speed
    glm::vec3 tyreForce() const { return _force; }        ///< world N, last step (tyre only)
    /// Pose of the wheel model in the car's local frame: follows the suspension, steers and spins.
    glm::vec3 modelPosition() const { return _modelPosition; }
    glm::quat modelRotation() const { return _modelRotation; }

    /// Spins the wheel freely (a lifted car, a reset). Clears the slip readings.
    void setAngularVelocity(float omega);

private:
    friend class CarDynamics;
    friend class Drivetrain;

    bool _contact = false;
    WheelHit _hit;
    float _compression = 0.0f;
    float _previousCompression = 0.0f;
    float _load = 0.0f;
    float _omega = 0.0f;
    float _spin = 0.0f;  // radians
    float _steerAngle = 0.0f;
    float _longitudinalSlip = 0.0f;
    float _lateralSlip = 0.0f;
    float _slipVelocity = 0.0f;
    glm::vec3 _force{0.0f};
    glm::vec3 _modelPosition{0.0f};
    glm::quat _modelRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Per-step solver scratch.
    glm::vec3 _forward{0.0f}, _side{0.0f};
    float _groundForward = 0.0f, _groundSide = 0.0f;
    float _maxLongitudinal = 0.0f, _maxLateral = 0.0f;
    float _longImpulse = 0.0f, _brakeImpulse = 0.0f;
    float _driveTorque = 0.0f;
    int _lastSkid = -1;
};

}  // namespace engine
