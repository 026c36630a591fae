#include <cmath>
#include <algorithm>
#include <set>

#include "engine/core/Transform.h"
#include "missions/CheckPointController.h"
#include "missions/Mission.h"
#include "missions/CarsPositionWayPoints.h"
#include "missions/MissionDragRace.h"
#include "missions/MissionPark.h"
#include "missions/MissionRaceBase.h"
#include "missions/RaceCarWayPoints.h"
#include "missions/ParkZone.h"
#include "missions/ParkZoneCollider.h"
#include "tests/missions/MissionFixture.h"

// The rules every packaged mission template keeps. Routes are laid on the city's street grid
// (streets every 100 m along X and Z, see docs/missions.md): a spawn point or checkpoint must sit
// on a street, within its half width of the axis, and each mode's times must be met by a fair drive
// along the streets (the route's length over the average speed a driver of that mode can hold).

namespace {

constexpr float kStreetSpacing = 100.0f;
constexpr float kStreetHalfWidth = 6.0f;

struct ModeRules {
    eMission mode;
    const char* component;
    float fairLimitSpeed;  // m/s: the time limit never asks for more on average
    float fastestGold;     // m/s: the gold time never asks for more on average
};

const ModeRules kModes[] = {
    {eMission::Arrive, "MissionArrive", 14.0f, 30.0f},
    {eMission::Checkpoint, "MissionCheckPoint", 14.0f, 30.0f},
    {eMission::Extreme, "MissionExtreme", 22.0f, 40.0f},
    {eMission::Park, "MissionPark", 14.0f, 30.0f},
    {eMission::Truck, "MissionTruck", 14.0f, 30.0f},
};

bool OnStreet(const engine::Vector3& p) {
    auto nearAxis = [](float v) { return std::fabs(v - kStreetSpacing * std::round(v / kStreetSpacing)) <= kStreetHalfWidth; };
    return nearAxis(p.x) || nearAxis(p.z);
}

constexpr float kLaneEdge = 5.0f;       // the edge line: the lane lies within it
constexpr float kParkedReach = 10.0f;   // a slot finds its parked cars this far ahead and behind

// Distance from the nearest street axis across the street `p` lies on (the one whose axis is nearer).
float AcrossStreet(const engine::Vector3& p) {
    auto off = [](float v) { return std::fabs(v - kStreetSpacing * std::round(v / kStreetSpacing)); };
    return std::min(off(p.x), off(p.z));
}

// The slots a park or truck mission can draw: every candidate of a park mission, the one direct
// child of a truck mission.
std::vector<ParkZone*> Slots(Mission& run, eMission mode) {
    std::vector<ParkZone*> slots;
    if (mode == eMission::Park) {
        for (const auto& zone : static_cast<MissionPark&>(run).ParkZones()) slots.push_back(zone.Get());
    } else {
        for (int i = 0; i < run.transform()->childCount(); ++i)
            if (auto* zone = run.transform()->GetChild(i)->gameObject()->GetComponent<ParkZone>()) slots.push_back(zone);
    }
    return slots;
}

// The slot rules: a truck has exactly one slot, a park mission at least one; each slot on a street
// with four corner triggers, a parked car straight ahead and one straight behind within reach, and
// every parked car clear of the lane.
void ExpectSlotRules(Mission& run, eMission mode) {
    const std::vector<ParkZone*> slots = Slots(run, mode);
    if (mode == eMission::Truck)
        EXPECT_EQ(slots.size(), 1u) << "a truck mission has one slot, a direct child";
    else
        EXPECT_GE(slots.size(), 1u) << "a park mission has a slot to draw";
    std::vector<engine::GameObject*> parked;
    for (int i = 0; i < run.transform()->childCount(); ++i)
        if (engine::GameObject* child = run.transform()->GetChild(i)->gameObject(); child->CompareTag("ParkCollider"))
            parked.push_back(child);
    for (ParkZone* slot : slots) {
        ASSERT_NE(slot, nullptr) << "a slot reference that names no slot";
        SCOPED_TRACE(slot->name());
        int corners = 0;
        for (const auto& corner : slot->Colliders()) corners += corner.Get() != nullptr;
        EXPECT_EQ(corners, 4) << "four corner triggers";
        const engine::Vector3 at = slot->transform()->position();
        EXPECT_TRUE(OnStreet(at) || AcrossStreet(at) <= 8.0f) << "slot off the streets";
        EXPECT_GE(AcrossStreet(at), kLaneEdge) << "slot in the lane";
        const engine::Vector3 forward = slot->transform()->forward();
        int ahead = 0, behind = 0;
        for (engine::GameObject* car : parked) {
            const engine::Vector3 to = car->transform()->position() - at;
            const float along = to.x * forward.x + to.z * forward.z;
            const float aside = std::fabs(to.x * forward.z - to.z * forward.x);
            if (aside > 0.5f || std::fabs(along) > kParkedReach) continue;
            (along > 0 ? ahead : behind) += 1;
        }
        EXPECT_EQ(ahead, 1) << "a parked car ahead within reach";
        EXPECT_EQ(behind, 1) << "a parked car behind within reach";
    }
    for (engine::GameObject* car : parked) {
        const float halfWidth = car->transform()->localScale().x * 0.5f;
        EXPECT_GE(AcrossStreet(car->transform()->position()) - halfWidth, kLaneEdge) << car->name() << " stands in the lane";
        EXPECT_EQ(car->layer(), 11) << car->name() << " on the parked cars' layer";
    }
}


class MissionTemplates : public MissionFixture {};

}  // namespace

