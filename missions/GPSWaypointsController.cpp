/*
 * Shows the player which way to turn at street corners and how far off the last entered corner is.
 * GameInitialized hooks the corners and picks the one nearest the objective as the finish.
 * Entering a corner then chooses the linked corner that best heads for the finish, turns that
 * direction into the car's own frame and shows the matching arrow. At the finish corner a table of
 * compass sides decides instead. Update refreshes the distance text and chooses again when the
 * objective moves. The handlers stay idle until set-up has found a mission instance.
 */
#include "missions/GPSWaypointsController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "city/GPSWaypoint.h"
#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "missions/IMissionGame.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"

namespace {
using eTurn = GPSWaypointsController::eTurn;

// A vector's compass side around a corner: east or west when |x| exceeds |z|, else north or south.
enum class Side { North, South, East, West };
// Height is ignored. A tie between x and z counts as north or south, and a zero vector as south.
Side SideOf(const engine::Vector3& v) {
    if (std::fabs(v.x) > std::fabs(v.z)) return v.x > 0.0f ? Side::East : Side::West;
    return v.z > 0.0f ? Side::North : Side::South;
}

// Dividing by a length near zero would give NaN or infinite parts, which would spoil the
// comparisons made with the result.
engine::Vector3 UnitOrZero(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : engine::Vector3(0.0f);
}
}  // namespace

void GPSWaypointsController::Reflect(engine::TypeBuilder<GPSWaypointsController>& type) {
    type.Field("_turnForward", &GPSWaypointsController::_turnForward)
        .Field("_turnSide", &GPSWaypointsController::_turnSide)
        .Field("_turnDiag", &GPSWaypointsController::_turnDiag)
        .Field("_imageArrow", &GPSWaypointsController::_imageArrow)
        .Field("tx_distance", &GPSWaypointsController::tx_distance)
        .Field("_holder", &GPSWaypointsController::_holder)
        .Method("deactiveGps", &GPSWaypointsController::deactiveGps)
        .Method("desactiveAllArrows", &GPSWaypointsController::desactiveAllArrows)
        .Method("setNoVisited", &GPSWaypointsController::setNoVisited);
}

// ---------------------------------------------------------------------------------------------
// The rules

eTurn GPSWaypointsController::ArrowFor(const engine::Vector3& d) {
    // Takes a direction in the car's frame, x to the right and z ahead. (0.2, 0, 0.98) gives
    // front, (0.5, 0, 0.87) the right diagonal and (0.9, 0, 0.4) a right turn. Straight behind,
    // and a zero vector, fall through to the last line and give a right turn.
    if (std::fabs(d.z) >= std::fabs(d.x)) {
        if (d.x > 0.35f) return eTurn::turnRightDiag;
        if (d.x < -0.35f) return eTurn::turnLeftDiag;
        if (d.z > 0.0f) return eTurn::trunFront;
    }
    return d.x < 0.0f ? eTurn::turnLeft : eTurn::turnRight;
}

// Rows are the side of the corner the car is on and columns the side the objective is on, in the
// order of the Side enum, which must not change without the table. A car south of the corner is
// heading north, so an objective to the east gives turnRight. The car's actual heading is not
// used.
eTurn GPSWaypointsController::FinishTurn(const engine::Vector3& corner, const engine::Vector3& car,
                                         const engine::Vector3& objective) {
    static constexpr eTurn kTable[4][4] = {
        // objective north, south, east, west
        {eTurn::trunFront, eTurn::trunFront, eTurn::turnLeft, eTurn::turnRight},   // car on the north side
        {eTurn::trunFront, eTurn::trunFront, eTurn::turnRight, eTurn::turnLeft},   // south side
        {eTurn::turnRight, eTurn::turnLeft, eTurn::trunFront, eTurn::trunFront},   // east side
        {eTurn::turnLeft, eTurn::turnRight, eTurn::trunFront, eTurn::trunFront}};  // west side
    const Side carSide = SideOf(car - corner), objectiveSide = SideOf(objective - corner);
    return kTable[static_cast<int>(carSide)][static_cast<int>(objectiveSide)];
}

