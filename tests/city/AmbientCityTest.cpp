// The ambient city: the boats on their route, the random harbour sounds, the fog gates, the sun,
// the spinners, the render queue and the old block grid.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "city/AmbientSounds.h"
#include "city/CityGenerator.h"
#include "city/DayTime.h"
#include "city/FogController.h"
#include "city/RotateCube.h"
#include "city/SetRenderQueue.h"
#include "city/Ships.h"
#include "city/ShipsController.h"
#include "city/ShipsWaypoints.h"
#include "core/Configuration.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "tests/city/CityTestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Gives each test a world and builds routes for the boats. Route always links a full circle, so a
// test that needs an open end cuts `_nextWaypoint` itself.
class AmbientCity : public citytest::CityWorld {
protected:
    // Fog and the sound setting live outside the test world, so a change would carry over into the
    // next test. Putting them back here also covers a test that stops early at a failed assertion.
    ~AmbientCity() override {
        engine::RenderSettings::Reset();
        Configuration::Instance().setSound(true);
    }

    /// A closed route of `count` nodes 150 m apart on a circle, under "Route".
    std::vector<ShipsWaypoints*> Route(int count) {
        GameObject* route = GameObject::Create("Route");
        std::vector<ShipsWaypoints*> nodes;
        for (int k = 0; k < count; ++k) {
            GameObject* n = GameObject::Create("Node");
            n->transform()->SetParent(route->transform(), false);
            // Node k stands k/count of a full turn from the x axis. Six nodes are 60 degrees
            // apart, so the straight leg to the next equals the 150 m radius; three nodes give
            // legs of about 260 m and two of 300 m.
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(count);
            n->transform()->SetPosition({150.0f * std::cos(a), 0.0f, 150.0f * std::sin(a)});
            nodes.push_back(n->AddComponent<ShipsWaypoints>());
        }
        // A second pass, because a successor must exist before it can be linked. The remainder
        // closes the loop: of six nodes, node 5 leads to (5 + 1) % 6 = 0.
        for (int k = 0; k < count; ++k) nodes[static_cast<std::size_t>(k)]->_nextWaypoint = nodes[static_cast<std::size_t>((k + 1) % count)];
        return nodes;
    }
};

// Each boat starts at a node of its own; boats beyond the number of nodes stay where they are.
TEST_F(AmbientCity, BoatsStartAtDistinctNodes) {
    struct Case {
        int boats, nodes;
    };
    const Case cases[] = {{2, 6}, {3, 3}, {4, 2}};
    for (const Case& c : cases) {
        const std::vector<ShipsWaypoints*> nodes = Route(c.nodes);
        GameObject* holder = GameObject::Create("Ships");
        // Kept off while the controller gets its route and boats, so that it wakes with both set.
        // The boats are checked straight after the SetActive(true) below with no frame in between,
        // so the start nodes must be handed out during activation itself.
        holder->SetActive(false);
        auto* controller = holder->AddComponent<ShipsController>();
        controller->_waypointsContainer = nodes.front()->transform()->parent()->gameObject();
        std::vector<Ships*> boats;
        for (int b = 0; b < c.boats; ++b) {
            GameObject* boat = GameObject::Create("Ship");
            // Far outside the circle, whose nodes have z between -150 and 150, so a boat that was
            // never placed can be told by its z.
            boat->transform()->SetPosition({0.0f, 0.0f, -900.0f});
            boats.push_back(boat->AddComponent<Ships>());
            controller->_ships.emplace_back(boats.back());
        }
        holder->SetActive(true);
        // Start points as text in whole metres, such as "150,0" for node 0. Cutting off the
        // fractions can't merge two nodes, as they are at least 150 m apart, so a set smaller than
        // the number of sailing boats means a shared node.
        std::set<std::string> starts;
        int sailing = 0;
        for (Ships* boat : boats) {
            if (!boat->isActive()) {
                EXPECT_EQ(boat->transform()->position().z, -900.0f) << "a boat without a node rests";
                continue;
            }
            ++sailing;
            const Vector3 p = boat->transform()->position();
            starts.insert(std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.z)));
        }
        EXPECT_EQ(sailing, std::min(c.boats, c.nodes)) << c.boats << " boats, " << c.nodes << " nodes";
        EXPECT_EQ(starts.size(), static_cast<std::size_t>(sailing)) << "distinct start nodes";
        engine::Object::DestroyImmediate(holder);
        // The boats are not children of the holder, so each needs its own removal before the next
        // case builds a new fleet.
        for (Ships* boat : boats) engine::Object::DestroyImmediate(boat->gameObject());
        engine::Object::DestroyImmediate(nodes.front()->transform()->parent()->gameObject());
    }
}

