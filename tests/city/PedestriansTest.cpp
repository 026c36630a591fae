// The pedestrians: the city switch by 800 m, each group's window in the player car's frame, the
// slots' walk and turn with scripted draws, the look-ahead, and a hit with its one event and the
// slot's clearing. The older, unused walkers are tested at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "city/AnimatorToRagdoll.h"
#include "city/CityLifeRandom.h"
#include "city/Peaton.h"
#include "city/People.h"
#include "city/PeopleController.h"
#include "city/PeopleSpawner.h"
#include "core/GameMessenger.h"
#include "engine/core/LifetimeToken.h"
#include "core/PrefabsList.h"
#include "engine/core/Quat.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "tests/city/CityTestWorld.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

struct HitListener {
    int events = 0;
    int last = 0;
    void OnPedestrian(int value) {
        ++events;
        last = value;
    }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }
    engine::LifetimeToken _lifetime;
};

// A seed whose draws the game sees satisfy `wanted` (tried in order, so the test always runs the same).
std::uint64_t SeedWhere(const std::function<bool(engine::Random&)>& wanted) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random r(seed);
        if (wanted(r)) return seed;
    }
}

class Pedestrians : public citytest::CityWorld {
protected:
    Pedestrians() {
        _root = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    }
    ~Pedestrians() override {
        GameMessenger::RemoveListener(GameMessageType::pedestrian, &hits, &HitListener::OnPedestrian);
        world.reset();
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_root);
    }

    /// The template registry with the shipped pedestrians (or none).
    PrefabsList* Registry(bool withPeople = true) {
        auto* list = GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
        if (withPeople) list->_Peoples = {{"prefabs/people/Pedestrian_Red.json"}, {"prefabs/people/Pedestrian_Blue.json"}};
        return list;
    }

    /// A switched-off slot under `parent` at `at` with its markers `half` metres either side along z.
    People* MakeSlot(engine::Transform* parent, Vector3 at, float half = 10.0f) {
        auto* go = GameObject::Create("People", parent);
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* slot = go->AddComponent<People>();
        auto* left = GameObject::Create("LimitLeft", go->transform());
        left->transform()->SetLocalPosition({0.0f, 0.0f, -half});
        auto* right = GameObject::Create("LimitRight", go->transform());
        right->transform()->SetLocalPosition({0.0f, 0.0f, half});
        slot->_limitLeft = left;
        slot->_limitRight = right;
        slot->_layer = CityLayers::Bit(CityLayers::kPlayerCar);
        return slot;
    }

    /// A switched-on slot with a walking body (state and objective set by the test); `parent` is
    /// a city's group, or none for a lone slot.
    People* WalkingSlot(Vector3 at = {0.0f, 0.0f, 0.0f}, engine::Transform* parent = nullptr) {
        if (!PrefabsList::Instance()) Registry();
        People* slot = MakeSlot(parent, at);
        slot->gameObject()->SetActive(true);
        EXPECT_TRUE(slot->_bodyActive.Get());
        return slot;
    }

    /// A switched-on pedestrian city ("PeopleController") with one group holding a switched-off
    /// slot at each of `places`; with `city` false the group stands alone, its slots making and
    /// destroying their bodies themselves.
    PeopleSpawner* Group(bool city, const std::vector<Vector3>& places) {
        GameObject* top = city ? GameObject::Create("PeopleController") : nullptr;
        if (top) {
            top->SetActive(false);
            top->AddComponent<PeopleController>();
        }
        auto* group = GameObject::Create("PeopleSpawner", top ? top->transform() : nullptr);
        group->SetActive(false);
        auto* spawner = group->AddComponent<PeopleSpawner>();
        for (const Vector3& at : places) MakeSlot(group->transform(), at);
        group->SetActive(true);
        if (top) top->SetActive(true);
        return spawner;
    }

    /// Every pedestrian body in the world, switched on or kept.
    static std::size_t Bodies() { return GameObject::FindObjectsOfType<Peaton>(true).size(); }

    HitListener hits;

private:
    std::filesystem::path _root;
};