TEST_F(MissionTemplates, EveryPackagedTemplateKeepsTheRules) {
    std::string error;
    auto catalogue = MissionScriptable::Load("missions/MissionScriptable.json", &error);
    ASSERT_TRUE(catalogue) << error;
    catalogue->LoadStates();
    game.missions = catalogue.get();
    for (const ModeRules& rules : kModes) {
        const std::string modeName(MissionScriptable::ModeName(rules.mode));
        SCOPED_TRACE(modeName);
        const MissionTypeList* list = catalogue->GetMissionsFromType(rules.mode);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->_cantMissions, 10);
        EXPECT_EQ(list->_missionReward.size(), static_cast<std::size_t>(list->_cantMissions)) << "a reward per mission";
        for (int number = 0; number < list->_cantMissions; ++number) {
            SCOPED_TRACE(number);
            auto mission = catalogue->LoadBundleMission(rules.mode, number);
            ASSERT_TRUE(mission) << catalogue->TemplatePath(rules.mode, number);
            const engine::TemplateNode& root = mission->Document().root();
            const engine::TemplateComponent* component = root.FindComponent(rules.component);
            ASSERT_TRUE(component) << "the root carries " << rules.component;
            EXPECT_EQ(component->fields.value("_missionNumber", -1), number);

            int spawnPoints = 0;
            for (const engine::TemplateNode& child : root.children) spawnPoints += child.tag == "SpawnPoint";
            EXPECT_EQ(spawnPoints, 1) << "one spawn point, a direct child";

            engine::GameObject* object = mission->Instantiate();
            auto* run = object->GetComponent<Mission>();
            run->Reset();
            run->FindPlayerSpawnPoint();
            ASSERT_TRUE(run->PlayerSpawnPoint());
            EXPECT_GT(run->Checkpoints().size(), 0u);
            EXPECT_EQ(run->GetObjetivePosition(), mission->StartPosition()) << "the menus show where it starts";
            EXPECT_EQ(run->Score(), list->Reward(number)) << "the catalogue shows the mission's own reward";

            EXPECT_LT(run->GoldTime(), run->PlateTime());
            EXPECT_LE(run->PlateTime(), run->MaxTimer());
            EXPECT_GT(run->GoldTime(), 0.0f);

            float length = 0.0f;
            engine::Vector3 at = run->PlayerSpawnPoint()->position();
            EXPECT_TRUE(OnStreet(at)) << "spawn point off the streets";
            for (const auto& checkpoint : run->Checkpoints()) {
                const engine::Vector3 next = checkpoint->transform()->position();
                EXPECT_TRUE(OnStreet(next)) << "checkpoint " << checkpoint->name() << " off the streets";
                length += std::fabs(next.x - at.x) + std::fabs(next.z - at.z);
                at = next;
            }
            EXPECT_LE(length / run->MaxTimer(), rules.fairLimitSpeed) << "the time limit is out of reach";
            EXPECT_LE(length / run->GoldTime(), rules.fastestGold) << "the gold time is out of reach";
            if (rules.mode == eMission::Park || rules.mode == eMission::Truck) ExpectSlotRules(*run, rules.mode);
            engine::Object::Destroy(object);
        }
    }
    Step();
}

