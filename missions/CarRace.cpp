/*
 * Drives an opponent car by writing its input record each frame. A routine started in Awake waits
 * for the mission and the route, then takes the car's components and selects point 0; until it is
 * done Update does nothing. After that Update advances along the route and either stops a finished
 * car or goes through Drive, which runs Forward or, after a blocked stop, Back. Both work out
 * pedals in _throttle and _brake, and WriteControls copies them to the record. The decisions sit
 * in static functions without state, while the probes only query the physics world.
 */
#include "missions/CarRace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/MissionTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "missions/IMissionGame.h"
#include "missions/MissionScriptable.h"
#include "missions/RaceCarWayPoints.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarUpgrades.h"

namespace {

constexpr float kCastRadius = 1.0f;
constexpr float kCastHeight = 1.25f;      // obstacle and wall probes start this far above the car
constexpr float kCarCastHeight = 1.0f;    // the car-ahead probe
constexpr float kSlowKmh = 5.0f;          // below this a blocked car backs away, and backing may end
constexpr float kStoppedKmh = 2.0f;       // a finished car brakes down to this
constexpr float kFullScaleKmh = 300.0f;   // the speed share of the bend rule
constexpr float kWallReachPerKmh = 0.2f;  // the wall probe reaches this many metres per km/h
constexpr float kBackSeconds = 1.0f;      // backing goes on this long after the obstacle is gone
constexpr float kSteerEaseRate = 15.0f;
constexpr float kRearSlipCut = 1.0f;      // rear slip above which the throttle eases off
constexpr float kHelpSideForce = 10.0f;
constexpr float kHelpTorque = 0.1f;
constexpr float kHelpLookAhead = 5.0f;
constexpr float kHelpDirectionGap = 0.5f;

float AngleDegrees(const engine::Vector3& a, const engine::Vector3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= 1e-6f || lb <= 1e-6f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would give NaN, hence the clamp.
    const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

engine::Vector3 Unit(const engine::Vector3& v) {
    const float l = glm::length(v);
    // Too short a vector gives zero rather than a division by almost nothing; callers compare with
    // zero to detect a missing direction.
    return l > 1e-6f ? v / l : engine::Vector3(0.0f);
}

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

void CarRace::Reflect(engine::TypeBuilder<CarRace>& type) {
    type.Field("_stopFactor", &CarRace::_stopFactor).Field("_ayuda", &CarRace::_ayuda);
}

// ---------------------------------------------------------------------------------------------
// The rules

float CarRace::WaypointAngleAt(const engine::Vector3& from, const engine::Vector3& current, const engine::Vector3& next) {
    const engine::Vector3 in = Unit(from - current), out = Unit(next - current);
    if (in == engine::Vector3(0.0f) || out == engine::Vector3(0.0f)) return 180.0f;  // no bend to measure
    return AngleDegrees(in, out);
}

// Sharpness u runs from 0 on a straight through 0.5 at a square corner to 1 for a turn-about. The
// first pair needs an angle under 117 degrees and more than 105 km/h, the second an angle under 54
// degrees and more than 52.5 km/h. So 90 degrees brakes at 120 km/h but not at 100, and 45 degrees
// already brakes at 60.
bool CarRace::BendBraking(float waypointAngle, float speedKmh) {
    const float r = std::clamp(speedKmh / kFullScaleKmh, 0.0f, 1.0f);
    const float u = 1.0f - waypointAngle / 180.0f;
    return (u > MaxAngleFactor && r > MaxVelFactor) || (u > 2.0f * MaxAngleFactor && r > 0.5f * MaxVelFactor);
}

float CarRace::BendSpeedKmh(float waypointAngle) {
    constexpr float kStraightBend = 0.05f;  // u of a bend taken flat out (within 9 degrees of straight)
    const float u = 1.0f - std::clamp(waypointAngle, 0.0f, 180.0f) / 180.0f;
    if (u <= kStraightBend) return std::numeric_limits<float>::max();
    // The speed falls as sharpness grows: 135 degrees has u = 0.25 and gives 80 km/h, 90 degrees
    // gives 40 and a full turn-about 20. The return above also keeps u away from zero here.
    return kSquareCornerKmh * 0.5f / u;
}

// For a 40 km/h bend 20 m away and a scale of 3.6, reach is 2 * 6 * 20 * 12.96 = 3110, so braking
// starts above the root of 1600 + 3110, about 69 km/h. A distance of zero or less leaves no reach,
// and any speed above the bend's brakes.
bool CarRace::CornerBraking(float speedKmh, float bendKmh, float distance, float kmhPerMetrePerSecond) {
    if (speedKmh <= bendKmh) return false;
    // v^2 = v_bend^2 + 2 a d on the speedometer's scale: the speed the car can still shed in `distance`.
    const float reach = 2.0f * kCornerDeceleration * std::max(distance, 0.0f) * kmhPerMetrePerSecond * kmhPerMetrePerSecond;
    return speedKmh * speedKmh > bendKmh * bendKmh + reach;
}

float CarRace::SteerTarget(const engine::Vector3& position, const engine::Vector3& forward, const engine::Vector3& right,
                           const engine::Vector3& point) {
    // A point 45 degrees off asks for half lock, and 90 degrees or more for full lock.
    const float magnitude = std::min(AngleDegrees(forward, point - position) / 90.0f, 1.0f);
    // The side is found by asking which of two spots, one unit right or left of the car, is nearer
    // the point. A tie counts as left, so a point straight behind gives full left lock.
    const bool toRight = glm::distance(point, position + right) < glm::distance(point, position - right);
    return toRight ? magnitude : -magnitude;
}

float CarRace::EaseSteer(float steer, float target, float dt) {
    // At 0.02 s a frame this closes 30% of the gap; from 1/15 s upward it reaches the target in
    // one step and the clamp prevents overshoot.
    return steer + (target - steer) * std::clamp(dt * kSteerEaseRate, 0.0f, 1.0f);
}

float CarRace::EaseThrottle(float throttle, float rearSlip, float dt) {
    const float target = std::abs(rearSlip) > kRearSlipCut ? 0.0f : 1.0f;
    // Much slower than the steering: at 0.02 s a frame only 2% of the gap closes, so from 0 the
    // throttle is at roughly 0.63 after a second.
    return throttle + (target - throttle) * std::min(dt, 1.0f);
}

bool CarRace::BackingOver(float backTimer, float speedKmh, float forwardKmh) {
    // Forwards too: a knock can carry a backing car through its stop sideways, never below 5 km/h
    // in all, and it would then drive on at full throttle, unsteered, away from its route.
    return backTimer <= 0.0f && (speedKmh < kSlowKmh || forwardKmh >= kSlowKmh);
}

// Compares the up direction's world components, so a lean of more than 45 degrees along x or z
// counts: (0.8, 0.6, 0) is rolled over, (0.6, 0.8, 0) is not. On its roof y is negative and the
// test holds too.
bool CarRace::IsRolledOver(const engine::Vector3& up) { return std::abs(up.x) > up.y || up.y < std::abs(up.z); }

bool CarRace::HelpForceApplies(const engine::Vector3& force, const engine::Vector3& velocity, float rearSlip, float steer) {
    if (Sign(rearSlip) != Sign(steer) || Sign(steer) == 0.0f) return false;
    // Two unit vectors 0.5 apart differ by about 29 degrees. A car at rest has a zero direction,
    // which lies 1 away from any real force and so passes.
    return glm::distance(Unit(force), Unit(velocity)) > kHelpDirectionGap;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void CarRace::Awake() {
    IMissionGame* game = IMissionGame::Instance();
    const MissionScriptable* missions = game ? game->MissionManager() : nullptr;
    isDragRace = missions && missions->MissionInfo.MissionType == eMission::DragRace;
    StartRoutine(SetUp());
}

engine::Routine CarRace::SetUp() {
    // The mission is created before the cars, but a driver may also be added to a car early.
    for (;;) {
        // Asked again on every pass, because the game or its mission manager may appear only after
        // this routine started.
        IMissionGame* game = IMissionGame::Instance();
        MissionScriptable* missions = game ? game->MissionManager() : nullptr;
        if (missions && missions->MissionInstance()) break;
        co_await engine::NextFrame();
    }
    _carController = GetComponent<CarController>();
    _carCollision = GetComponent<CarCollision>();
    _carupgrades = GetComponent<CarUpgrades>();
    while ((_waypoints = engine::GameObject::FindObjectOfType<RaceCarWayPoints>()).Get() == nullptr)
        co_await engine::NextFrame();

    // NextWaypointSelect increments before it reads, so -1 makes the first selection point 0.
    _waypointIndex = -1;
    NextWaypointSelect();

    CarController* car = _carController.Get();
    if (!_controls && car) {
        _controls = car->Controls();
        // Copied once: WriteControls goes by this value, so a change made on the car after the
        // set-up is not seen by the driver.
        _autoReverse = car->AutoReverse();
        if (_controls) _controls->throttleInput = 0.0f;
    }
    // No frame is awaited from here to the end, so the probe length and the layers below are in
    // place before Update first drives.
    _initiated = true;
    float depth = 0.0f;
    if (CarCollision* collision = _carCollision.Get())
        if (engine::BoxCollider* box = collision->GetCollider()) depth = box->size().z;
    if (depth <= 0.0f)
        if (auto* box = GetComponent<engine::BoxCollider>()) depth = box->size().z;
    // Half the box reaches from the car's centre to its nose, plus one metre of clearance: a box 4
    // m long gives 3 m. With no box the probe is 1 m.
    _distCarDetection = depth * 0.5f + 1.0f;
    if (car) _layerCollidable = car->LayerCollidable();
}

void CarRace::SetPrepared() {
    if (_controls) {
        // Until the car can shift, Update writes only steering and gear, so this throttle stays on
        // the record through the wait.
        _controls->throttleInput = 1.0f;
        return;
    }
    Invoke([this] { SetPrepared(); }, 1.0f, "SetPrepared");
}

void CarRace::SetRubberBandingValue(float value) {
    CarUpgrades* upgrades = _carupgrades.Get();
    if (!upgrades) upgrades = GetComponent<CarUpgrades>();  // asked before the set-up found it
    if (upgrades) upgrades->SetRubberBandingValue(value);
}

void CarRace::NextWaypointSelect() {
    const RaceCarWayPoints* route = _waypoints.Get();
    if (!route || route->GetWaypointCount() == 0) {
        _waypoint = nullptr;
        _nextWaypoint = nullptr;
        return;
    }
    const engine::Transform* self = transform();
    // Must be read before the index moves on, while _waypoint is still the point being left. For
    // points 0 and 1 the way in is taken from a spot just behind the car instead.
    const engine::Vector3 from = _waypointIndex <= 0 || !_waypoint ? self->position() - self->forward() : _waypoint->position();
    ++_waypointIndex;
    // Past the last point the route starts over and the lap clock with it: with three points, 2 is
    // followed by 0.
    if (_waypointIndex >= route->GetWaypointCount()) {
        _waypointIndex = 0;
        _timeLap = 0.0f;
    }
    _waypoint = route->GetWaypoint(_waypointIndex);
    _nextWaypoint = route->GetWaypoint(_waypointIndex + 1);
    // With no next point there is no bend to measure and the previous angle stays in force.
    if (_waypoint && _nextWaypoint)
        _waypointAngle = WaypointAngleAt(from, _waypoint->position(), _nextWaypoint->position());
    FindBendsAhead();
}

void CarRace::FindBendsAhead() {
    _bendCount = 0;
    const RaceCarWayPoints* route = _waypoints.Get();
    if (!route || !_waypoint) return;
    // The first entry is the point driven to, so its offset is 0; later offsets add up the route's
    // segments from there.
    _bends[_bendCount++] = {BendSpeedKmh(_waypointAngle), 0.0f};
    const int count = route->GetWaypointCount();
    engine::Vector3 previous = _waypoint->position();
    float offset = 0.0f;
    // Indices wrap, so near the end of a lap the first bends of the next one are already listed.
    // On a long route with points 60 m apart the offsets are 60, 120 and 180; 240 is over the
    // look-ahead and ends the search with four bends.
    for (int k = 1; k < std::min(count, kBendsAhead); ++k) {
        const engine::Transform* point = route->GetWaypoint((_waypointIndex + k) % count);
        const engine::Transform* after = route->GetWaypoint((_waypointIndex + k + 1) % count);
        if (!point || !after) break;
        offset += glm::distance(previous, point->position());
        if (offset > kCornerLookAhead) break;
        // Already known to be non-null: for k = 1 it is the current point, afterwards the point
        // accepted in the previous pass.
        const engine::Vector3 before = route->GetWaypoint((_waypointIndex + k - 1) % count)->position();
        _bends[_bendCount++] = {BendSpeedKmh(WaypointAngleAt(before, point->position(), after->position())), offset};
        previous = point->position();
    }
}

bool CarRace::CornerAhead(float speedKmh) const {
    const CarController* car = _carController.Get();
    if (!car) return false;
    // Every listed bend is tried, since a sharp one farther on can demand braking before a gentle
    // nearer one does.
    for (int k = 0; k < _bendCount; ++k) {
        // A bend is behind the car once it is within the advance of the bend's point.
        const float distance = _distWaypoint + _bends[k].offset - kAdvanceDistance;
        if (CornerBraking(speedKmh, _bends[k].kmh, distance, car->VeloToVeloKHM())) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Each frame

float CarRace::SpeedKmh() const {
    const CarController* car = _carController.Get();
    return car ? car->veloKmh : 0.0f;
}

float CarRace::SpeedMagnitudeKmh() const {
    // The controller's speed reads 0 while the car moves backwards; backing needs how fast it moves.
    const CarController* car = _carController.Get();
    const engine::Rigidbody* body = car ? car->CarRigidbody() : nullptr;
    if (!body) return std::abs(SpeedKmh());
    return glm::length(body->velocity()) * car->VeloToVeloKHM();
}

void CarRace::Update() {
    if (!_initiated || !_controls) return;
    CarController* car = _carController.Get();
    if (!car) return;
    const float dt = engine::Time::deltaTime();

    // Holds the car in neutral with straight wheels until it may shift. The flag is polled at the
    // end, so driving begins on the frame after it turns true.
    if (!_active || !_waypoint) {
        _controls->steerInput = 0.0f;
        _controls->gearInput = "N";
        _active = car->GetCanShift();
        return;
    }

    _distWaypoint = glm::distance(transform()->position(), _waypoint->position());
    if (_distWaypoint < kAdvanceDistance) NextWaypointSelect();
    // The selection above clears the point when the route is gone or empty, and the driving below
    // dereferences it.
    if (!_waypoint) return;

    // Writes the record directly rather than through WriteControls, so a car without automatic
    // reverse stops as well.
    if (_finished) {
        _controls->steerInput = 0.0f;
        _controls->throttleInput = 0.0f;
        // Forward speed only: braking a car that rolls back would, in automatic, reverse it.
        _controls->brakeInput = static_cast<int>(SpeedKmh()) >= static_cast<int>(kStoppedKmh) ? 1.0f : 0.0f;
        _controls->gearInput = "N";
        _active = car->GetCanShift();
    } else {
        Drive(dt);
        _timeLap += dt;
    }

    if (IsRolledOver(transform()->up())) car->AutoRotate();
}

void CarRace::Drive(float dt) {
    // A drag race stays with Forward even after Forward has raised the flag.
    if (_goBack && !isDragRace)
        Back(dt);
    else
        Forward(dt);
}

void CarRace::Forward(float dt) {
    // Both conditions are needed: an obstacle met at speed is left to the wall braking in
    // Throttle, and only a nearly stopped car backs away. The pedals keep their last values for
    // this frame.
    if (ObstacleAhead() && SpeedMagnitudeKmh() < kSlowKmh) {
        _goBack = true;
        return;
    }
    Throttle(dt);
    if (!isDragRace) Steering(dt);
}

void CarRace::Back(float dt) {
    _backtimer = std::max(_backtimer - dt, 0.0f);
    // While the timer runs, the brake pedal is what moves the car backwards, through automatic
    // reverse. Once it has run out, full throttle stops the backward roll.
    if (_backtimer > 0.0f) {
        _throttle = 0.0f;
        _brake = 1.0f;
    } else {
        _throttle = 1.0f;
        _brake = 0.0f;
    }
    // Rearmed on each frame that still sees the obstacle, so the countdown starts only when the
    // way is clear. It must precede the check below, or a car entering with the timer at 0 and
    // almost no speed would leave at once.
    if (ObstacleAhead()) _backtimer = kBackSeconds;
    if (BackingOver(_backtimer, SpeedMagnitudeKmh(), SpeedKmh())) _goBack = false;
    _controls->steerInput = 0.0f;
    WriteControls();
}

void CarRace::Throttle(float dt) {
    CarController* car = _carController.Get();
    const bool wall = WallAhead();
    const float speed = SpeedKmh();
    bool brake = false;
    if (!_ayuda) {
        bool bend = false;
        if (isDragRace) {
            // No corner rule: a strip is straight, and its route's only bend is the turn-about of
            // the wrap back to the start, beyond the finish.
            if (_waitForStop) {
                _waitForStopLeft -= dt;
                if (_waitForStopLeft <= 0.0f) _waitForStop = false;
            } else {
                bend = BendBraking(_waypointAngle, speed);
                _waitForStop = true;
                _waitForStopLeft = _stopFactor;
            }
        } else {
            bend = BendBraking(_waypointAngle, speed) || CornerAhead(speed);
        }
        _slip = car->GetFrontLateralSlip();
        brake = _slip > MaxSlipFactor || wall || bend;
    } else {
        _slip = car->GetLateralSlip();
        if (engine::Rigidbody* body = car->CarRigidbody()) {
            const engine::Transform* self = transform();
            // This is the steering of the previous frame, because Forward calls Throttle before
            // Steering.
            const float steer = _controls->steerInput;
            // Multiplying by mass makes the push the same for light and heavy cars: slip 2 and
            // steer 0.5 give 2 * 10 * 0.5 = 10 per unit of mass, to the steered side.
            const engine::Vector3 force = self->right() * std::abs(_slip) * kHelpSideForce * steer * body->mass();
            if (HelpForceApplies(force, body->velocity(), _slip, steer)) body->AddForce(force);
            // Measured from a spot 5 m ahead of the car, so a distant point turns the body harder:
            // 50 m and steer 0.2 give a torque of 1 per unit of mass. Straight wheels give none.
            const float reach = glm::distance(self->position() + self->forward() * kHelpLookAhead, _waypoint->position());
            body->AddTorque(self->up() * reach * steer * body->mass() * kHelpTorque);
        }
        brake = wall;
    }
    if (brake) {
        // Braking drops the throttle to 0 at once, and afterwards it builds up again only through
        // the slow easing below.
        _throttle = 0.0f;
        _brake = 1.0f;
    } else {
        _brake = 0.0f;
        _throttle = EaseThrottle(_throttle, car->GetLateralSlip(), dt);
    }
    WriteControls();
}

void CarRace::Steering(float dt) {
    const engine::Transform* self = transform();
    float target = 0.0f;
    if (CarAhead()) {
        // Overrides the route while a car is in front: a constant slight turn to the left.
        target = kCarAheadSteer;
    } else {
        target = SteerTarget(self->position(), self->forward(), self->right(), _waypoint->position());
    }
    // Keeps the size of the target, not of the eased input sent to the car.
    _steer = std::abs(target);
    _controls->steerInput = EaseSteer(_controls->steerInput, target, dt);
}

void CarRace::WriteControls() {
    // Without automatic reverse the pedals and gear on the record stay as they were; steering is
    // written by the callers and is not affected.
    if (!_autoReverse) return;
    _controls->throttleInput = _throttle;
    _controls->brakeInput = _brake;
    // Stays in drive even while backing, since the brake pedal does the reversing.
    _controls->gearInput = "D";
}

// ---------------------------------------------------------------------------------------------
// Probes

bool CarRace::ObstacleAhead() const {
    const engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!physics) return false;
    const engine::Transform* self = transform();
    // With a radius of 1 m the raised sphere's underside runs 0.25 m above the car's position,
    // which keeps it off level road.
    const engine::Vector3 origin = self->position() + engine::Vector3(0.0f, kCastHeight, 0.0f);
    return physics->SphereCast(origin, kCastRadius, self->forward(), _distCarDetection, _layerCollidable).has_value();
}

bool CarRace::WallAhead() const {
    const engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    // At 100 km/h the probe reaches 20 m. A standing or reversing car reads 0 and has no wall
    // ahead.
    const float reach = SpeedKmh() * kWallReachPerKmh;
    if (!physics || reach <= 0.0f) return false;
    const engine::Transform* self = transform();
    engine::Vector3 flat = self->forward();
    // The long reach would hit the road whenever the nose dips, so the probe is levelled. A car
    // pointing straight up or down has no level direction left and reports no wall.
    flat.y = 0.0f;
    flat = Unit(flat);
    if (flat == engine::Vector3(0.0f)) return false;
    const engine::Vector3 origin = self->position() + engine::Vector3(0.0f, kCastHeight, 0.0f);
    const auto hit = physics->SphereCast(origin, kCastRadius, flat, reach, _layerCollidable);
    // Only the hit the cast returns is judged: if that is a car, the answer is no wall, whatever
    // stands behind it.
    return hit && hit->collider && !hit->collider->gameObject()->CompareTag("Car");
}

bool CarRace::CarAhead() const {
    const engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!physics) return false;
    const engine::Transform* self = transform();
    const engine::Vector3 origin = self->position() + engine::Vector3(0.0f, kCarCastHeight, 0.0f);
    const auto hit = physics->SphereCast(origin, kCastRadius, self->forward(), _distCarDetection);
    return hit && hit->collider && hit->collider->gameObject()->CompareTag("Car");
}
