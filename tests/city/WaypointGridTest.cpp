#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <unordered_map>
#include <sstream>

#include "city/CityBuilder.h"
#include "city/WaypointGrid.h"
#include "engine/core/SceneManager.h"
#include "tests/city/CityTestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

nlohmann::json LoadCity() {
    std::ifstream in(std::string(CITYDRIVE_SOURCE_DIR) + "/assets/city/SceneInGame.city.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

// Nodes with where each stands, read once (a debug build's parent-chain walk per read is slow).
using Nodes = std::vector<std::pair<WayPoint*, Vector3>>;

// A traffic car's first look for a waypoint: nearest first-met node ahead of `car` within 100 m of
// `player`, stopping at the first one nearer than 40 m, over `nodes` in their order.
WayPoint* FirstPick(const Nodes& nodes, const engine::Transform& car, const Vector3& player) {
    WayPoint* pick = nullptr;
    float best = 100.0f;
    for (const auto& [node, p] : nodes) {
        const float d = glm::distance(p, player);
        if (d >= best) continue;
        const Vector3 local = car.InverseTransformPoint(p);
        if (local.z > 0.0f && local.x < local.z) {
            pick = node;
            best = d;
            if (d < 40.0f) break;
        }
    }
    return pick;
}

// The nodes of `nodes` within `radius` of `from`, in their order.
std::vector<WayPoint*> Within(const Nodes& nodes, const Vector3& from, float radius) {
    std::vector<WayPoint*> near;
    for (const auto& [node, p] : nodes)
        if (glm::distance(p, from) < radius) near.push_back(node);
    return near;
}

Nodes WithPositions(const std::vector<WayPoint*>& nodes) {
    Nodes out;
    for (WayPoint* w : nodes) out.emplace_back(w, w->transform()->position());
    return out;
}

class WaypointGridTest : public citytest::CityWorld {};

// Over the whole committed city, from player positions on a 23 m lattice (off the 5 m road grid, so
// cell edges and nodes fall anywhere) and the car turned four ways, the grid's cells give the same
// first pick, and the same nodes within 100 m in the same order, as a walk over every waypoint.
TEST_F(WaypointGridTest, AnswersAsTheWalkOverEveryWaypointAcrossTheCity) {
    ASSERT_FALSE(CityBuilder::Build(LoadCity(), world->sceneManager().GetActiveScene()).empty());
    const Nodes all = WithPositions(GameObject::FindObjectsOfType<WayPoint>());
    ASSERT_GT(all.size(), 1000u);
    std::unordered_map<const WayPoint*, Vector3> at(all.begin(), all.end());
    Vector3 low = all.front().second, high = low;
    for (const auto& node : all) {
        low = glm::min(low, node.second);
        high = glm::max(high, node.second);
    }
    engine::Transform* car = GameObject::Create("TrafficCar")->transform();
    const int buildsBefore = WaypointGrid::builds();
    int cases = 0, picked = 0;
    // From 150 m outside the city's nodes on every side (edge cells and the clamped square).
    for (float x = low.x - 150.0f; x <= high.x + 150.0f; x += 37.0f) {
        for (float z = low.z - 150.0f; z <= high.z + 150.0f; z += 37.0f) {
            const Vector3 player(x, 0.3f, z);
            Nodes near;
            for (WayPoint* w : WaypointGrid::Near(player, 100.0f)) near.emplace_back(w, at.at(w));
            ASSERT_EQ(Within(near, player, 100.0f), Within(all, player, 100.0f)) << x << ", " << z;
            for (float yaw : {0.0f, 135.0f, 250.0f}) {
                car->SetPositionAndRotation(player + Vector3(3.0f, 0.0f, -4.0f), engine::Quat::Euler(0.0f, yaw, 0.0f));
                WayPoint* expected = FirstPick(all, *car, player);
                ASSERT_EQ(FirstPick(near, *car, player), expected) << "player at " << x << ", " << z << " yaw " << yaw;
                ++cases;
                picked += expected ? 1 : 0;
            }
        }
    }
    EXPECT_GT(picked, cases / 2) << "most places of the city have a waypoint ahead";
    EXPECT_EQ(WaypointGrid::builds(), buildsBefore + 1) << "one grid for the whole scene";
}

// The grid follows the index: a node made later, one switched off, one destroyed and one moved away
// (not what road nodes do) are seen as a walk would see them; the far node never is.
TEST_F(WaypointGridTest, FollowsNodesMadeSwitchedOffDestroyedAndMoved) {
    auto node = [](const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<WayPoint>();
    };
    WayPoint* a = node("A", {0, 0, 10});
    node("B", {500, 0, 0});
    WayPoint* c = node("C", {20, 0, 0});
    auto near = [] { return WaypointGrid::Near({0, 0, 0}, 100.0f); };
    EXPECT_EQ(near(), (std::vector<WayPoint*>{a, c}));

    struct Step {
        const char* what;
        std::function<void()> change;
        std::function<std::vector<WayPoint*>()> expected;
    };
    WayPoint* d = nullptr;
    const Step steps[] = {
        {"a node made", [&] { d = node("D", {-30, 0, 0}); }, [&] { return std::vector<WayPoint*>{a, c, d}; }},
        {"a switched off", [&] { a->gameObject()->SetActive(false); }, [&] { return std::vector<WayPoint*>{c, d}; }},
        {"a back on", [&] { a->gameObject()->SetActive(true); }, [&] { return std::vector<WayPoint*>{a, c, d}; }},
        {"c destroyed", [&] { engine::Object::DestroyImmediate(c->gameObject()); }, [&] { return std::vector<WayPoint*>{a, d}; }},
        {"a moved away", [&] { a->transform()->SetPosition({900, 0, 900}); }, [&] { return std::vector<WayPoint*>{d}; }},
    };
    for (const Step& s : steps) {
        s.change();
        const std::vector<WayPoint*> got = Within(WithPositions(near()), {0, 0, 0}, 100.0f);
        EXPECT_EQ(got, s.expected()) << s.what;
    }
}

}  // namespace