// Every route must be drivable on the generated city's road graph: the spawn point and each
// checkpoint near a lane node, and each checkpoint reachable along the lanes from the one before.
TEST_F(MissionTemplates, EveryRouteIsReachableOnTheCityRoadGraph) {
    std::string error;
    auto city = engine::Resources::LoadJson("city/SceneInGame.city.json", &error);
    ASSERT_TRUE(city) << error;
    struct Node {
        engine::Vector3 p;
        std::vector<int> next;
    };
    std::vector<Node> nodes;
    for (const auto& w : (*city)["waypoints"]) {
        const int id = w["id"].get<int>();
        if (id >= static_cast<int>(nodes.size())) nodes.resize(static_cast<std::size_t>(id) + 1);
        nodes[static_cast<std::size_t>(id)] = {{w["p"][0].get<float>(), 0.0f, w["p"][2].get<float>()},
                                               w["next"].get<std::vector<int>>()};
    }
    ASSERT_FALSE(nodes.empty());
    constexpr float kNear = 12.0f;  // half a node spacing plus the lane offset
    auto near = [&](const engine::Vector3& at) {
        std::vector<int> found;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (std::hypot(nodes[i].p.x - at.x, nodes[i].p.z - at.z) <= kNear) found.push_back(static_cast<int>(i));
        return found;
    };

    auto catalogue = MissionScriptable::Load("missions/MissionScriptable.json", &error);
    ASSERT_TRUE(catalogue) << error;
    for (const ModeRules& rules : kModes) {
        for (int number = 0; number < catalogue->GetMaxMissionNumber(rules.mode); ++number) {
            SCOPED_TRACE(catalogue->TemplatePath(rules.mode, number));
            auto mission = catalogue->LoadBundleMission(rules.mode, number);
            ASSERT_TRUE(mission);
            std::vector<int> from = near(mission->StartPosition());
            ASSERT_FALSE(from.empty()) << "spawn point away from the lanes";
            for (const engine::TemplateNode& child : mission->Document().root().children) {
                if (!child.FindComponent("CheckPointController")) continue;
                const std::vector<int> goal = near(child.position);
                ASSERT_FALSE(goal.empty()) << child.name << " away from the lanes";
                // Breadth-first along the lanes from every node near the previous stop.
                std::vector<char> seen(nodes.size(), 0);
                std::vector<int> queue = from;
                for (int n : queue) seen[static_cast<std::size_t>(n)] = 1;
                std::vector<int> reached;
                for (std::size_t head = 0; head < queue.size(); ++head) {
                    const int n = queue[head];
                    if (std::find(goal.begin(), goal.end(), n) != goal.end()) reached.push_back(n);
                    for (int m : nodes[static_cast<std::size_t>(n)].next)
                        if (m >= 0 && m < static_cast<int>(nodes.size()) && !seen[static_cast<std::size_t>(m)]) {
                            seen[static_cast<std::size_t>(m)] = 1;
                            queue.push_back(m);
                        }
                }
                ASSERT_FALSE(reached.empty()) << child.name << " cannot be reached along the lanes";
                from = reached;
            }
            // A slot lies by the lanes, and the city's own parked cars leave it and its parked cars
            // room for the longest vehicle (a 10.5 m bus) with its 2 m either way.
            for (const engine::TemplateNode& child : mission->Document().root().children) {
                if (!child.FindComponent("ParkZone")) continue;
                EXPECT_FALSE(near(child.position).empty()) << child.name << " away from the lanes";
                const engine::Vector3 forward = child.rotation * engine::Vector3(0.0f, 0.0f, 1.0f);
                for (const auto& car : (*city)["parked"]) {
                    const engine::Vector3 to{car["p"][0].get<float>() - child.position.x, 0.0f,
                                             car["p"][2].get<float>() - child.position.z};
                    const float along = std::fabs(to.x * forward.x + to.z * forward.z);
                    const float aside = std::fabs(to.x * forward.z - to.z * forward.x);
                    EXPECT_FALSE(aside < 2.0f && along < 14.2f) << child.name << " meets the city's " << car["name"];
                }
            }
        }
    }
}