// A boat sails its loop: level, at its speed, aiming at the node after next within 55 m; a node
// without a successor ends the voyage.
TEST_F(AmbientCity, ABoatSailsItsRoute) {
    std::vector<ShipsWaypoints*> nodes = Route(6);
    GameObject* boat = GameObject::Create("Ship");
    auto* ship = boat->AddComponent<Ships>();
    ship->_velocity = 10.0f;
    ship->StartAt(*nodes[0]);
    EXPECT_EQ(ship->nextWaypoint(), nodes[1]);
    std::set<ShipsWaypoints*> aimed;
    // Six legs of 150 m make 900 m, or 90 s at 10 m/s, so 120 s at 60 frames a second leave time
    // to spare. The target is noted in each frame because it changes on the way.
    for (int f = 0; f < 60 * 120; ++f) {
        Step();
        aimed.insert(ship->nextWaypoint());
        EXPECT_NEAR(engine::Quat::EulerAngles(boat->transform()->localRotation()).x, 0.0f, 0.01f) << "a level keel";
    }
    EXPECT_EQ(aimed.size(), 6u) << "round the whole loop in two minutes at 10 m/s";
    // The route ends at a node without a successor.
    nodes[3]->_nextWaypoint = nullptr;
    ship->StartAt(*nodes[2]);
    // From node 2 only the 150 m leg to node 3 is left, about 15 s of sailing, so a minute is well
    // past the end.
    Step(60 * 60);
    EXPECT_FALSE(ship->sailing());
    const Vector3 stop = boat->transform()->position();
    Step(60);
    EXPECT_EQ(boat->transform()->position(), stop);
}

// The random source plays one of the clips in a frame whose draw in [0, 400) is 23, on the seeded
// source; with the sound setting off the sources' objects are off until it comes back.
TEST_F(AmbientCity, AmbientSoundsDrawOneFrameIn400) {
    auto& audio = world->EmplaceSystem<engine::AudioModule>(50, std::make_unique<engine::SilentAudioBackend>());
    UsePackagedAssets();
    Configuration::Instance().setSound(false);
    GameObject* root = GameObject::Create("AmbientSounds");
    GameObject* surf = GameObject::Create("Surf");
    surf->transform()->SetParent(root->transform(), false);
    surf->AddComponent<engine::AudioSource>()->loop = true;
    GameObject* random = GameObject::Create("RandomSounds");
    random->transform()->SetParent(root->transform(), false);
    auto* source = random->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    root->SetActive(false);
    auto* ambience = root->AddComponent<AmbientSounds>();
    ambience->_ambientSounds = {{"sounds/gull_cry.wav"}};
    ambience->_randomAudioSource = source;
    root->SetActive(true);
    Step(3);
    EXPECT_FALSE(surf->activeSelf()) << "sound off";
    EXPECT_TRUE(random->activeSelf()) << "the random source stays, silent";
    Configuration::Instance().setSound(true);

    // The frame the seeded draw first gives 23.
    AmbientSounds::Draws().InitState(4242);
    // A second generator with the same seed yields the same numbers, so the wait can be counted
    // ahead without using up the component's own draws. `expected` counts the draws before the
    // first 23: were the very first draw a 23, it would be 0 and the clip would start in frame 1.
    engine::Random copy;
    copy.InitState(4242);
    int expected = 0;
    while (copy.Range(0, AmbientSounds::kDrawRange) != AmbientSounds::kPlayingDraw) ++expected;
    const auto& backend = dynamic_cast<engine::SilentAudioBackend&>(audio.Audio().Backend());
    // No frame may run between the seeding and this loop, since its draw would shift the count.
    // The limit of 5000 frames keeps the test from hanging if the clip never starts.
    int frame = 0;
    while (backend.StartCount("gull_cry") == 0 && frame < 5000) {
        Step();
        ++frame;
    }
    EXPECT_TRUE(surf->activeSelf()) << "sound on again";
    EXPECT_EQ(frame, expected + 1) << "one draw a frame until the 23";
    EXPECT_TRUE(source->isPlaying());
}