// A slot is on only strictly inside the window of the player car's frame: 70 m to either side,
// 50 m behind, 150 m ahead; the window turns with the car.
TEST_F(Pedestrians, WindowSwitchesSlotsStrictlyInsideThePlayersFrame) {
    Registry();
    GameObject* player = MakePlayer({200.0f, 0.0f, 300.0f});
    auto* group = GameObject::Create("Group");
    group->SetActive(false);
    group->AddComponent<PeopleSpawner>();
    struct Case {
        Vector3 local;
        bool on;
    };
    const Case cases[] = {{{69.0f, 0, 0}, true},  {{70.0f, 0, 0}, false},  {{-69.0f, 0, 0}, true},  {{-70.0f, 0, 0}, false},
                          {{0, 0, 149.0f}, true}, {{0, 0, 150.0f}, false}, {{0, 0, -49.0f}, true}, {{0, 0, -50.0f}, false},
                          {{0, 0, 0}, true},      {{69.0f, 0, 149.0f}, true}};
    std::vector<People*> slots;
    for (const Case& c : cases) slots.push_back(MakeSlot(group->transform(), player->transform()->position() + c.local));
    group->SetActive(true);
    Step(2);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->gameObject()->activeSelf(), cases[i].on) << "slot at local " << cases[i].local.x << ", " << cases[i].local.z;
        EXPECT_EQ(slots[i]->_bodyActive.Get() != nullptr, cases[i].on) << "a body exists only in the window";
    }
    // Turned to face east, the slot 100 m north is 100 m to the car's left: outside.
    player->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    Step(2);
    EXPECT_FALSE(slots[4]->gameObject()->activeSelf());
    EXPECT_EQ(slots[4]->_bodyActive.Get(), nullptr) << "switched off, the body is gone";
}

// The window is looked at every other frame.
TEST_F(Pedestrians, WindowIsCheckedEveryOtherFrame) {
    Registry();
    GameObject* player = MakePlayer({0.0f, 0.0f, 0.0f});
    auto* group = GameObject::Create("Group");
    group->SetActive(false);
    group->AddComponent<PeopleSpawner>();
    People* slot = MakeSlot(group->transform(), {0.0f, 0.0f, 20.0f});
    group->SetActive(true);
    Step(1);
    ASSERT_TRUE(slot->gameObject()->activeSelf());
    player->transform()->SetPosition({0.0f, 0.0f, 500.0f});
    Step(1);
    EXPECT_TRUE(slot->gameObject()->activeSelf()) << "not on this frame";
    Step(1);
    EXPECT_FALSE(slot->gameObject()->activeSelf());
}

// Groups closer than 800 m to the car are on, the others off; nothing happens without a car.
TEST_F(Pedestrians, CitySwitchKeepsGroupsWithin800mOn) {
    Registry();
    auto* city = GameObject::Create("PeopleController");
    city->SetActive(false);
    auto* controller = city->AddComponent<PeopleController>();
    auto makeGroup = [&](float x) {
        auto* g = GameObject::Create("Group", city->transform());
        g->SetActive(false);
        g->transform()->SetPosition({x, 0.0f, 0.0f});
        return g->AddComponent<PeopleSpawner>();
    };
    PeopleSpawner* near = makeGroup(799.0f);
    PeopleSpawner* far = makeGroup(800.0f);
    MakeSlot(near->transform(), {799.0f, 0.0f, 10.0f});
    city->SetActive(true);
    Step(2);
    EXPECT_FALSE(near->gameObject()->activeSelf()) << "no car yet: nothing is switched";
    EXPECT_EQ(controller->_peopleSpawnersList.size(), 2u);
    EXPECT_EQ(near->_peopleList.size(), 1u) << "the city collected its groups' slots when it woke";
    GameObject* player = MakePlayer({0.0f, 0.0f, 0.0f});
    Step(2);
    EXPECT_TRUE(near->gameObject()->activeSelf());
    EXPECT_FALSE(far->gameObject()->activeSelf());
    player->transform()->SetPosition({2.0f, 0.0f, 0.0f});
    Step(1);
    EXPECT_TRUE(far->gameObject()->activeSelf());
    player->transform()->SetPosition({-2.0f, 0.0f, 0.0f});
    Step(1);
    EXPECT_FALSE(near->gameObject()->activeSelf());
}

