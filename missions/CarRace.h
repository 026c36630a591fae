#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine
class CarCollision;
class CarController;
class CarControls;
class CarUpgrades;
class RaceCarWayPoints;

/// The driver of one race or drag-race opponent. It follows the scene's `RaceCarWayPoints` point
/// to point, eases the throttle in, brakes for the bends ahead, walls and skids, backs away from
/// obstacles, rights a rolled car and stops after the finish. It drives only through the car's
/// input record (and, in help mode, forces on the car's body): the car's transform is never set.
///
/// Throttle, brake and gear are written only for a car with automatic reverse (braking at a
/// standstill reverses it); the run controller gives every opponent automatic reverse when it adds
/// the driver. Speeds compared here are the car's speedometer km/h (`CarController::veloKmh`).
class CarRace : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarRace>& type);

    /// Race start: full throttle on the car's input record; tries again every second until the
    /// record is known.
    void SetPrepared();
    /// The car has crossed the finish for the last time: it brakes to a stop in neutral.
    void SetFinished() { _finished = true; }
    /// Help mode: side force and turning torque on the body, no bend or skid braking.
    void SetHelp() { _ayuda = true; }
    /// Seconds between two bend-braking checks in a drag race.
    void SetStopFactor(float seconds) { _stopFactor = seconds; }
    /// The car's catch-up factor (1 = none); reaches power, torque, final drive and grip through
    /// the car's upgrade component while its catch-up is switched on.
    void SetRubberBandingValue(float value);

    // What the driver is doing (the race screens, the tools and the tests read these).
    bool Initiated() const { return _initiated; }
    bool Active() const { return _active; }
    bool Finished() const { return _finished; }
    bool Help() const { return _ayuda; }
    bool IsDragRace() const { return isDragRace; }
    bool GoingBack() const { return _goBack; }
    float StopFactor() const { return _stopFactor; }
    /// Index of the point driven to; -1 before the set-up.
    int WaypointIndex() const { return _waypointIndex; }
    /// The point driven to and the one after it; null before the set-up.
    engine::Transform* Waypoint() const { return _waypoint.Get(); }
    engine::Transform* NextWaypoint() const { return _nextWaypoint.Get(); }
    /// Degrees between the way into the current point and the way out of it (180 on a straight).
    float WaypointAngle() const { return _waypointAngle; }
    /// Seconds since the route last wrapped to point 0.
    float TimeLap() const { return _timeLap; }
    float BackTimer() const { return _backtimer; }
    /// The last computed pedals and steering magnitude.
    float ThrottleValue() const { return _throttle; }
    float BrakeValue() const { return _brake; }
    float SteerValue() const { return _steer; }

    // The rules of the driver, as pure functions (the driver and its tests share them).
    static constexpr float MaxAngleFactor = 0.35f;  ///< bend sharpness threshold
    static constexpr float MaxVelFactor = 0.35f;    ///< speed threshold as a share of 300 km/h
    static constexpr float MaxSlipFactor = 3.0f;    ///< front skid threshold
    static constexpr float kAdvanceDistance = 10.0f;  ///< a point nearer than this is passed
    static constexpr float kCarAheadSteer = -0.1f;    ///< steer past a car ahead on its left
    /// Angle in degrees at `current` between the way back to `from` and the way on to `next`.
    static float WaypointAngleAt(const engine::Vector3& from, const engine::Vector3& current, const engine::Vector3& next);
    /// Whether a bend of `waypointAngle` degrees asks to brake at `speedKmh`.
    static bool BendBraking(float waypointAngle, float speedKmh);

    // The corner rule: the bend rule above brakes at a square corner only above 105 km/h, and only
    // once the corner is the point driven to, too late and too fast for the city's crossings. So
    // the driver also looks along the route for the bends to come and brakes when it could no
    // longer slow to a bend's speed by the time it reaches it.
    static constexpr float kSquareCornerKmh = 40.0f;     ///< a 90-degree bend is taken at this speed
    static constexpr float kCornerDeceleration = 6.0f;   ///< m/s2 the corner rule counts on when braking
    static constexpr float kCornerLookAhead = 200.0f;    ///< metres of route searched for bends
    static constexpr int kBendsAhead = 12;               ///< route points searched for bends, at most
    /// The speed a bend of `waypointAngle` degrees is taken at (speedometer km/h): the square
    /// corner's for 90 degrees, lower for sharper bends, higher for gentler ones, no limit (a very
    /// large number) within 9 degrees of a straight.
    static float BendSpeedKmh(float waypointAngle);
    /// Whether a car at `speedKmh` must brake now to take a bend of `bendKmh` that lies `distance`
    /// metres on, braking at `kCornerDeceleration`; `kmhPerMetrePerSecond` is the speedometer's
    /// scale (`CarController::VeloToVeloKHM`).
    static bool CornerBraking(float speedKmh, float bendKmh, float distance, float kmhPerMetrePerSecond);
    /// The signed steering target toward `point` (positive to the right), |target| <= 1.
    static float SteerTarget(const engine::Vector3& position, const engine::Vector3& forward, const engine::Vector3& right,
                             const engine::Vector3& point);
    /// One easing step of the steering input toward `target`.
    static float EaseSteer(float steer, float target, float dt);
    /// One easing step of the throttle: toward 0 while the rear slides (|slip| > 1), else toward 1.
    static float EaseThrottle(float throttle, float rearSlip, float dt);
    /// Whether backing ends: the second after the obstacle has run out (`backTimer` 0) and the car
    /// no longer reverses, stopped (`speedKmh`, whichever way, below 5) or driving forwards
    /// (`forwardKmh` 5 or more).
    static bool BackingOver(float backTimer, float speedKmh, float forwardKmh);
    /// True when the car lies on its side or roof, from its up direction.
    static bool IsRolledOver(const engine::Vector3& up);
    /// Whether the help mode's side force is applied: its direction is far (> 0.5) from the way the
    /// car moves and the rear slip and the steering agree in sign.
    static bool HelpForceApplies(const engine::Vector3& force, const engine::Vector3& velocity, float rearSlip, float steer);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine SetUp();
    void NextWaypointSelect();
    /// The bends along the route from the point driven to, for the corner rule.
    void FindBendsAhead();
    /// Whether any bend ahead asks to brake at `speedKmh` (the corner rule).
    bool CornerAhead(float speedKmh) const;
    void Drive(float dt);
    void Forward(float dt);
    void Back(float dt);
    void Throttle(float dt);
    void Steering(float dt);
    void WriteControls();
    /// A non-trigger obstacle of `_layerCollidable` straight ahead within `_distCarDetection`.
    bool ObstacleAhead() const;
    /// A wall (not a car) ahead along the flattened forward within the speed's reach.
    bool WallAhead() const;
    /// A car ahead within `_distCarDetection`, on every layer.
    bool CarAhead() const;
    /// The car's forward speed (0 when it moves backwards), speedometer km/h.
    float SpeedKmh() const;
    /// How fast the car moves, whichever way, speedometer km/h.
    float SpeedMagnitudeKmh() const;

    std::uint32_t _layerCollidable = 0xFFFFFFFFu;
    std::shared_ptr<CarControls> _controls;
    engine::Ref<CarController> _carController;
    engine::Ref<CarCollision> _carCollision;
    engine::Ref<CarUpgrades> _carupgrades;
    engine::Ref<RaceCarWayPoints> _waypoints;
    engine::Ref<engine::Transform> _waypoint, _nextWaypoint;
    float _distWaypoint = 0.0f;
    int _waypointIndex = -1;
    float _waypointAngle = 180.0f;
    bool _goBack = false;
    bool isDragRace = false;
    bool _autoReverse = false;
    float _brake = 0.0f, _steer = 0.0f, _throttle = 1.0f;
    bool _initiated = false;
    bool _active = false;
    bool _finished = false;
    bool _ayuda = false;
    float _stopFactor = 0.1f;
    float _timeLap = 0.0f;
    float _backtimer = 0.0f;
    float _slip = 0.0f;
    bool _waitForStop = false;
    float _waitForStopLeft = 0.0f;
    float _distCarDetection = 3.0f;
    struct Bend {
        float kmh;     ///< the speed it is taken at
        float offset;  ///< metres along the route from the point driven to
    };
    std::array<Bend, kBendsAhead> _bends{};
    int _bendCount = 0;
};