engine::Vector3 GPSWaypointsController::SolveTurnDirection(const GPSWaypoint& corner, const GPSWaypoint& finish,
                                                           const engine::Transform& car, const GPSWaypoint* exclude) {
    const engine::Vector3 at = corner.transform()->position();
    // Straight line to the finish, not a path along the streets: the choice is made one corner at
    // a time.
    const engine::Vector3 f = UnitOrZero(finish.transform()->position() - at);
    engine::Vector3 best(0.0f);
    float bestGap = std::numeric_limits<float>::infinity();
    for (const auto& link : corner.getConections()) {
        const GPSWaypoint* next = link.Get();
        if (!next || next == exclude) continue;
        const engine::Vector3 p = next->transform()->position();
        // Corners level with or behind the car are no candidates. If none is left, the result is
        // the zero vector.
        if (car.InverseTransformPoint(p).z <= 0.0f) continue;
        const engine::Vector3 u = UnitOrZero(p - at);
        // Both are unit vectors, so the gap runs from 0 for the same direction to 2 for the
        // opposite one, and how far away a neighbour is plays no part. With the finish due east, a
        // neighbour to the north scores about 1.41 and one to the east 0, so east wins.
        const float gap = glm::length(f - u);
        if (gap < bestGap) {
            bestGap = gap;
            best = u;
        }
    }
    return best;
}

std::string GPSWaypointsController::DistanceText(float metres) {
    // Non-finite values must be caught before lround, which has no defined result for them. 12.6
    // is rounded to 13, and a negative distance shows as 0.
    const float shown = std::isfinite(metres) ? std::clamp(metres, 0.0f, kMaxDistance) : 0.0f;
    return Configuration::NumberToString(static_cast<int>(std::lround(shown)), 0) + " m";
}

bool GPSWaypointsController::NotUsedIn(eMission type) {
    return type == eMission::Freeride || type == eMission::Drift || type == eMission::Bills || type == eMission::Velocity ||
           type == eMission::Race;
}

// ---------------------------------------------------------------------------------------------
// Set-up

MissionScriptable* GPSWaypointsController::Missions() const {
    IMissionGame* game = IMissionGame::Instance();
    return game ? game->MissionManager() : nullptr;
}

engine::GameObject* GPSWaypointsController::Car() {
    // Looked up only while the reference is empty, so later calls reuse the same car.
    if (!vehicle)
        if (IMissionGame* game = IMissionGame::Instance()) vehicle = game->CarGameObject();
    return vehicle.Get();
}

void GPSWaypointsController::GameInitialized() {
    MissionScriptable* missions = Missions();
    const eMission type = missions ? missions->MissionInfo.MissionType : eMission::Freeride;
    // Cleared first, so that the early returns below leave Update and OnCornerEnter idle.
    _initialized = false;
    if (NotUsedIn(type)) return;
    const std::vector<GPSWaypoint*> corners = Corners();
    if (corners.empty()) return;
    // The result screen switched the panel off on its way here: the new run has it again.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Hooked once per panel and listed once: a run set up again in place neither handles an entry
    // twice nor grows the list.
    Unhook();
    // Only after Unhook, which finds the corners to release through this list.
    _waypoints.clear();
    for (GPSWaypoint* corner : corners) {
        // The callbacks hold a plain pointer to this panel, so they must be released before it
        // goes; OnDestroy does that.
        corner->Hook(
            this, [this](GPSWaypoint* c) { OnCornerEnter(c); }, [this] { desactiveAllArrows(); });
        _waypoints.emplace_back(corner);
    }
    vehicle = nullptr;
    if (IMissionGame* game = IMissionGame::Instance()) vehicle = game->CarGameObject();
    desactiveAllArrows();
    _firstShowDistance = _showDistance = false;
    cont = 0;
    _lastCorner = nullptr;
    // A corner kept from the last run would be left out as a candidate at the first corner of this
    // one.
    resultWaypoint = nullptr;
    _lastObjectiveTransform = nullptr;
    ChooseFinishCorner();
    _initialized = missions && missions->MissionInstance();
}

