#include <cmath>
#include <algorithm>
#include <set>

#include "engine/core/Transform.h"
#include "missions/CheckPointController.h"
#include "missions/Mission.h"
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
};

bool OnStreet(const engine::Vector3& p) {
    auto nearAxis = [](float v) { return std::fabs(v - kStreetSpacing * std::round(v / kStreetSpacing)) <= kStreetHalfWidth; };
    return nearAxis(p.x) || nearAxis(p.z);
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
        }
    }
}
