/*
 * Steers the arrow over the player's car towards the mission objective. The end of the count-down
 * calls Initiate, which finds the car, starts a routine and shows the arrow. The routine picks the
 * best of eight compass points once a second, and LateUpdate turns the arrow each frame towards
 * that point, or towards the objective itself when it is near. The two halves share the direction
 * index, so the order of the compass points must be the same for both.
 */
#include "missions/LookCheckpoint.h"

#include <algorithm>
#include <cmath>

#include "city/CardinalPoints.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "missions/IMissionGame.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"

namespace {
// The angle in degrees (0..180) between two vectors; 0 when either is too short to have one.
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    // A vector of almost no length has no direction, and dividing by it would give infinity or
    // NaN.
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1 or -1, where acos returns NaN; the clamp prevents
    // that.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

// Heading around the vertical axis, ignoring height: 0 degrees along +z and 90 along +x.
float YawOf(const engine::Vector3& v) { return glm::degrees(std::atan2(v.x, v.z)); }

// The position in this array is the meaning of the direction index: 0 is north, 4 north-east, 7
// south-west.
std::array<engine::Vector3, 8> CompassPoints(const CardinalPoints& c) {
    return {c.GetNorth(), c.GetEast(), c.GetSouth(), c.GetWest(), c.GetNorthEast(), c.GetNorthWest(), c.GetSouthEast(),
            c.GetSouthWest()};
}
}  // namespace

void LookCheckpoint::Reflect(engine::TypeBuilder<LookCheckpoint>& type) {
    type.Field("arrowRotAndPos", &LookCheckpoint::arrowRotAndPos)
        .Field("speed", &LookCheckpoint::speed)
        .Field("height", &LookCheckpoint::height)
        .Method("Initiate", &LookCheckpoint::Initiate)
        .Method("DeactiveArrow", &LookCheckpoint::DeactiveArrow);
}

int LookCheckpoint::BestCompassPoint(const std::array<engine::Vector3, 8>& points, const engine::Vector3& car,
                                     const engine::Vector3& objective) {
    int best = 0;
    // Larger than any angle AngleBetween can return, so the first point is always taken. The
    // strict comparison keeps the earlier point on a tie: with the car exactly on the objective
    // all angles are 0 and the result is 0.
    float bestAngle = 1000.0f;
    for (int i = 0; i < 8; ++i) {
        const float a = AngleBetween(points[static_cast<std::size_t>(i)] - car, objective - car);
        if (a < bestAngle) {
            bestAngle = a;
            best = i;
        }
    }
    return best;
}

bool LookCheckpoint::NotUsedIn(eMission type) {
    return type == eMission::Freeride || type == eMission::Drift || type == eMission::Bills || type == eMission::Velocity ||
           type == eMission::Race || type == eMission::DragRace;
}

Mission* LookCheckpoint::RunMission() const {
    IMissionGame* game = IMissionGame::Instance();
    MissionScriptable* missions = game ? game->MissionManager() : nullptr;
    return missions ? missions->MissionInstance() : nullptr;
}

eMission LookCheckpoint::MissionType() const {
    IMissionGame* game = IMissionGame::Instance();
    MissionScriptable* missions = game ? game->MissionManager() : nullptr;
    // Without a game or a mission manager the answer is Freeride, a mode in which Initiate and
    // LateUpdate both do nothing.
    return missions ? missions->MissionInfo.MissionType : eMission::Freeride;
}

void LookCheckpoint::OnEnable() {
    // Heard in every run: the scene's arrow outlives the free ride it may start in, and each
    // count-down's run decides for itself (Initiate).
    if (!hasAddListener) hasAddListener = GameMessenger::AddListener(GameMessageType::CountDownEnds, this, &LookCheckpoint::Initiate);
}

void LookCheckpoint::OnDestroy() {
    // Removed here and not on disabling, so a disabled component still hears the count-down. The
    // flag keeps repeated enabling from registering it twice.
    if (hasAddListener) GameMessenger::RemoveListener(GameMessageType::CountDownEnds, this, &LookCheckpoint::Initiate);
    hasAddListener = false;
}