// Fog gates set the scene's fog as the player's car drives in; other cars leave it.
TEST_F(AmbientCity, FogGatesSwitchTheFog) {
    struct Case {
        std::string_view tag;
        bool gateFog, fogAfter;
    };
    const Case cases[] = {{CityTags::kCar, true, true}, {CityTags::kCar, false, false}, {CityTags::kAI, true, false}};
    for (const Case& c : cases) {
        engine::RenderSettings::fog = false;
        // The fog starts opposite to what the gate would set, so the result shows whether the gate
        // acted. For the AI car it starts off, the gate would turn it on, and it must stay off.
        if (!c.gateFog) engine::RenderSettings::fog = true;
        GameObject* gate = GameObject::Create("FogGate");
        auto* box = gate->AddComponent<engine::BoxCollider>();
        box->SetSize({16.0f, 4.0f, 1.0f});
        box->SetIsTrigger(true);
        gate->AddComponent<FogController>()->fog = c.gateFog;
        GameObject* car = GameObject::Create("Car");
        car->SetTag(std::string(c.tag));
        // Clear of the gate at first: the half depths of car and trigger add up to 2.1 + 0.5 = 2.6
        // m, and the centres are 10 m apart. Steps run before the move, so the overlap begins as
        // an entry.
        car->transform()->SetPosition({0.0f, 1.0f, -10.0f});
        car->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.4f, 4.2f});
        car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        Step(2);
        car->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        Step(3);
        EXPECT_EQ(engine::RenderSettings::fog, c.fogAfter) << c.tag << " through a gate of " << c.gateFog;
        engine::Object::DestroyImmediate(car);
        engine::Object::DestroyImmediate(gate);
    }
}

// The sun turns 1 / factor degrees about its x axis every interval; a cube spins 50 degrees a second.
TEST_F(AmbientCity, TheSunAndTheSpinnersTurn) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(50.0f, 30.0f, 0.0f));
    // Set up before it wakes, as a scene does.
    sun->SetActive(false);
    auto* day = sun->AddComponent<DayTime>();
    day->_TimeToAdvance = 0.5f;
    day->_AdvanceFactor = 0.5f;
    sun->SetActive(true);
    GameObject* cube = GameObject::Create("Cube");
    cube->AddComponent<RotateCube>();
    // 140 frames are 2.33 s: the turns at 0.5, 1, 1.5 and 2 s are done and the one at 2.5 s is
    // not, giving 50 + 4 * 2 = 58 degrees. Ending between two turns keeps small rounding in the
    // summed frame times from changing the count.
    constexpr int kFrames = 60 * 2 + 20;
    Step(kFrames);
    EXPECT_NEAR(engine::Quat::EulerAngles(sun->transform()->rotation()).x, 58.0f, 0.05f) << "four turns of 2 degrees";
    EXPECT_NEAR(engine::Quat::EulerAngles(sun->transform()->rotation()).y, 30.0f, 0.05f);
    // 50 * 140 / 60 is about 116.7 degrees, less than a full turn, so the angle can be compared
    // without wrapping.
    const float yaw = engine::Quat::EulerAngles(cube->transform()->rotation()).y;
    EXPECT_NEAR(yaw, RotateCube::kDegreesPerSecond * kFrames / 60.0f, 0.5f) << "50 degrees a second";
}

