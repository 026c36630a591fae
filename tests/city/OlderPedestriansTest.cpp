// The older pedestrian components, which no scene of the game holds: the path walker and its nodes,
// its spawner, and the manager that scatters copies around the car.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "city/CityLifeRandom.h"
#include "city/Pedestrian.h"
#include "city/PedestrianManager.h"
#include "city/PedestrianSpawner.h"
#include "city/Waypoints.h"
#include "core/GameMessenger.h"
#include "engine/core/LifetimeToken.h"
#include "tests/city/CityTestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

struct Falls {
    int events = 0;
    void OnPedestrian(int) { ++events; }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }
    engine::LifetimeToken _lifetime;
};

class OlderPedestrians : public citytest::CityWorld {
protected:
    OlderPedestrians() {
        _root = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    }
    ~OlderPedestrians() override {
        GameMessenger::RemoveListener(GameMessageType::pedestrian, &falls, &Falls::OnPedestrian);
        world.reset();
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_root);
    }
    Waypoints* Node(Vector3 at) {
        auto* go = GameObject::Create("Waypoints");
        go->transform()->SetPosition(at);
        return go->AddComponent<Waypoints>();
    }
    Pedestrian* Walker(Vector3 at, Waypoints* node) {
        auto* go = GameObject::Create("Walker");
        go->transform()->SetPosition(at);
        auto* p = go->AddComponent<Pedestrian>();
        p->currentNode = node;
        return p;
    }
    Falls falls;

private:
    std::filesystem::path _root;
};

// Within 3 m of its node the walker picks the next one: back to the previous at a dead end, the
// side link on a draw of 20 or less out of 100 where there is one, else the next node.
TEST_F(OlderPedestrians, WalkerPicksItsNextNode) {
    struct Case {
        const char* what;
        bool next, previous, link;
        bool lowDraw;
        const char* expected;
    };
    const Case cases[] = {{"dead end", false, true, false, false, "previous"},
                          {"link, low draw", true, true, true, true, "link"},
                          {"link, high draw", true, true, true, false, "next"},
                          {"no previous", true, false, true, true, "next"}};
    for (const Case& c : cases) {
        Waypoints* here = Node({0, 0, 0});
        Waypoints* next = Node({0, 0, 20});
        Waypoints* previous = Node({0, 0, -20});
        Waypoints* link = Node({20, 0, 0});
        EXPECT_EQ(here->getPosition(), Vector3(0.0f));
        if (c.next) here->nextWaypoint = next;
        if (c.previous) here->previousWaypont = previous;
        if (c.link) here->link = link;
        Pedestrian* walker = Walker({1.0f, 0.0f, 1.0f}, here);
        std::uint64_t seed = 1;
        while ((engine::Random(seed).Range(0, 100) <= 20) != c.lowDraw) ++seed;
        CityLifeRandom::Source().InitState(seed);
        walker->Step(0.02f);
        Waypoints* chosen = walker->currentNode.Get();
        const char* got = chosen == next ? "next" : chosen == previous ? "previous" : chosen == link ? "link" : "?";
        EXPECT_STREQ(got, c.expected) << c.what;
        for (Waypoints* w : {here, next, previous, link}) engine::Object::DestroyImmediate(w->gameObject());
        engine::Object::DestroyImmediate(walker->gameObject());
    }
}

// It speeds up by accel squared each step up to its limit, walking toward its node.
TEST_F(OlderPedestrians, WalkerSpeedsUpToItsLimit) {
    Waypoints* far = Node({0, 0, 500});
    Pedestrian* walker = Walker({0, 0, 0}, far);
    walker->Step(0.02f);
    EXPECT_NEAR(walker->currentSpeed, 0.64f, 1e-5f);
    EXPECT_NEAR(walker->transform()->position().z, 0.64f * 0.02f, 1e-4f);
    for (int i = 0; i < 40; ++i) walker->Step(0.02f);
    EXPECT_EQ(walker->currentSpeed, walker->speedLimit);
}

// A car touching it, or a traffic car right in front, makes it fall once with one event; 5 s later
// its second child is removed.
TEST_F(OlderPedestrians, WalkerFallsOnceForATrafficCarAhead) {
    ASSERT_TRUE(GameMessenger::AddListener(GameMessageType::pedestrian, &falls, &Falls::OnPedestrian));
    Pedestrian* walker = Walker({0, 0, 0}, Node({0, 0, 500}));
    walker->_layer = CityLayers::Bit(CityLayers::kTrafficCars);
    GameObject::Create("First", walker->transform());
    GameObject* second = GameObject::Create("Second", walker->transform());
    MakeTrafficCar({0.0f, 0.0f, 1.5f}, 90.0f);  // its side 0.6 m ahead
    Step(1);
    walker->Step(0.02f);
    walker->Step(0.02f);
    EXPECT_TRUE(walker->fallen());
    EXPECT_EQ(falls.events, 1);
    const Vector3 at = walker->transform()->position();
    walker->Step(0.02f);
    EXPECT_EQ(walker->transform()->position(), at) << "a fallen walker lies still";
    engine::Ref<GameObject> secondRef(second);
    Step(5 * 60 + 5);
    EXPECT_EQ(secondRef.Get(), nullptr);
    EXPECT_EQ(falls.events, 1);
}

// The spawner fills every third node within its reach (up to one more than its population) and
// removes walkers that are too far.
TEST_F(OlderPedestrians, SpawnerFillsEveryThirdNearNodeAndDropsFarWalkers) {
    std::vector<Waypoints*> nodes;
    for (int i = 0; i < 12; ++i) nodes.push_back(Node({static_cast<float>(i) * 5.0f, 0, 0}));
    nodes.push_back(Node({500, 0, 0}));  // index 12: a third node, but out of reach
    auto* spawner = GameObject::Create("Spawner")->AddComponent<PedestrianSpawner>();
    spawner->people = {{"prefabs/people/Pedestrian_Red.json"}};
    Step(1);
    EXPECT_EQ(spawner->totalAi, 4) << "nodes 0, 3, 6 and 9";
    spawner->spawnedAi.front()->transform()->SetPosition({0, 0, 200});
    spawner->Spawn();
    EXPECT_EQ(spawner->totalAi, 7) << "four more, one removed";
    spawner->totalPopulationMax = 2;
    spawner->Spawn();
    EXPECT_EQ(spawner->totalAi, 7) << "full";
}

// The manager scatters 200 copies within 100 m of the car; those more than 300 m away are put
// 200 m ahead of it, within 100 m either way.
TEST_F(OlderPedestrians, ManagerScattersAndBringsBackAhead) {
    GameObject* car = MakePlayer({1000.0f, 0.0f, 0.0f});
    auto* manager = GameObject::Create("PedestrianManager")->AddComponent<PedestrianManager>();
    manager->_pedestrianPrefab = {"prefabs/people/Pedestrian_Red.json"};
    manager->CreatePedestrians();
    ASSERT_EQ(manager->_pedestrians.size(), 200u);
    for (auto& p : manager->_pedestrians) {
        EXPECT_LE(std::abs(p->position().x - 1000.0f), 100.0f);
        EXPECT_LE(std::abs(p->position().z), 100.0f);
    }
    car->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Step(static_cast<int>(10.1 * 60));
    for (auto& p : manager->_pedestrians) {
        EXPECT_LE(std::abs(p->position().x), 100.0f);
        EXPECT_LE(std::abs(p->position().z - 200.0f), 100.0f) << "ahead of the car";
    }
}

}  // namespace
