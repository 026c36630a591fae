#pragma once
#include <vector>

#include "engine/vehicle/Clutch.h"

namespace engine {

class Wheel;

/// Engine, clutch and gearbox of a car, driving its powered wheels through an open differential.
///
/// Gear indices: 0 is reverse, 1 neutral, 2 and up the forward gears (the last is the top gear).
/// A ratio above 0 is a forward gear. Shifts are timed: the clutch opens for `shiftTime` and
/// requests while a shift is under way, for a gear outside the list, or while `canShift` is false
/// are ignored. The torque curve is built from the maximum power and the maximum torque.
class Drivetrain {
public:
    // Gearbox.
    std::vector<float> gearRatios{-3.3f, 0.0f, 3.4f, 2.0f, 1.4f, 1.08f, 0.88f};
    /// Current gear index. The car logic may also write it directly (an immediate change without
    /// the timed shift); an index outside the list is pulled back to neutral at the next step.
    int gear = 1;
    float finalDriveRatio = 4.0f;
    float shiftTime = 0.3f;              ///< s the clutch stays open during a shift
    bool automatic = true;               ///< shift up and down by itself between the forward gears
    float shiftUpRPM = 6200.0f;
    float shiftDownRPM = 3000.0f;
    /// False blocks every gear change and keeps the automatic clutch from engaging from rest.
    bool canShift = true;
    /// Set by the car logic when it changes gear itself; the package only keeps it.
    bool shiftTriggered = false;

    // Engine.
    float maxPower = 85.0f;       ///< kW
    float maxPowerRPM = 6000.0f;
    float maxTorque = 160.0f;     ///< N m
    float maxTorqueRPM = 4000.0f;
    float minRPM = 800.0f;        ///< idle
    float maxRPM = 6500.0f;       ///< the rev limiter cuts fuel here
    float revLimiterDrop = 400.0f;///< rpm the engine must fall before fuel comes back
    float engineInertia = 0.15f;  ///< kg m^2
    bool electricEngine = false;  ///< no idle throttle: full torque from standstill, nothing at rest

    Clutch clutch;
    bool autoClutch = true;       ///< the clutch follows engine speed (a car that cannot stall)

    /// Input, 0..1, written every physics step.
    float throttle = 0.0f;

    // Gear indices by name.
    static constexpr int firstReverse = 0;
    static constexpr int neutral = 1;
    static constexpr int first = 2;
    int topGear() const { return static_cast<int>(gearRatios.size()) - 1; }

    /// Starts a timed shift to `gear`; false (and nothing happens) when the request is ignored.
    bool shift(int gear);
    bool changingGear() const { return _shiftTimer > 0.0f; }
    /// Ratio of the current gear (without the final drive).
    float ratio() const;

    float rpm() const { return _engineOmega * 9.5492966f; }
    /// Full-throttle engine torque at `rpm`, N m.
    float torqueAt(float rpm) const;
    /// Throttle that holds the engine at idle against its own friction (0 for electric engines).
    float idleThrottle() const;
    bool revLimiterTriggered() const { return _limiterTriggered; }
    /// True for the one step in which the limiter let fuel back in.
    bool revLimiterReleased() const { return _limiterReleased; }
    /// Mean rim speed of the powered wheels, m/s (negative rolling backwards).
    float wheelTireVelocity() const;
    /// True when some powered wheel touches the ground.
    bool onGround() const;
    /// Engine rpm the powered wheels' ground speed gives in the current gear (0 in the air).
    float roadRpm() const;
    const std::vector<Wheel*>& poweredWheels() const { return _powered; }
    void setPoweredWheels(std::vector<Wheel*> wheels) { _powered = std::move(wheels); }
    /// Sets the engine speed (start-up, a reset).
    void setRPM(float rpm);

private:
    friend class CarDynamics;

    void beginStep(float dt);  // shift timer, clutch, fuel, engine torque
    void endStep(float dt);    // limiter flags, automatic shifting
    float frictionTorque(float rpm) const;
    /// Engine-to-wheel ratio, 0 when nothing is connected (neutral, shifting, open clutch).
    float connectedRatio() const;

    std::vector<Wheel*> _powered;
    float _engineOmega = 83.8f;  // rad/s, about idle
    float _shiftTimer = 0.0f;
    bool _limiterTriggered = false;
    bool _limiterReleased = false;
    float _clutchImpulse = 0.0f;  // solver scratch
};

}  // namespace engine