// The race and drag-race templates: the race's own rules on top of a mission's. A race's timer only
// measures (the best time stored is the limit minus the timer), so its limit stays far above any
// race; a drag race measures every car against one standings point.
TEST_F(MissionTemplates, RaceTemplatesKeepTheRaceRules) {
    std::string error;
    auto catalogue = MissionScriptable::Load("missions/MissionScriptable.json", &error);
    ASSERT_TRUE(catalogue) << error;
    catalogue->LoadStates();
    game.missions = catalogue.get();
    const struct {
        eMission mode;
        int count;
    } modes[] = {{eMission::Race, 10}, {eMission::DragRace, 5}};
    for (const auto& m : modes) {
        ASSERT_EQ(catalogue->GetMaxMissionNumber(m.mode), m.count);
        const MissionTypeList* list = catalogue->GetMissionsFromType(m.mode);
        ASSERT_TRUE(list);
        catalogue->MissionInfo.MissionType = m.mode;
        for (int number = 0; number < m.count; ++number) {
            SCOPED_TRACE(catalogue->TemplatePath(m.mode, number));
            auto mission = catalogue->LoadBundleMission(m.mode, number);
            ASSERT_TRUE(mission);
            engine::GameObject* object = mission->Instantiate();
            auto* race = object->GetComponent<MissionRaceBase>();
            ASSERT_TRUE(race) << "the root carries a race mission";
            race->Reset();
            race->FindPlayerSpawnPoint();
            ASSERT_TRUE(race->PlayerSpawnPoint());
            EXPECT_EQ(race->Score(), list->Reward(number));
            EXPECT_EQ(race->RaceCarList().size(), 3u) << "three opponents";
            for (const RaceCarType& car : race->RaceCarList())
                EXPECT_TRUE(IsValidCar(static_cast<int>(car.car)));
            EXPECT_GE(race->getTotalLaps(), 1);

            std::vector<RaceCarWayPoints*> routes = object->GetComponentsInChildren<RaceCarWayPoints>(true);
            ASSERT_EQ(routes.size(), 1u) << "one route for the opponents";
            const int points = routes[0]->GetWaypointCount();
            ASSERT_GE(points, 2);
            float loop = 0.0f;
            for (int i = 0; i + 1 < points; ++i)
                loop += glm::distance(routes[0]->GetWaypoint(i)->position(), routes[0]->GetWaypoint(i + 1)->position());
            EXPECT_GE(race->MaxTimer(), std::max(600.0f, race->getTotalLaps() * loop / 2.0f))
                << "the limit must stay far above any race, or the measured time saturates at it";

            auto* standings = object->GetComponentInChildren<CarsPositionWayPoints>(true);
            ASSERT_TRUE(standings) << "the race has its standings";
            const engine::Vector3 start = race->PlayerSpawnPoint()->position();
            const engine::Vector3 forward = race->PlayerSpawnPoint()->forward();
            if (m.mode == eMission::DragRace) {
                auto* drag = static_cast<MissionDragRace*>(race);
                EXPECT_EQ(standings->Waypoints().size(), 1u) << "every car measured against one point";
                EXPECT_EQ(race->Checkpoints().size(), 1u) << "one checkpoint, the finish";
                EXPECT_EQ(drag->FreezeX() + drag->FreezeY() + drag->FreezeZ(), 1) << "one freeze flag";
                const engine::Vector3 held{drag->FreezeX() ? 1.0f : 0.0f, drag->FreezeY() ? 1.0f : 0.0f, drag->FreezeZ() ? 1.0f : 0.0f};
                EXPECT_LT(std::fabs(glm::dot(held, forward)), 1e-3f) << "the axis held runs across the strip";
                ASSERT_GE(drag->IaPositionList().size(), 3u) << "a place for every opponent";
                for (const auto& place : drag->IaPositionList()) {
                    ASSERT_TRUE(place);
                    EXPECT_TRUE(OnStreet(place->position()));
                    EXPECT_GT(glm::distance(place->position(), start), 2.5f) << "places leave room beside the player";
                }
            } else {
                EXPECT_GE(standings->Waypoints().size(), 2u);
                ASSERT_GE(race->Checkpoints().size(), 2u);
                // Checkpoints in circuit order: each farther along the route than the one before, the
                // finish line last, just ahead of the grid.
                auto along = [&](const engine::Vector3& p) {
                    int best = 0;
                    for (int i = 1; i < points; ++i)
                        if (glm::distance(routes[0]->GetWaypoint(i)->position(), p) < glm::distance(routes[0]->GetWaypoint(best)->position(), p))
                            best = i;
                    return best;
                };
                int previous = -1;
                for (std::size_t i = 0; i + 1 < race->Checkpoints().size(); ++i) {
                    const int k = along(race->Checkpoints()[i]->transform()->position());
                    EXPECT_GT(k, previous) << "checkpoint " << i << " out of circuit order";
                    previous = k;
                }
                const engine::Vector3 finish = race->Checkpoints().back()->transform()->position() - start;
                EXPECT_GT(glm::dot(finish, forward), 0.0f) << "the finish line lies ahead of the grid";
                EXPECT_LT(glm::length(finish), 20.0f) << "just ahead of the grid";
                // The grid (the run's: 4 m to alternate sides and 3 m back each car) stays on the street.
                const engine::Vector3 right = race->PlayerSpawnPoint()->right();
                for (const engine::Vector3& place : {start, start - 4.0f * right - 3.0f * forward, start - 6.0f * forward,
                                                     start - 4.0f * right - 9.0f * forward})
                    EXPECT_TRUE(OnStreet(place)) << "a grid place off the street";
            }
            engine::Object::Destroy(object);
        }
    }
    Step();
}