void LookCheckpoint::Initiate() {
    if (NotUsedIn(MissionType())) return;
    hasEnd = false;
    if (!arrowRotAndPos) arrowRotAndPos = gameObject()->GetComponentInChildren<ArrowRotAndPos>(true);
    active = true;
    IMissionGame* game = IMissionGame::Instance();
    engine::GameObject* car = game ? game->CarGameObject() : nullptr;
    _car = car ? car->transform() : nullptr;
    // Over the car first: the compass follows this object, and its points are read at once.
    PlaceOverCar();
    if (CardinalPoints* compass = CardinalPoints::Instance()) compass->GetCarPosition(transform());
    if (_car) {
        // A loop left from the previous run is stopped first, otherwise two would choose
        // directions side by side.
        if (_routine.IsRunning()) StopRoutine(_routine);
        _routine = StartRoutine(DirectionRoutine());
    }
    initialization_complete = true;
    // Switched on already turned the right way: its first frame shows the start direction.
    if (ArrowRotAndPos* arrow = arrowRotAndPos.Get()) arrow->gameObject()->SetActive(true);
    Point();
}

// Hides just the arrow and ends the loop. The listener stays registered, so the next count-down
// can start it all again.
void LookCheckpoint::DeactiveArrow() {
    active = false;
    if (_routine.IsRunning()) StopRoutine(_routine);
    if (ArrowRotAndPos* arrow = arrowRotAndPos.Get()) arrow->gameObject()->SetActive(false);
}

void LookCheckpoint::ChooseDirection() {
    const CardinalPoints* compass = CardinalPoints::Instance();
    Mission* mission = RunMission();
    engine::Transform* car = _car.Get();
    // If something is missing, the last chosen direction stays in force.
    if (!compass || !mission || !car) return;
    direction = BestCompassPoint(CompassPoints(*compass), car->position(), mission->GetObjetivePosition());
}

engine::Routine LookCheckpoint::DirectionRoutine() {
    for (;;) {
        Mission* mission = RunMission();
        // Ends the loop with the mission; the index keeps its last value.
        if (!mission || mission->Finished()) co_return;
        ChooseDirection();
        co_await engine::WaitForSeconds(1.0f);
    }
}

engine::Vector3 LookCheckpoint::Target() const {
    const CardinalPoints* compass = CardinalPoints::Instance();
    Mission* mission = RunMission();
    engine::Transform* objective = mission ? mission->GetObjetiveTransform() : nullptr;
    // A mission without an objective transform leads to the parking place, if the compass has one.
    if (compass && compass->parkTransform() && !objective) return compass->parkTransform()->position();
    // Without an objective transform the compass point leads, rather than nothing.
    if (objective && glm::distance(transform()->position(), objective->position()) < kNearObjective)
        return mission->GetObjetivePosition();
    // Beyond the near distance the chosen compass point leads, not the objective.
    return vDirection;
}

void LookCheckpoint::PlaceOverCar() {
    engine::Transform* car = _car.Get();
    if (!car) return;
    // Over the car, turned with it: the arrow's own turn is then relative to the car.
    transform()->SetPositionAndRotation(car->position() + engine::Vector3(0.0f, height, 0.0f),
                                        engine::Quat::Euler(0.0f, YawOf(car->forward()), 0.0f));
}

void LookCheckpoint::Point() {
    engine::Transform* car = _car.Get();
    if (!car) return;
    // Comes first because the vector to the target is measured from this object's position.
    PlaceOverCar();
    if (const CardinalPoints* compass = CardinalPoints::Instance())
        vDirection = CompassPoints(*compass)[static_cast<std::size_t>(direction)];
    // Just the heading of this vector is used. With the target at 90 degrees and the car facing
    // 30, the arrow is turned by 60 relative to the car.
    const engine::Vector3 toTarget = Target() - transform()->position();
    if (ArrowRotAndPos* arrow = arrowRotAndPos.Get())
        arrow->RotateArrow(engine::Quat::Euler(0.0f, YawOf(toTarget) - YawOf(car->forward()), 0.0f));
}

void LookCheckpoint::LateUpdate() {
    const eMission type = MissionType();
    if (type == eMission::Freeride || type == eMission::Race) return;
    if (hasEnd && initialization_complete) {
        // Clearing the flag makes this branch run once; later frames stop at the test below until
        // Initiate sets it again.
        initialization_complete = false;
        DeactiveArrow();
        return;
    }
    if (!active || !initialization_complete) return;
    Point();
}