std::vector<GPSWaypoint*> GPSWaypointsController::Corners() {
    // Every corner under an object named "CornerGPS": the scene document keeps an empty group of
    // that name beside the one the city builder fills.
    std::vector<GPSWaypoint*> corners;
    for (GPSWaypoint* corner : engine::GameObject::FindObjectsOfType<GPSWaypoint>(true))
        for (const engine::Transform* t = corner->transform()->parent(); t; t = t->parent())
            if (t->gameObject()->name() == "CornerGPS") {
                corners.push_back(corner);
                // Stops at the first match, so a corner nested under two such groups is still
                // listed once.
                break;
            }
    return corners;
}

void GPSWaypointsController::ChooseFinishCorner() {
    MissionScriptable* missions = Missions();
    Mission* mission = missions ? missions->MissionInstance() : nullptr;
    if (!mission || NotUsedIn(missions->MissionInfo.MissionType)) return;
    // Remembered even if no corner is found, because Update compares against it to notice that the
    // objective has moved.
    _objectivePosition = mission->GetObjetivePosition();
    GPSWaypoint* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : _waypoints) {
        GPSWaypoint* corner = ref.Get();
        if (!corner) continue;
        const float d = glm::distance(corner->transform()->position(), _objectivePosition);
        // At equal distances the corner listed first stays chosen. With no live corner the finish
        // is null and no arrow is picked.
        if (d < bestDistance) {
            bestDistance = d;
            best = corner;
        }
    }
    _finishPoint = best;
}

void GPSWaypointsController::Unhook() {
    for (const auto& ref : _waypoints)
        if (GPSWaypoint* corner = ref.Get()) corner->Unhook(this);
}

void GPSWaypointsController::OnDestroy() { Unhook(); }

void GPSWaypointsController::deactiveGps() { gameObject()->SetActive(false); }

void GPSWaypointsController::setNoVisited() {
    for (const auto& ref : _waypoints)
        if (GPSWaypoint* corner = ref.Get()) corner->SetVisit(false);
}

// ---------------------------------------------------------------------------------------------
// Corners

void GPSWaypointsController::OnCornerEnter(GPSWaypoint* corner) {
    // The null test also covers the call from Update before the car has entered a corner.
    if (!corner || !_initialized) return;
    // These notes are taken before the early returns below, so the distance text and
    // OnCheckpointExit have them even when no new arrow is shown.
    _lastCorner = corner;
    nextWaypoint = corner->transform()->position();
    MissionScriptable* missions = Missions();
    Mission* mission = missions ? missions->MissionInstance() : nullptr;
    _lastObjectiveTransform = mission ? mission->GetObjetiveTransform() : nullptr;
    GPSWaypoint* finish = _finishPoint.Get();
    engine::GameObject* car = Car();
    if (!finish || !car || !mission) return;
    const engine::Vector3 objective = mission->GetObjetivePosition();
    // Close to the objective the arrow already on show is left as it is.
    if (glm::distance(car->transform()->position(), objective) <= kNearObjective) return;
    if (corner == finish) {
        showTurn(FinishTurn(corner->transform()->position(), car->transform()->position(), objective));
        return;
    }
    // The corner handled before this one is excluded, so the arrow does not send the car back the
    // way it came. It must be passed on before resultWaypoint is overwritten below.
    const engine::Vector3 direction = SolveTurnDirection(*corner, *finish, *car->transform(), resultWaypoint.Get());
    resultWaypoint = corner;
    // A direction, not a point: only the car's turn matters.
    showTurn(ArrowFor(car->transform()->InverseTransformDirection(direction)));
}