// Renderers below the object take `_queue`, or the named queue when it is 0.
TEST_F(AmbientCity, RenderQueuesMapOntoTheDrawOrder) {
    struct Case {
        SetRenderQueue::eRenderQueue named;
        int queue, expected;
    };
    // The last row has both a name and a number: 2500 must win over the 2080 that beforeMask alone
    // gives.
    const Case cases[] = {{SetRenderQueue::eRenderQueue::regular, 0, 3000},
                          {SetRenderQueue::eRenderQueue::afterMask, 0, 3020},
                          {SetRenderQueue::eRenderQueue::beforeRegular, 0, 2090},
                          {SetRenderQueue::eRenderQueue::beforeMask, 0, 2080},
                          {SetRenderQueue::eRenderQueue::beforeMask, 2500, 2500}};
    for (const Case& c : cases) {
        GameObject* root = GameObject::Create("Sign");
        GameObject* face = GameObject::Create("Face");
        face->transform()->SetParent(root->transform(), false);
        auto* renderer = face->AddComponent<engine::MeshRenderer>();
        root->SetActive(false);
        auto* setter = root->AddComponent<SetRenderQueue>();
        setter->m_queues = c.named;
        setter->_queue = c.queue;
        root->SetActive(true);
        Step();
        EXPECT_EQ(renderer->material().Queue(), c.expected);
        engine::Object::DestroyImmediate(root);
    }
}

// The old block grid: the four blocks round the centre of an even grid are park, an odd grid has none.
TEST_F(AmbientCity, TheBlockGridHasItsParkInTheMiddle) {
    struct Case {
        int x, z, parks;
    };
    // One odd side is enough to leave no park, as 4 x 5 shows. On 2 x 2 the four middle blocks are
    // the whole grid; on 6 x 4 they are those with i of 2 or 3 and j of 1 or 2.
    const Case cases[] = {{4, 4, 4}, {5, 5, 0}, {4, 5, 0}, {2, 2, 4}, {6, 4, 4}};
    for (const Case& c : cases) {
        int parks = 0;
        for (int i = 0; i < c.x; ++i)
            for (int j = 0; j < c.z; ++j) parks += CityGenerator::IsParkBlock(i, j, c.x, c.z) ? 1 : 0;
        EXPECT_EQ(parks, c.parks) << c.x << " x " << c.z;
    }
    for (auto [i, j] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}}) EXPECT_TRUE(CityGenerator::IsParkBlock(i, j, 4, 4));
    UsePackagedAssets();
    CityGenerator::Grid grid;
    grid._matrix_X = grid._matrix_Z = 4;
    grid._blockSize = 100;
    // One prefab in each list, so a block's name tells which list it came from.
    grid._cityBlock = {"prefabs/gifts/GiftBills.json"};
    grid._parkBlock = {"prefabs/gifts/GiftIngots.json"};
    grid.EndColliders = {"prefabs/gifts/GiftMystery.json"};
    GameObject* city = CityGenerator::CreateCity(grid);
    ASSERT_EQ(city->name(), "City");
    // 4 x 4 blocks and one end piece, which comes last as child 16. Asserted, because the GetChild
    // calls below rely on it.
    ASSERT_EQ(city->transform()->childCount(), 17);
    int parkBlocks = 0;
    for (int k = 0; k < 16; ++k) {
        engine::Transform* block = city->transform()->GetChild(k);
        if (block->gameObject()->name().rfind("GiftIngots", 0) == 0) {
            ++parkBlocks;
            EXPECT_TRUE(block->position().x == 100.0f || block->position().x == 200.0f);
        }
    }
    EXPECT_EQ(parkBlocks, 4);
    EXPECT_EQ(city->transform()->GetChild(16)->localScale(), Vector3(4.0f, 1.0f, 4.0f));
}

}  // namespace
