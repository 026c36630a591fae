#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "city/ActivableObjects.h"
#include "tests/city/CityTestWorld.h"

using engine::GameObject;

namespace {

// A culling component over named objects, fed synthetic frame times (no clock involved).
class Culling : public citytest::CityWorld {
protected:
    Culling() {
        culling = GameObject::Create("ActivableObjects")->AddComponent<ActivableObjects>();
        culling->SetEnabled(false);  // the test steps it by hand
        for (const char* name : {"People", "Postes", "ParkedCars", "Props"}) {
            objects.push_back(GameObject::Create(name));
            culling->_objects.emplace_back(objects.back());
        }
    }

    // Runs `seconds` of frames at a steady `fps`.
    void Run(float fps, float seconds) {
        const int frames = static_cast<int>(seconds * fps + 0.5f);
        for (int i = 0; i < frames; ++i) culling->Step(1.0f / fps);
    }
    std::string Active() const {
        std::string s;
        for (GameObject* o : objects) s += o->activeSelf() ? '1' : '0';
        return s;
    }

    ActivableObjects* culling = nullptr;
    std::vector<GameObject*> objects;
};

// Below 30 fps one object goes every 2.5 s from the front; 30..40 changes nothing; above 40 they
// come back, last off first on. The smoothing needs a second or so to follow a change of rate.
TEST_F(Culling, StepsOffBelowThirtyAndBackAboveForty) {
    struct Phase {
        float fps;
        float seconds;
        const char* active;
        int index;
    } phases[] = {
        {60, 3.0f, "1111", 0},  {25, 4.0f, "0111", 1},  {25, 2.6f, "0011", 2},  {25, 5.1f, "0000", 4},
        {25, 5.0f, "0000", 4},  {35, 10.0f, "0000", 4}, {50, 4.0f, "0001", 3},  {50, 2.6f, "0011", 2},
        {35, 10.0f, "0011", 2}, {50, 5.3f, "1111", 0},  {50, 5.0f, "1111", 0},
    };
    for (const auto& p : phases) {
        Run(p.fps, p.seconds);
        EXPECT_EQ(Active(), p.active) << p.fps << " fps";
        EXPECT_EQ(culling->_index, p.index) << p.fps << " fps";
    }
}

// Objects a running quest needs stay on, but the cursor still steps past them; switching them
// "back on" then changes nothing. Without their quest they go like any other.
TEST_F(Culling, QuestsProtectThePedestriansAndTheLampPosts) {
    struct Case {
        const char* quest;
        const char* activeAfterThree;
    } cases[] = {
        {"IDQuest_carmaggedon", "1001"},
        {"IDQuest_furyroad", "0101"},
        {"IDQuest_other", "0001"},
    };
    for (const auto& c : cases) {
        for (GameObject* o : objects) o->SetActive(true);
        culling->_index = 0;
        TrafficContext::SetQuestRunning([&](std::string_view id) { return id == c.quest; });
        TrafficContext::SetPedestrianSwitch([&](const GameObject& o) { return &o == objects[0]; });
        Run(60, 2.0f);
        Run(20, 8.6f);  // three steps
        EXPECT_EQ(Active(), c.activeAfterThree) << c.quest;
        EXPECT_EQ(culling->_index, 3) << c.quest;
        Run(60, 10.1f);
        EXPECT_EQ(Active(), "1111") << c.quest;
    }
}

// In a race the culling never runs; a race without lamp posts loses "Postes" once, as soon as
// its mission exists.
TEST_F(Culling, ARaceOnlyDropsItsLampPosts) {
    struct Case {
        TrafficContext::Race race;
        const char* active;
        bool ruleRan;
    } cases[] = {
        {TrafficContext::Race::Starting, "1111", false},
        {TrafficContext::Race::WithLampposts, "1111", false},
        {TrafficContext::Race::WithoutLampposts, "1011", true},
    };
    for (const auto& c : cases) {
        for (GameObject* o : objects) o->SetActive(true);
        culling->_checkMode = false;
        TrafficContext::SetCurrentRace([&] { return c.race; });
        Run(10, 20.0f);
        EXPECT_EQ(Active(), c.active) << static_cast<int>(c.race);
        EXPECT_EQ(culling->_checkMode, c.ruleRan) << static_cast<int>(c.race);
        EXPECT_EQ(culling->_index, 0) << static_cast<int>(c.race);
    }
    // Put back by hand, the lamp posts stay: the rule runs once per race.
    objects[1]->SetActive(true);
    Run(10, 5.0f);
    EXPECT_EQ(Active(), "1111");
}

// Entries whose object is gone are stepped over; odd frame times and a cursor out of range read
// as no measurement rather than crash or switch things.
TEST_F(Culling, GoneObjectsAndOddInputAreHarmless) {
    GameObject::DestroyImmediate(objects[0]);
    objects.erase(objects.begin());
    Run(60, 2.0f);
    Run(20, 5.6f);
    EXPECT_EQ(Active(), "011");
    EXPECT_EQ(culling->_index, 2);
    culling->_index = 99;
    for (float t : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) culling->Step(t);
    EXPECT_LE(culling->_index, 4);
    EXPECT_GE(culling->_index, 0);
}

}  // namespace
