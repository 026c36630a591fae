/*
 * Measures how far along a closed route the registered cars have come and ranks them by it. The
 * direct children supply the points, and a car's entry starts out heading for the first one. Once
 * the count-down has ended, Update moves an entry on when its car comes within the radius of its
 * next point. Standings are worked out from those entries on request: more points reached ranks
 * higher, and equal counts are split by the distance still to go. The wrong-way check depends on
 * the points having been turned toward one another when the count-down ended.
 */
#include "missions/CarsPositionWayPoints.h"

#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "missions/IMissionGame.h"
#include "missions/IngameTopBar.h"
#include "missions/MissionScriptable.h"
#include "missions/WayPointSettings.h"
#include "vehicle/CarController.h"

namespace {

// Falls back to Freeride without a game or mission manager, so IsRace and IsDragRace both answer
// false then.
eMission RunMode() {
    IMissionGame* game = IMissionGame::Instance();
    MissionScriptable* missions = game ? game->MissionManager() : nullptr;
    return missions ? missions->MissionInfo.MissionType : eMission::Freeride;
}

// Needs entry.car to be set, since the reference is followed without a test.
engine::Vector3 CarPosition(const CarsPosition& entry) { return entry.car->transform()->position(); }

// Where an entry is heading; a route without points leaves it where it is.
engine::Vector3 NextPointPosition(const CarsPosition& entry) {
    if (const WayPointSettings* next = entry.nextWaypoint.Get()) return next->transform()->position();
    return CarPosition(entry);
}

}  // namespace

void CarsPositionWayPoints::Reflect(engine::TypeBuilder<CarsPositionWayPoints>&) {}

WayPointSettings* CarsPositionWayPoints::NearestToPlayer() const { return wps.Get(); }

void CarsPositionWayPoints::Awake() {
    // addCar may have built the lists already; building them again here would drop the cars it
    // registered.
    if (!_listsCreated) createWaypointsList();
}

void CarsPositionWayPoints::Start() {
    _ingameTopBar = engine::GameObject::FindObjectOfType<IngameTopBar>(true);
    // Read once from the first child, whether or not it carries a WayPointSettings. getCarPosition
    // measures from this spot in a drag race.
    if (transform()->childCount() > 0) waypointPos = transform()->GetChild(0)->position();
    if (!_listening)
        _listening = GameMessenger::AddListener(GameMessageType::CountDownEnds, this, &CarsPositionWayPoints::OnCountDownEnds);
}

void CarsPositionWayPoints::OnDestroy() {
    // The flag keeps registration and removal paired: Start adds the listener at most once, and
    // nothing is removed if it was never added.
    if (_listening) GameMessenger::RemoveListener(GameMessageType::CountDownEnds, this, &CarsPositionWayPoints::OnCountDownEnds);
    _listening = false;
}

void CarsPositionWayPoints::createWaypointsList() {
    _waypoints.clear();
    // The car list goes too, because its entries hold indexes into the old points. Cars must be
    // added again after a rebuild.
    _carList.clear();
    engine::Transform* root = transform();
    // Child order is route order. Children without the component are skipped, so indexes count
    // points, not children.
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* point = root->GetChild(i)->gameObject()->GetComponent<WayPointSettings>()) _waypoints.emplace_back(point);
    _listsCreated = true;
}

void CarsPositionWayPoints::addCar(CarController* car, bool isPlayerCar) {
    if (!_listsCreated) createWaypointsList();
    if (!car) return;
    CarsPosition entry;
    entry.car = car;
    entry.isPlayerCar = isPlayerCar;
    // Null on an empty route; Advance then leaves the entry alone and it never gains points.
    entry.nextWaypoint = PointAt(0);
    _carList.push_back(entry);
}

WayPointSettings* CarsPositionWayPoints::PointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_waypoints.size())) return nullptr;
    return _waypoints[static_cast<std::size_t>(index)].Get();
}

engine::Transform* CarsPositionWayPoints::GetNextWaypoint(int index) const {
    WayPointSettings* point = PointAt(index);
    return point ? point->transform() : nullptr;
}

bool CarsPositionWayPoints::IsRace() const { return RunMode() == eMission::Race; }

bool CarsPositionWayPoints::IsDragRace() const { return RunMode() == eMission::DragRace; }

