#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
struct CarSetup;
template <class T> class TypeBuilder;
}  // namespace engine

/// Which wheels the engine drives.
enum class eDriveType : int { Front = 0, Rear = 1, All = 2 };

/// A car template's physics, as plain tuning values: at creation it gives its object the body's
/// collision box, a rigidbody and the vehicle package set up from these values, and hands the
/// package the wheel models ("Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR", direct children).
/// Templates cannot name the engine's physics components, so each car carries this one instead.
class CarBody : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarBody>& type);

    float _mass = 1200.0f;                            ///< kg
    engine::Vector3 _bodySize{1.7f, 0.7f, 4.2f};      ///< collision box, m
    engine::Vector3 _bodyCenter{0.0f, 0.1f, 0.0f};    ///< its centre, local
    engine::Vector3 _centerOfMass{0.0f, -0.15f, 0.1f};
    float _dragArea = 0.72f;                          ///< m^2

    // Wheels.
    float _wheelRadius = 0.31f;
    float _track = 0.75f;            ///< half the track width (wheel mount x), m
    float _frontAxleZ = 1.3f;
    float _rearAxleZ = -1.2f;
    float _wheelHolderHeight = -0.1f;
    float _suspensionTravel = 0.2f;
    float _springRate = 35000.0f;
    float _damperRate = 3800.0f;
    float _tyreFriction = 1.05f;
    float _maxSteerAngle = 35.0f;
    float _frontBrakeTorque = 1900.0f;
    float _rearBrakeTorque = 1000.0f;
    float _handbrakeTorque = 3000.0f;

    // Drivetrain.
    eDriveType _drive = eDriveType::Front;
    std::vector<float> _gearRatios{-3.3f, 0.0f, 3.4f, 2.0f, 1.4f, 1.08f, 0.88f};
    float _finalDriveRatio = 4.0f;
    float _maxPower = 85.0f;       ///< kW
    float _maxPowerRPM = 6000.0f;
    float _maxTorque = 160.0f;     ///< N m
    float _maxTorqueRPM = 4000.0f;
    float _minRPM = 800.0f;
    float _maxRPM = 6500.0f;
    float _shiftUpRPM = 6200.0f;
    float _shiftDownRPM = 3000.0f;
    float _clutchEngageRPM = 1800.0f;
    float _clutchMaxTorque = 260.0f;
    bool _electricEngine = false;

    /// The package set-up these values describe.
    engine::CarSetup Setup() const;

protected:
    void Awake() override;
};
