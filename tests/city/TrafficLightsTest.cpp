/*
 * Checks how a yaw maps to a compass direction and how a crossing turns a car's heading into a
 * may-pass answer while its lights change. The fixture builds the crossing, keeps its heads in
 * `_heads` in creation order and hands back the handler. Tests then step the world and compare
 * either the handler's answer or the states of single heads. Change times are in seconds and steps
 * in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include "city/CardinalDirection.h"
#include "city/TrafficLights.h"
#include "city/TrafficLightsHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/city/CityTestWorld.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

TEST(CardinalDirection, YawFallsInItsBand) {
    struct Case {
        float yaw;
        CardinalDirection expected;
    };
    // The edges are not symmetric: 45 and 135 both belong to East, 225 to South and 315 to West,
    // so North is open at both ends. Yaws outside 0 to 360 wrap first: -90 counts as 270 and 405
    // as 45.
    const Case cases[] = {
        {0.0f, CardinalDirection::North},    {44.99f, CardinalDirection::North}, {45.0f, CardinalDirection::East},
        {90.0f, CardinalDirection::East},    {135.0f, CardinalDirection::East},  {135.01f, CardinalDirection::South},
        {180.0f, CardinalDirection::South},  {225.0f, CardinalDirection::South}, {225.01f, CardinalDirection::West},
        {315.0f, CardinalDirection::West},   {315.01f, CardinalDirection::North}, {359.9f, CardinalDirection::North},
        {-90.0f, CardinalDirection::West},   {405.0f, CardinalDirection::East},
    };
    for (const auto& c : cases) EXPECT_EQ(CardinalDirectionOfYaw(c.yaw), c.expected) << c.yaw;
}

class Crossing : public citytest::CityWorld {
protected:
    // A crossing turned by `crossingYaw` with heads at the given local yaws and change times.
    TrafficLightsHandler* MakeCrossing(float crossingYaw, std::vector<std::pair<float, float>> heads) {
        TrafficLightsHandler* handler = nullptr;
        {
            // Lamp pointers, change times and the handler's list are filled in after their
            // components are added, so all of it stays inside this one scope.
            engine::World::ConstructionScope scope(*world);
            auto* go = GameObject::Create("Crossing");
            go->transform()->SetEulerAngles({0.0f, crossingYaw, 0.0f});
            for (const auto& [yaw, time] : heads) {
                auto* head = GameObject::Create("Head", go->transform());
                head->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
                auto* lights = head->AddComponent<TrafficLights>();
                lights->_RedLight = GameObject::Create("Red", head->transform())->AddComponent<engine::SpriteRenderer>();
                lights->_GreenLight = GameObject::Create("Green", head->transform())->AddComponent<engine::SpriteRenderer>();
                lights->_TimeToChange = time;
                _heads.push_back(lights);
            }
            handler = go->AddComponent<TrafficLightsHandler>();
            // Takes everything in `_heads`, not just the heads made by this call, so a test that
            // builds a second crossing has to clear the list first.
            for (auto* h : _heads) handler->_Semaphores.emplace_back(h);
        }
        // The lamps as authored: bright red and green are the ON colours the cycle takes.
        for (auto* h : _heads) {
            h->_RedLight->SetColor({1, 0, 0, 1});
            h->_GreenLight->SetColor({0, 1, 0, 1});
        }
        return handler;
    }
    engine::Transform* Heading(float yaw) {
        auto* go = GameObject::Create("Probe");
        go->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
        return go->transform();
    }
    std::vector<TrafficLights*> _heads;
};

// At the start the heads facing east or west are green: a car heading north may pass when the
// reference head faces east or west, and a car heading east always gets the opposite answer.
TEST_F(Crossing, StateByHeadingBandAtStartAndAfterAChange) {
    struct Case {
        float crossingYaw;
        float carYaw;
        bool mayPassAtStart;
    };
    // With the crossing at 90 the reference head faces east and starts green, so yaw 0 may pass
    // and yaw 90 may not. Yaw 200 lies in the South band and gets the same answer as North.
    const Case cases[] = {
        {0.0f, 0.0f, false},  {0.0f, 180.0f, false}, {0.0f, 90.0f, true},  {0.0f, 270.0f, true},
        {90.0f, 0.0f, true},  {90.0f, 200.0f, true}, {90.0f, 90.0f, false}, {90.0f, 300.0f, false},
        {180.0f, 10.0f, false}, {270.0f, 350.0f, true},
    };
    for (const auto& c : cases) {
        // Otherwise the new handler would also be given the heads of the crossing destroyed in the
        // previous case.
        _heads.clear();
        auto* crossing = MakeCrossing(c.crossingYaw, {{0, 8}, {90, 8}, {180, 8}, {270, 8}});
        auto* car = Heading(c.carYaw);
        Step(1);
        EXPECT_EQ(crossing->GetSemaphoreState(*car), c.mayPassAtStart) << c.crossingYaw << " / " << c.carYaw;
        // 480 frames are the 8 s; the two extra carry the check past the change, far short of the
        // next one at 16 s.
        Step(8 * 60 + 2);  // one change later every answer has turned
        EXPECT_EQ(crossing->GetSemaphoreState(*car), !c.mayPassAtStart) << c.crossingYaw << " / " << c.carYaw;
        engine::Object::Destroy(crossing->gameObject());
        Step(1);
    }
}

// Heads 0 and 2 share the north-south axis and head 1 faces across it. Sampling on whole seconds
// also hits the frames around each 5 s change, so the heads have to switch together.
TEST_F(Crossing, HeadsOfOneCrossingStayInOppositePhaseWithEqualTimes) {
    MakeCrossing(0.0f, {{0, 5}, {90, 5}, {180, 5}, {270, 5}});
    for (int second = 0; second < 30; ++second) {
        Step(60);
        EXPECT_NE(_heads[0]->GetState(), _heads[1]->GetState()) << second;
        EXPECT_EQ(_heads[0]->GetState(), _heads[2]->GetState()) << second;
    }
}

TEST_F(Crossing, HeadsWithDifferentTimesDriftOutOfPhase) {
    // The heads start opposite. The first turns at 5 s and the second at 7 s, so they agree in
    // between; 20 s is only an upper limit.
    MakeCrossing(0.0f, {{0, 5}, {90, 7}});
    bool sameSeen = false;
    for (int frame = 0; frame < 60 * 20 && !sameSeen; ++frame) {
        Step(1);
        sameSeen = _heads[0]->GetState() == _heads[1]->GetState();
    }
    EXPECT_TRUE(sameSeen);
}

TEST_F(Crossing, WithoutAHeadAtYawZeroEveryCarMayPassAndTheLogSaysWhy) {
    testsupport::LogCapture log;
    // The heads stand at 45 and 135, so neither can serve as reference. The log capture is opened
    // before this call to catch a warning given while the crossing wakes.
    auto* crossing = MakeCrossing(0.0f, {{45, 8}, {135, 8}});
    Step(1);
    EXPECT_EQ(crossing->referenceHead(), nullptr);
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) EXPECT_TRUE(crossing->GetSemaphoreState(*Heading(yaw))) << yaw;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no light head at yaw 0"));
}

// Heads 0 and 2 both stand at yaw 0 and the later one wins. No frame is stepped, so the reference
// has to be known before the first update.
TEST_F(Crossing, TheLastHeadAtYawZeroIsTheReference) {
    auto* crossing = MakeCrossing(0.0f, {{0, 8}, {90, 8}, {0, 8}});
    EXPECT_EQ(crossing->referenceHead(), _heads[2]);
}

}  // namespace