// Switched on, a slot makes a random body at its own place, walking or turning with even chances,
// heading for one of its markers; an empty list makes none and says so once.
TEST_F(Pedestrians, SlotMakesARandomBodyAndEmptyListWarnsOnce) {
    Registry();
    People* slot = MakeSlot(nullptr, {5.0f, 0.0f, 5.0f});
    slot->gameObject()->SetActive(true);
    ASSERT_TRUE(slot->_bodyActive.Get());
    EXPECT_EQ(slot->_bodyActive->transform()->parent(), slot->transform());
    EXPECT_NEAR(glm::distance(slot->_bodyActive->transform()->position(), Vector3(5.0f, 0.0f, 5.0f)), 0.0f, 1e-4f);
    EXPECT_TRUE(slot->_isActive && slot->_canWalk);
    EXPECT_TRUE(slot->_objectivePosition == slot->_limitLeft || slot->_objectivePosition == slot->_limitRight);
    EXPECT_TRUE(slot->_bodyActive->GetComponentInChildren<AnimatorToRagdoll>()) << "the shipped body has its skeleton";

    PrefabsList::Instance()->_Peoples.clear();
    testsupport::LogCapture log;
    auto* city = GameObject::Create("PeopleController")->AddComponent<PeopleController>();
    People* a = MakeSlot(city->transform(), {0, 0, 0});
    People* b = MakeSlot(city->transform(), {0, 0, 30});
    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(a->_bodyActive.Get(), nullptr);
    EXPECT_EQ(b->_bodyActive.Get(), nullptr);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("pedestrian list is empty") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

// Walking: within 2 m of the objective, or on the one draw in 3,500 that is 23, the pedestrian turns
// round toward the other marker; otherwise it steps a frame's share of the way to its objective.
TEST_F(Pedestrians, WalkTurnsAtArrivalOrOnTheRareDraw) {
    struct Case {
        const char* what;
        float fromObjective;
        bool draw23;
        bool turns;
    };
    const Case cases[] = {{"far, usual draw", 8.0f, false, false},
                          {"just over 2 m", 2.1f, false, false},
                          {"within 2 m", 1.9f, false, true},
                          {"far, the rare draw", 8.0f, true, true}};
    for (const Case& c : cases) {
        People* slot = WalkingSlot();
        engine::Transform* body = slot->_bodyActive->transform();
        slot->_state = People::ePeopleStates::walk;
        slot->_objectivePosition = slot->_limitRight;
        body->SetPosition(slot->_limitRight->transform()->position() - Vector3(0.0f, 0.0f, c.fromObjective));
        body->LookAt(*slot->_limitRight->transform());
        CityLifeRandom::Source().InitState(SeedWhere([&](engine::Random& r) { return (r.Range(0, 3500) == 23) == c.draw23; }));
        const float before = glm::distance(body->position(), slot->_limitRight->transform()->position());
        slot->Walk(0.02f);
        const float after = glm::distance(body->position(), slot->_limitRight->transform()->position());
        EXPECT_EQ(slot->_state == People::ePeopleStates::rotate, c.turns) << c.what;
        EXPECT_EQ(slot->_objectivePosition == slot->_limitLeft, c.turns) << c.what;
        if (!c.turns) {
            EXPECT_NEAR(before - after, before * 0.02f * 5.0f * 0.01f, 1e-4f) << c.what << ": a share of the way";
        }
        engine::Object::DestroyImmediate(slot->gameObject());
    }
}

// Turning: the body turns toward the new objective and keeps drifting toward the marker it left
// until it faces within 32 degrees of the objective; then it walks, looking straight at it.
TEST_F(Pedestrians, TurnDriftsTheOldWayUntilWithin32Degrees) {
    struct Case {
        float offDegrees;
        bool walks;
    };
    const Case cases[] = {{180.0f, false}, {34.0f, false}, {31.0f, true}, {5.0f, true}};
    for (const Case& c : cases) {
        People* slot = WalkingSlot();
        engine::Transform* body = slot->_bodyActive->transform();
        body->SetPosition({0.0f, 0.0f, 0.0f});
        slot->_state = People::ePeopleStates::rotate;
        slot->_objectivePosition = slot->_limitRight;  // +z; the marker left behind is -z
        body->SetRotation(engine::Quat::Euler(0.0f, c.offDegrees, 0.0f));
        const float toOld = glm::distance(body->position(), slot->_limitLeft->transform()->position());
        slot->Walk(0.001f);
        EXPECT_EQ(slot->_state == People::ePeopleStates::walk, c.walks) << c.offDegrees;
        if (c.walks) {
            EXPECT_NEAR(engine::Quat::Angle(body->rotation(), engine::Quat::LookRotation({0, 0, 1})), 0.0f, 0.1f) << "looks straight at it";
        } else {
            EXPECT_LT(glm::distance(body->position(), slot->_limitLeft->transform()->position()), toOld) << c.offDegrees << ": drifts the old way";
            EXPECT_LT(engine::Quat::Angle(body->rotation(), engine::Quat::LookRotation({0, 0, 1})), c.offDegrees) << "turns";
        }
        engine::Object::DestroyImmediate(slot->gameObject());
    }
}

// The look-ahead ray turns a walker back from the player's car in front of it, and only from that.
TEST_F(Pedestrians, LookAheadTurnsBackFromThePlayersCarOnly) {
    struct Case {
        const char* what;
        const char* tag;
        int layer;
        float face;  // the car's near side, metres ahead
        bool turns;
    };
    const Case cases[] = {{"the player's car", "Car", CityLayers::kPlayerCar, 0.6f, true},
                          {"a traffic car", "AI", CityLayers::kPlayerCar, 0.6f, false},
                          {"off the look-ahead's layer", "Car", CityLayers::kTrafficCars, 0.6f, false},
                          {"beyond the ray", "Car", CityLayers::kPlayerCar, 1.2f, false}};
    for (const Case& c : cases) {
        People* slot = WalkingSlot({0.0f, 0.0f, 0.0f});
        engine::Transform* body = slot->_bodyActive->transform();
        slot->_state = People::ePeopleStates::walk;
        slot->_objectivePosition = slot->_limitRight;
        body->LookAt(*slot->_limitRight->transform());
        GameObject* car = MakePlayer({0.0f, 0.5f, c.face + 0.95f});  // side on across the walker's way
        car->SetTag(c.tag);
        car->SetLayer(c.layer);
        car->GetComponent<engine::BoxCollider>()->SetSize({4.4f, 1.4f, 1.9f});
        Step(1);
        slot->_state = People::ePeopleStates::walk;
        slot->_objectivePosition = slot->_limitRight;
        CityLifeRandom::Source().InitState(SeedWhere([](engine::Random& r) { return r.Range(0, 3500) != 23; }));
        slot->Walk(0.02f);
        EXPECT_EQ(slot->_state == People::ePeopleStates::rotate, c.turns) << c.what;
        engine::Object::DestroyImmediate(car);
        engine::Object::DestroyImmediate(slot->gameObject());
    }
}

class PedestrianHit : public Pedestrians {
protected:
    /// A walking slot in the player's path (in a city's group, or alone), and the player's car
    /// driving into it at 6 m/s.
    void DriveInto(bool inCity = false) {
        if (!PrefabsList::Instance()) Registry();
        engine::Transform* group = inCity ? Group(true, {})->transform() : nullptr;
        slot = WalkingSlot({0.0f, 0.12f, 0.0f}, group);
        slot->_layer = 0;  // no look-ahead: the walker stays in the car's way
        car = MakePlayer({0.0f, 0.8f, -6.0f});
        auto* rb = car->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetMass(1200.0f);
        Step(1);
        rb->SetVelocity({0.0f, 0.0f, 6.0f});
        ASSERT_TRUE(GameMessenger::AddListener(GameMessageType::pedestrian, &hits, &HitListener::OnPedestrian));
        for (int i = 0; i < 120 && hits.events == 0; ++i) Step(1);
    }
    People* slot = nullptr;
    GameObject* car = nullptr;
};

// Touched by the player's car the body falls as a ragdoll, raises one `pedestrian` event with 1,
// and 5 s later the slot is clear, back at its start, and makes a new body when switched on again.
TEST_F(PedestrianHit, OneEventRagdollAndTheSlotClearedFiveSecondsLater) {
    DriveInto();
    ASSERT_EQ(hits.events, 1);
    EXPECT_EQ(hits.last, 1);
    GameObject* body = slot->_bodyActive.Get();
    ASSERT_TRUE(body);
    EXPECT_FALSE(slot->_isActive);
    EXPECT_FALSE(slot->_canWalk);
    EXPECT_FALSE(body->GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(body->GetComponent<engine::CapsuleCollider>()->enabled());
    auto* skeleton = body->GetComponentInChildren<AnimatorToRagdoll>();
    ASSERT_TRUE(skeleton);
    ASSERT_FALSE(skeleton->childRigidBodies.empty());
    for (auto& limb : skeleton->childRigidBodies) EXPECT_FALSE(limb->isKinematic()) << limb->name();
    for (auto& c : skeleton->childCollider) EXPECT_TRUE(c->enabled() && c->gameObject()->activeSelf()) << c->name();
    Step(60);
    EXPECT_EQ(hits.events, 1) << "the car pushing on raises no second event";
    slot->transform()->SetPosition({3.0f, 0.12f, 3.0f});  // wherever it was pushed
    Step(4 * 60 + 10);
    EXPECT_EQ(slot->_bodyActive.Get(), nullptr) << "cleared 5 s after the hit";
    EXPECT_NEAR(glm::distance(slot->transform()->position(), Vector3(0.0f, 0.12f, 0.0f)), 0.0f, 1e-4f) << "back at its start";
    slot->gameObject()->SetActive(false);
    slot->gameObject()->SetActive(true);
    EXPECT_TRUE(slot->_bodyActive.Get() && slot->_isActive && slot->_canWalk) << "usable again";
}

// A slot switched off while its hit body waits for removal cancels that removal: switched on
// again within the 5 s it keeps its new pedestrian.
TEST_F(PedestrianHit, SwitchedOffAfterAHitKeepsItsNextPedestrian) {
    DriveInto();
    ASSERT_EQ(hits.events, 1);
    Step(60);
    slot->gameObject()->SetActive(false);
    EXPECT_EQ(slot->_bodyActive.Get(), nullptr) << "cleared at once";
    slot->gameObject()->SetActive(true);
    GameObject* next = slot->_bodyActive.Get();
    ASSERT_TRUE(next);
    engine::Object::DestroyImmediate(car);
    Step(5 * 60);
    EXPECT_EQ(slot->_bodyActive.Get(), next);
    EXPECT_TRUE(slot->_isActive);
}

// The skeleton's limbs are kinematic and without colliders until hit, and free afterwards.
TEST_F(Pedestrians, SkeletonStaysKinematicUntilHit) {
    People* slot = WalkingSlot();
    auto* skeleton = slot->_bodyActive->GetComponentInChildren<AnimatorToRagdoll>();
    ASSERT_TRUE(skeleton);
    ASSERT_EQ(skeleton->childRigidBodies.size(), skeleton->childCollider.size());
    for (auto& limb : skeleton->childRigidBodies) EXPECT_EQ(limb->body(), nullptr) << "an animated limb touches nothing";
    for (bool kinematic : {true, false, true}) {
        skeleton->SetChildRigidBodiesKinimatic(kinematic);
        for (auto& limb : skeleton->childRigidBodies) {
            EXPECT_EQ(limb->isKinematic(), kinematic);
            if (!kinematic) {
                EXPECT_NE(limb->body(), nullptr) << "a falling limb is simulated";
            }
        }
        for (auto& c : skeleton->childCollider) {
            EXPECT_EQ(c->enabled(), !kinematic);
            EXPECT_EQ(c->gameObject()->activeSelf(), !kinematic);
        }
    }
}

// The city lends kept bodies where a lone group makes new ones: driven the same way, the same
// pedestrians stand in the same places, turned the same way, frame after frame.
TEST_F(Pedestrians, KeptBodiesWalkAsNewOnesDo) {
    Registry();
    std::vector<Vector3> places;
    for (int i = 0; i < 24; ++i) places.push_back({i % 2 ? 20.0f : -20.0f, 0.0f, 35.0f * static_cast<float>(i)});
    for (int i = 0; i < 6; ++i) places.push_back({65.0f + static_cast<float>(i), 0.0f, 100.0f * static_cast<float>(i)});
    struct Seen {
        bool on;
        std::string body;
        Vector3 position;
        engine::Quaternion rotation;
    };
    struct Run {
        std::vector<std::vector<Seen>> frames;
        int switchedOn = 0;
        std::size_t distinctBodies = 0;
    };
    auto drive = [&](bool city) {
        CityLifeRandom::Source().InitState(77);
        GameObject* player = MakePlayer({0.0f, 0.0f, -60.0f});
        PeopleSpawner* group = Group(city, places);
        Run run;
        std::set<const GameObject*> bodies;
        std::vector<const GameObject*> last(places.size(), nullptr);
        for (int f = 0; f < 400; ++f) {
            // Up the line and back (within the city switch's 800 m of the group), turned round now
            // and then: slots switch on and off many times.
            const float z = 370.0f - 420.0f * std::cos(static_cast<float>(f) * 0.03f);
            player->transform()->SetPosition({0.0f, 0.0f, z});
            player->transform()->SetEulerAngles({0.0f, (f / 50) % 3 == 2 ? 180.0f : 0.0f, 0.0f});
            Step(1);
            auto& seen = run.frames.emplace_back();
            for (std::size_t i = 0; i < group->_peopleList.size(); ++i) {
                People* slot = group->_peopleList[i].Get();
                const GameObject* body = slot->_bodyActive.Get();
                if (body && body != last[i]) ++run.switchedOn;
                last[i] = body;
                if (body) bodies.insert(body);
                seen.push_back({slot->gameObject()->activeSelf(), body ? body->name() : "",
                                body ? body->transform()->position() : Vector3(0.0f),
                                body ? body->transform()->rotation() : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)});
            }
        }
        run.distinctBodies = bodies.size();
        engine::Object::DestroyImmediate(group->transform()->root()->gameObject());
        engine::Object::DestroyImmediate(player);
        return run;
    };
    const Run made = drive(false), lent = drive(true);
    EXPECT_GT(made.switchedOn, 60) << "slots switched on many times";
    EXPECT_EQ(lent.switchedOn, made.switchedOn);
    EXPECT_LT(lent.distinctBodies * 3, static_cast<std::size_t>(lent.switchedOn)) << "the city's bodies were lent again and again";
    ASSERT_EQ(lent.frames.size(), made.frames.size());
    int differing = 0;
    for (std::size_t f = 0; f < made.frames.size(); ++f)
        for (std::size_t i = 0; i < places.size(); ++i) {
            const Seen &a = made.frames[f][i], &b = lent.frames[f][i];
            const bool same = a.on == b.on && a.body == b.body && glm::distance(a.position, b.position) < 1e-4f &&
                              std::fabs(glm::dot(a.rotation, b.rotation)) > 1.0f - 1e-6f;
            if (!same && differing++ < 5) ADD_FAILURE() << "frame " << f << ", slot " << i << ": " << a.body << " / " << b.body;
        }
    EXPECT_EQ(differing, 0);
}

// However often slots or the whole city switch, each switched-on slot has one body of its own,
// standing as built at the slot's place, and a body is either in a slot or kept: none is lost,
// none made twice; a city going with its scene takes all of its bodies along.
TEST_F(Pedestrians, KeptBodiesAreNeitherLostNorDoubled) {
    struct Case {
        const char* what;
        int slots;
        int cycles;
        bool wholeCity;  // the frame-rate culling switches the city itself
    };
    const Case cases[] = {
        {"one slot switched on and off 40 times", 1, 40, false},
        {"more slots than bodies kept", 20, 6, false},
        {"the whole city switched off and on", 8, 6, true},
    };
    Registry();  // two templates
    const std::size_t kept = 2u * PeopleController::kKeptPerBody;
    // A body's parts, below its root (which the slot turns toward its objective).
    auto pose = [](GameObject& body) {
        std::vector<std::pair<Vector3, engine::Quaternion>> parts;
        body.ForEachInHierarchy([&](GameObject& g) {
            if (&g != &body) parts.emplace_back(g.transform()->localPosition(), g.transform()->localRotation());
        });
        return parts;
    };
    for (const Case& c : cases) {
        std::vector<Vector3> places;
        for (int i = 0; i < c.slots; ++i) places.push_back({0.0f, 0.0f, 30.0f * static_cast<float>(i)});
        PeopleSpawner* group = Group(true, places);  // no car: the test switches the slots itself
        auto* city = group->GetComponentInParent<PeopleController>();
        EXPECT_EQ(city->pool().waiting(), kept) << c.what << ": built when the city wakes";
        EXPECT_EQ(Bodies(), kept) << c.what;
        std::map<std::string, std::vector<std::pair<Vector3, engine::Quaternion>>> asBuilt;
        auto switchAll = [&](bool on) {
            if (c.wholeCity && city->gameObject()->activeSelf() != on) return city->gameObject()->SetActive(on);
            for (auto& slot : group->_peopleList) slot->gameObject()->SetActive(on);
        };
        for (int cycle = 0; cycle < c.cycles; ++cycle) {
            switchAll(true);
            std::set<GameObject*> out;
            for (auto& ref : group->_peopleList) {
                People* slot = ref.Get();
                GameObject* body = slot->_bodyActive.Get();
                ASSERT_TRUE(body) << c.what;
                EXPECT_TRUE(out.insert(body).second) << c.what << ": one body in two slots";
                EXPECT_EQ(body->transform()->parent(), slot->transform()) << c.what;
                EXPECT_TRUE(body->activeInHierarchy()) << c.what;
                EXPECT_LT(glm::distance(body->transform()->position(), slot->transform()->position()), 1e-4f) << c.what;
                auto* walker = body->GetComponent<Peaton>();
                ASSERT_TRUE(walker && walker->standing()) << c.what;
                for (auto& collider : walker->_atr->childCollider) EXPECT_FALSE(collider->gameObject()->activeSelf()) << c.what;
                auto [known, first] = asBuilt.try_emplace(body->name(), pose(*body));
                EXPECT_TRUE(first || known->second == pose(*body)) << c.what << ", cycle " << cycle << ": its limbs as built";
                // Halfway through its walk before it is handed back.
                body->GetComponent<engine::Animator>()->Advance(0.37f, 0.37f);
                slot->Walk(0.5f);
            }
            EXPECT_EQ(Bodies(), city->pool().waiting() + out.size()) << c.what;
            Step(1);
            switchAll(false);
            for (auto& slot : group->_peopleList) EXPECT_EQ(slot->_bodyActive.Get(), nullptr) << c.what;
            Step(1);
            EXPECT_EQ(city->pool().waiting(), Bodies()) << c.what << ": every body kept";
            EXPECT_LE(Bodies(), 2u * std::max<std::size_t>(PeopleController::kKeptPerBody, places.size())) << c.what;
        }
        // The scene unloads with some bodies out and the others kept.
        switchAll(true);
        engine::Object::Destroy(city->gameObject());
        Step(1);
        EXPECT_EQ(Bodies(), 0u) << c.what << ": gone with the city";
    }
}

// A knocked-down body lies where it fell: the city does not keep it, and the slot's next body is
// a standing one.
TEST_F(PedestrianHit, KnockedDownBodyIsNotKept) {
    for (bool switchedOffEarly : {false, true}) {
        DriveInto(true);
        ASSERT_EQ(hits.events, 1);
        auto* city = slot->GetComponentInParent<PeopleController>();
        const std::size_t waiting = city->pool().waiting();
        GameObject* fallen = slot->_bodyActive.Get();
        ASSERT_TRUE(fallen);
        if (switchedOffEarly) {
            Step(30);
            slot->gameObject()->SetActive(false);
        } else {
            Step(5 * 60 + 10);
        }
        Step(1);
        EXPECT_EQ(slot->_bodyActive.Get(), nullptr);
        EXPECT_EQ(city->pool().waiting(), waiting) << "not kept";
        EXPECT_EQ(Bodies(), waiting) << "destroyed";
        slot->gameObject()->SetActive(false);
        slot->gameObject()->SetActive(true);
        GameObject* next = slot->_bodyActive.Get();
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->GetComponent<Peaton>()->standing());
        engine::Object::DestroyImmediate(car);
        engine::Object::DestroyImmediate(city->gameObject());
        GameMessenger::RemoveListener(GameMessageType::pedestrian, &hits, &HitListener::OnPedestrian);
        hits.events = 0;
    }
}

}  // namespace