void GPSWaypointsController::OnCheckpointExit(GPSWaypoint* corner) {
    _lastCorner = corner;
    engine::Transform* last = _lastObjectiveTransform.Get();
    GPSWaypoint* finish = _finishPoint.Get();
    engine::GameObject* car = Car();
    MissionScriptable* missions = Missions();
    Mission* mission = missions ? missions->MissionInstance() : nullptr;
    // Needs an earlier OnCornerEnter, which is where the objective's transform is noted.
    if (!last || !finish || !car || !mission) return;
    const engine::Vector3 objective = mission->GetObjetivePosition();
    if (glm::distance(last->position(), objective) <= kNearObjective) return;
    if (!corner || corner == finish) {
        showTurn(corner ? FinishTurn(corner->transform()->position(), car->transform()->position(), objective) : eTurn::finish);
        return;
    }
    const engine::Vector3 direction = SolveTurnDirection(*corner, *finish, *car->transform(), resultWaypoint.Get());
    // Unlike on entering, the direction is read in the frame of the noted objective rather than
    // the car's, and resultWaypoint is left unchanged.
    showTurn(ArrowFor(last->InverseTransformDirection(direction)));
}

void GPSWaypointsController::showTurn(eTurn turn) {
    _shown = turn;
    if (_holder) _holder->SetActive(true);
    const engine::AssetRef<engine::Texture>* picture = &_turnForward;
    float scaleX = 1.0f;
    switch (turn) {
    // Left turns reuse the right-hand picture, mirrored by a negative x scale.
    case eTurn::turnLeft: picture = &_turnSide, scaleX = -1.0f; break;
    case eTurn::turnRight: picture = &_turnSide; break;
    case eTurn::trunFront:
    case eTurn::finish: break;
    case eTurn::turnLeftDiag: picture = &_turnDiag, scaleX = -1.0f; break;
    case eTurn::turnRightDiag: picture = &_turnDiag; break;
    }
    if (engine::UiImage* image = _imageArrow.Get()) {
        // With no texture set or loaded, the image keeps its previous sprite.
        if (!picture->empty())
            if (auto texture = picture->Load()) image->sprite = engine::Sprite::FromTexture(std::move(texture));
        engine::Transform* t = image->transform();
        const engine::Vector3 s = t->localScale();
        // The absolute value drops the mirroring of the arrow before: after a left turn at scale
        // -2, a right turn gives 2 * 1 = 2. Multiplying the raw value would leave it mirrored.
        t->SetLocalScale({std::fabs(s.x) * scaleX, s.y, s.z});
    }
    if (tx_distance) tx_distance->gameObject()->SetActive(true);
    _showDistance = true;
    ++cont;
}

void GPSWaypointsController::desactiveAllArrows() {
    if (_holder) _holder->SetActive(false);
    // Stops Update from writing the distance until the next showTurn.
    _showDistance = false;
}

// ---------------------------------------------------------------------------------------------
// Each frame

void GPSWaypointsController::Update() {
    if (!_initialized) return;
    engine::GameObject* car = vehicle.Get();
    if (!car) {
        // Only fetches the car; the work resumes on the next frame.
        Car();
        return;
    }
    MissionScriptable* missions = Missions();
    Mission* mission = missions ? missions->MissionInstance() : nullptr;
    if (mission && mission->Initated() && !mission->Finished()) {
        // An exact comparison, so any movement of the objective picks the finish corner anew.
        if (mission->GetObjetivePosition() != _objectivePosition) {
            ChooseFinishCorner();
            const eMission type = missions->MissionInfo.MissionType;
            // In the other modes the arrow is redone at once for the last corner; in Park and
            // Truck it waits until the next corner is entered.
            if (type != eMission::Park && type != eMission::Truck) OnCornerEnter(_lastCorner.Get());
        }
    } else {
        // Repeated each frame while the mission has not begun or is over, so an arrow raised by a
        // corner then does not stay.
        desactiveAllArrows();
    }
    if (_showDistance && _lastCorner) {
        // Measured to the corner last entered, not to the objective. It drops below zero once the
        // car is closer than kDistanceShort, and DistanceText shows that as 0.
        _distance = glm::distance(car->transform()->position(), nextWaypoint) - kDistanceShort;
        if (tx_distance) tx_distance->text = DistanceText(_distance);
    }
}