int CarsPositionWayPoints::StandingOf(const CarsPosition& entry, const engine::Vector3& reference) const {
    if (!entry.car) return 1;
    const int count = entry.waypointsCount;
    // Only matters between cars with equal counts. With 7 points and 12 m to go, a rival on 8
    // points and one on 7 points with 9 m to go are ahead, while one on 7 points with 20 m is not:
    // the standing is 3.
    const float distance = glm::distance(CarPosition(entry), reference);
    int standing = 1;
    for (const CarsPosition& other : _carList) {
        if (&other == &entry || !other.car) continue;
        // Equal counts at exactly equal distances do not put either ahead: both share the standing.
        const float otherDistance = glm::distance(CarPosition(other), NextPointPosition(other));
        if (other.waypointsCount > count || (other.waypointsCount == count && distance > otherDistance)) ++standing;
    }
    return standing;
}

int CarsPositionWayPoints::getPlayerPosition() const {
    for (const CarsPosition& entry : _carList)
        if (entry.isPlayerCar) return StandingOf(entry, NextPointPosition(entry));
    return 1;
}

int CarsPositionWayPoints::getCarPosition(const std::string& id) const {
    for (const CarsPosition& entry : _carList) {
        if (!entry.car || entry.car->Id() != id) continue;
        return StandingOf(entry, IsDragRace() ? waypointPos : NextPointPosition(entry));
    }
    // An unknown id also gives 1, so the result alone does not tell the leader from a car that is
    // not listed.
    return 1;
}

void CarsPositionWayPoints::OnCountDownEnds() {
    raceStart = true;
    if (!_ingameTopBar) _ingameTopBar = engine::GameObject::FindObjectOfType<IngameTopBar>(true);
    if (IngameTopBar* bar = _ingameTopBar.Get()) bar->ActiveRestartButton(true);
    // Each point faces the next one, the last faces the first: the wrong-way check reads that way.
    const int count = static_cast<int>(_waypoints.size());
    for (int i = 0; i < count; ++i) {
        WayPointSettings* point = PointAt(i);
        WayPointSettings* next = PointAt((i + 1) % count);
        // On a route of one point the next point is the point itself, which gives no direction to
        // face.
        if (!point || !next || point == next) continue;
        if (glm::distance(point->transform()->position(), next->transform()->position()) < 1e-4f) continue;
        point->transform()->LookAt(*next->transform());
    }
}

void CarsPositionWayPoints::Update() {
    // Points touched before the count-down ends do not count.
    if (!raceStart || !_listsCreated) return;
    const bool race = IsRace();
    for (CarsPosition& entry : _carList) {
        if (!entry.car) continue;
        if (entry.isPlayerCar && race) CheckWrongWay(entry);
        Advance(entry);
    }
}

void CarsPositionWayPoints::Advance(CarsPosition& entry) {
    const WayPointSettings* next = entry.nextWaypoint.Get();
    if (!next) return;
    if (glm::distance(CarPosition(entry), next->transform()->position()) >= next->WaypointRadius()) return;
    // At most one point is gained per call. With three points, reaching index 2 makes this 3,
    // which wraps to 0 and adds a lap, while waypointsCount goes from 2 to 3 and is never reset,
    // so counts stay comparable across laps.
    ++entry.nextWaypointRange;
    if (entry.nextWaypointRange >= static_cast<int>(_waypoints.size())) {
        entry.nextWaypointRange = 0;
        ++entry.laps;
    }
    entry.nextWaypoint = PointAt(entry.nextWaypointRange);
    ++entry.waypointsCount;
}

void CarsPositionWayPoints::CheckWrongWay(const CarsPosition& player) {
    IngameTopBar* bar = _ingameTopBar.Get();
    if (!bar) return;
    const engine::Vector3 at = CarPosition(player);
    float nearest = 9999.0f;
    for (const engine::Ref<WayPointSettings>& point : _waypoints) {
        if (!point) continue;
        const float d = glm::distance(at, point->transform()->position());
        if (d < nearest) {
            nearest = d;
            wps = point;
        }
    }
    const WayPointSettings* along = wps.Get();
    if (!along) return;
    engine::Vector3 forward = player.car->transform()->forward();
    if (glm::length(forward) > 1e-6f) forward = glm::normalize(forward);
    // A dot product of -0.2 is an angle of about 101.5 degrees, so a car standing square across
    // the route does not light the sign. The call is made with true or false alike, which also
    // clears the sign once the car turns back.
    bar->SetWrongDir(glm::dot(forward, along->transform()->forward()) < kWrongWayDot);
}
