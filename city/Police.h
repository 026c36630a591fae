#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
class Vehicle;
class Wheel;
template <class T> class TypeBuilder;
}  // namespace engine

/// A police car parked in the city: while the player's car is within 90 m it chases it on its own
/// four wheels (front-wheel drive and steering, rear brakes, a simple engine and gear box of its
/// own) toward a marker it keeps moving onto the player's car; 90 m away it is back at its parking
/// place at once. It stops for no light and no car.
class Police : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Police>& type);

    /// The chase's reach, metres.
    static constexpr float kReach = 90.0f;
    /// The rear brake that holds the parked car.
    static constexpr float kParkedBrake = 8e10f;

    std::uint32_t TrafficLightsLayer = 0;
    engine::Ref<engine::Transform> _WheelFL, _WheelFR, _WheelRL, _WheelRR;
    float _RotationValue = 0.0f;
    engine::Vector3 _VehicleCenterOfMass{0.0f};
    float _SteeringSharpness = 12.0f;
    std::vector<float> _GearRatio;
    int _CurrentGear = 0;
    float _EngineTorque = 600.0f;
    float _BrakePower = 0.0f;
    float _MaxEngineRPM = 3000.0f;
    float _MinEngineRPM = 1000.0f;
    float _EngineRPM = 0.0f;
    float _InputSteer = 0.0f;
    float _InputTorque = 0.0f;
    engine::Ref<engine::Transform> _ObjetiveWayPoint;
    engine::Ref<engine::Transform> _ObjetiveStartWayPoint;
    bool _SemaphoreState = true;
    bool _CrashWithCar = false;
    engine::Ref<engine::Rigidbody> _rigidBody;
    float _carVelocity = 0.0f;
    float _carMagnitud = 0.0f;
    engine::Vector3 _initialPosition{0.0f};
    engine::Quaternion _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _mass = 0.0f;
    float _angularDrag = 0.0f;
    bool _farCar = true;
    int _updatePosition = 0;
    engine::Ref<engine::Transform> _Car;
    engine::Ref<engine::Rigidbody> _plCarRig;
    bool _reset = false;
    float _PlayerCarDistance = 100.0f;

    float EngineTorque() const { return _EngineTorque; }
    void SetEngineTorque(float torque) { _EngineTorque = torque; }
    float BrakePower() const { return _BrakePower; }
    void SetBrakePower(float torque) { _BrakePower = torque; }

    /// Back to the parking place, standing, held by the rear brakes.
    void Reset();
    /// Applies `_VehicleCenterOfMass` to the body.
    void SetCarPivot();
    /// Stops the body and centres the steering.
    void setVelocityZero();
    /// Shift up / down when the engine speed has reached the threshold.
    void CheckGearUp();
    void CheckGearDown();
    /// Kept for the scenes; does nothing.
    void setFarCar(bool far) { (void)far; }
    /// Obstacle and traffic-light sensing as the traffic cars sense; the chase does not use it.
    void RayCastChecks();
    void FowardRaycastCheck();

    /// The wheels the chase drives (the vehicle's); null without a vehicle.
    engine::Wheel* FrontLeftWheel() const;
    engine::Wheel* FrontRightWheel() const;
    engine::Wheel* RearLeftWheel() const;
    engine::Wheel* RearRightWheel() const;

    /// The chase's view of the player this frame (Update), and its physics step (FixedUpdate).
    void Chase(float dt);
    void DriveStep();

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void CrateObjectiveWaipoint();
    void DriveToWaypoint();
    void EngineAndGears();
    void UpdateWheelModels(float dt);
    engine::Vector3 AtCarHeight(const engine::Vector3& p) const;
    bool _firstEnabled = true;
    bool _noGears = false;
    engine::Ref<engine::Vehicle> _vehicle;
    engine::Ref<engine::GameObject> _ownMarker;  // the marker this car made, removed with it
};
