#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CarTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Axles;
class CarDynamics;
class Drivetrain;
class Rigidbody;
class SkidMarks;
class Transform;
class Vehicle;
class Wheel;
template <class T> class TypeBuilder;
}  // namespace engine

class CarControls;

/// Car class shown in the menus.
enum class eCarClass : int { C = 0, B = 1, A = 2, S = 3 };

/// Drives one car (the player's, a race opponent, a peer's or the show-room car) through the
/// vehicle package on the same object. Each frame it copies the car's input record, picks gears
/// and adds the arcade torques; each physics step it smooths the inputs, runs the assists (steering
/// limit, traction control, stability control, anti-lock brakes) and commands wheels and engine.
///
/// Speeds are m/s; `veloKmh` is `velo` times `veloToVeloKHM` (5.5 by default, the game's own
/// speedometer scale), and every km/h threshold compares against that scaled value.
class CarController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarController>& type);
    CarController();
    ~CarController() override;

    // Identity (template tuning).
    std::uint32_t _layerCollidable = 0xFFFFFFFFu;
    eCar _carType = eCar::carGolf;
    eCarClass _carClass = eCarClass::C;
    bool _isTruck = false;
    float _acceleration = 10.0f;
    bool _isOpponentCar = false;
    std::string _id = "0";
    std::string _carName;

    // Inputs of this frame (copied from the record, then adjusted by the gear logic).
    float steerInput = 0.0f, brakeInput = 0.0f, throttleInput = 0.0f, handbrakeInput = 0.0f;
    float clutchInput = 0.0f;
    std::string gearInput;
    bool rotateInput = false;
    bool brakeKey = false, accelKey = false;
    bool isBrakeWithManual = false;

    // Outputs of the physics step.
    float brake = 0.0f, throttle = 0.0f, steering = 0.0f, oldSteering = 0.0f, deltaSteering = 0.0f;
    float steeringVelo = 0.0f, maxSteer = 1.0f, maxThrottle = 1.0f, steerTimer = 0.0f;

    // Speed.
    float velo = 0.0f;
    float veloKmh = 0.0f;
    float veloToVeloKHM = 5.5f;

    // Smoothing.
    bool smoothInput = true;
    float throttleTime = 0.1f, throttleReleaseTime = 0.1f, maxThrottleInReverse = 1.0f;
    float brakesTime = 0.1f, brakesReleaseTime = 0.1f;
    float steerTime = 0.1f, steerReleaseTime = 0.1f, veloSteerTime = 0.05f, veloSteerReleaseTime = 0.05f;
    float steerCorrectionFactor = 0.0f;

    // Assists.
    bool steerAssistance = true;
    float SteerAssistanceMinVelocity = 20.0f;
    bool TCS = true;
    float TCSThreshold = 0.0f, TCSMinVelocity = 20.0f, externalTCSThreshold = 0.0f;
    bool TCSTriggered = false;
    bool ABS = true;
    float ABSThreshold = 0.0f, ABSMinVelocity = 20.0f;
    bool ABSTriggered = false;
    bool ESP = true;
    float ESPStrength = 2.0f, ESPMinVelocity = 35.0f;
    bool ESPTriggered = false;

    // Behaviour.
    bool _electricEngine = false;
    bool _autoReverse = false;
    bool _autoHandBrake = true;
    float _angularForceFactor = 10.0f;
    float _lateralForceFactor = 10.0f;
    float _brakeAsistanceFactor = 0.0f;
    float _strength = 10.0f;

    // State.
    bool reverse = false;
    bool _isParkReady = false;
    float _originalEngageRPM = 0.0f;
    int targetGear = 1;
    engine::Vector3 _rotation{0.0f};
    float _distance = 0.0f;
    float _over180Time = 0.0f;
    bool _inAir = false;

    // Read-only views.
    std::uint32_t LayerCollidable() const { return _layerCollidable; }
    bool IsTruck() const { return _isTruck; }
    eCar CarType() const { return _carType; }
    eCarClass CarClass() const { return _carClass; }
    float Acceleration() const { return _acceleration; }
    engine::Rigidbody* CarRigidbody() const { return _body; }
    float Velocity() const { return velo; }
    float VeloKmh() const { return veloKmh; }
    bool AutoReverse() const { return _autoReverse; }
    bool IsParkReady() const { return _isParkReady; }
    float LateralForceFactor() const { return _lateralForceFactor; }
    float VeloToVeloKHM() const { return veloToVeloKHM; }
    int TargetGear() const { return targetGear; }
    bool InAir() const { return _inAir; }
    bool IsOpponentCar() const { return _isOpponentCar; }
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    const std::string& CarName() const { return _carName; }
    void SetCarName(std::string name) { _carName = std::move(name); }
    float Strength() const { return _strength; }
    void SetStrength(float strength) { _strength = strength; }
    float AngularForceFactor() const { return _angularForceFactor; }
    void SetAngularForceFactor(float factor) { _angularForceFactor = factor; }
    const std::shared_ptr<CarControls>& Controls() const { return _controls; }
    void SetControls(std::shared_ptr<CarControls> controls) { _controls = std::move(controls); }
    float Distance() const { return _distance; }
    void SetDistance(float metres) { _distance = metres; }
    float Over180Time() const { return _over180Time; }
    void SetOver180Time(float seconds) { _over180Time = seconds; }

    /// The vehicle package this controller drives (bound at the first run); null before.
    engine::Vehicle* vehicle() const { return _vehicle; }
    /// The player's skid trails (opponents leave none); null for an opponent or before the first run.
    const engine::SkidMarks* skidMarks() const { return _skidMarks.get(); }
    /// The bound drivetrain; null before the first run.
    engine::Drivetrain* getDrivetrain() const;
    /// Stores the flag and re-applies the gearbox mode when a drivetrain is bound.
    void setIsOpponentCar(bool opponent);
    /// Re-reads the player's gearbox choice (an opponent stays automatic), so a change made while
    /// driving applies at once; does nothing before a drivetrain is bound.
    void changeAutomatic();
    /// While false the automatic clutch does not engage from rest. Binds the car first if needed.
    void SetCanShift(bool canShift);
    bool GetCanShift() const;
    /// Park-mission clutch: a low engage speed and half the clutch torque. Repeated calls with the
    /// same value change nothing, so the original clutch values are never lost.
    void setParking(bool parking);
    bool parking() const { return _parking; }
    /// Holds the car still at the end of a mission: throttle 0 and handbrake 1 in the input record.
    void setParked();
    /// Mean signed lateral slip of the rear wheels (drift); 0 without wheels.
    float GetLateralSlip() const;
    /// |mean lateral slip| of the front wheels; 0 without wheels.
    float GetFrontLateralSlip() const;
    /// Mean slip velocity of the rear wheels, m/s; 0 without wheels.
    float GetForwardSlip() const;
    /// True when the car lies on its side or roof (roll or pitch beyond 70 degrees).
    bool CanRotate() const;
    /// Torque that rights a rolled car.
    void AutoRotate();
    /// Logs the time to cover 250 m from a start (a tuning aid).
    void DebugAccelerationTime(float deltaTime);
    void DebugMaxSpeed() {}

    /// The manual shifter's immediate changes; an early upshift (below 80 % of the maximum rpm)
    /// pulses the handbrake eight times, 0.1 s apart, as a penalty.
    void upGear();
    void downGear();
    void setGear(int gear);
    /// Top speed on the speedometer scale (see CarGearbox::GetMaxSpeed); 0 before binding.
    float GetMaxSpeed() const;

    /// Binds the package's parts of the same object (called by the first run; safe to repeat).
    void BindCar();
    /// The frame's gear choice from the gear letter, gearbox mode, pedals and speed.
    void DrivetrainActions();
    /// One physics step of input smoothing, assists and commands (`dt` = the physics step).
    void PhysicsStep(float dt);

    // The pure parts of the step, exposed for the tuning tests.
    /// Throttle factor for a rear slip magnitude: 1 up to 1.5, then 2.5 - s, not below 0.5.
    static float ThrottleCutFactor(float rearSlip);
    /// Share of the turn torque for a steering value, the car's yaw rate and the yaw rate the
    /// steering asks for (rad/s, positive to the right) and the rear slip magnitude: all of it
    /// while the car turns less than asked on gripping tyres, none once it turns as much as asked
    /// or the rear slides (1), so the arcade turn helps a car into a corner but never spins it.
    static float TurnTorqueShare(float steer, float yawRate, float wantedYawRate, float rearSlip);
    /// Traction control for a slip excess e: the throttle limit and whether it counts as acting.
    struct TcsResult {
        float maxThrottle = 1.0f;
        bool triggered = false;
    };
    static TcsResult TractionLimit(float excess);
    /// One smoothing step of the steering toward `input`, never past it.
    float SmoothedSteering(float current, float input, float dt) const;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void readControls();
    void getRotation();
    void AutoHandBrake();
    void CheckInAir();
    void CheckEvents();
    void smoothThrottle(float dt);
    void smoothBrakes(float dt);
    void SteerAssistance(float dt);
    void DoTCS();
    void DoESP();
    void DoABS(float dt);
    engine::Routine SlowDownPunish();
    engine::CarDynamics* dynamics() const;

    friend class CarGearbox;

    engine::Vehicle* _vehicle = nullptr;
    engine::Rigidbody* _body = nullptr;
    std::vector<engine::Wheel*> _allWheels;
    /// Anti-lock brakes: each wheel's share of the brake command (1 = the full pedal).
    std::vector<float> _absPressure;
    static constexpr float kAbsReleaseShare = 0.5f;  ///< pressure kept per step past the release point
    static constexpr float kAbsPeakShare = 0.95f;    ///< share of the tyre's peak grip a brake may ask for
    static constexpr float kAbsApplyRate = 4.0f;     ///< pressure regained per second while rolling
    std::shared_ptr<CarControls> _controls;
    std::unique_ptr<engine::SkidMarks> _skidMarks;
    bool _bound = false;
    bool _parking = false;
    float _accelerationTime = 0.0f;
    float _distAccelerationTime = 0.0f;
    engine::Vector3 _lastPosition{0.0f};
};
