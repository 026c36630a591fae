#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "city/AICarScript.h"
#include "core/GameMessenger.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifetimeToken.h"
#include "engine/core/Transform.h"
#include "tests/core/run/RunFixture.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"

namespace {

using runtest::RunFixture;

/// Counts the crash reports by their argument (1: a traffic car or race opponent, 0: anything else).
class CrashCounter {
public:
    CrashCounter() { GameMessenger::AddListener(GameMessageType::UpdateCrash, this, &CrashCounter::Crash); }
    ~CrashCounter() { GameMessenger::RemoveListener(GameMessageType::UpdateCrash, this, &CrashCounter::Crash); }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }
    std::map<int, int> byKind;
    int total = 0;

private:
    void Crash(int against) {
        ++byKind[against];
        ++total;
    }
    engine::LifetimeToken _lifetime;
};

// A minute of free ride in the packaged city with its traffic: the car is driven only through its
// input record, full throttle with a slow weave, and what it hits is reported on the bus.
TEST_F(RunFixture, FreeRideMinuteInTheCityReportsCrashesOnTheBus) {
    Game* game = LoadCityRun(eMission::Freeride);
    ASSERT_NE(game, nullptr);
    CrashCounter crashes;
    // The scripted driver below stands in for the player's thumbs: the touch HUD, which writes the
    // same input record every frame, is put away.
    if (engine::GameObject* hud = engine::GameObject::Find("IngameHud")) hud->SetActive(false);
    Step(2);
    CarController* car = game->GetCarController();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->Controls(), nullptr);
    EXPECT_EQ(car->transform()->parent()->gameObject()->name(), "Cars");
    const engine::Vector3 start = car->transform()->position();
    // A scripted driver: straight down the road, then a weave across the lanes; when the car is
    // stuck against something it backs off for two seconds and goes on.
    CarControls& input = *car->Controls();
    float furthest = 0.0f;
    int stuckFrames = 0, reverseFrames = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (reverseFrames > 0) {
            --reverseFrames;
            input.gearInput = "R";
            input.steerInput = 0.0f;
        } else {
            input.gearInput = "D";
            input.steerInput = frame < 60 * 15 ? 0.0f : ((frame / 150) % 2 == 0 ? 0.3f : -0.3f);
            stuckFrames = std::abs(car->Velocity()) < 0.5f ? stuckFrames + 1 : 0;
            if (stuckFrames > 90 && frame > 60) {
                stuckFrames = 0;
                reverseFrames = 120;
            }
        }
        input.throttleInput = 1.0f;
        Step();
        furthest = std::max(furthest, glm::distance(car->transform()->position(), start));
    }
    int trafficShown = 0;
    for (AICarScript* traffic : engine::GameObject::FindObjectsOfType<AICarScript>())
        if (traffic->transform()->position().y > -50.0f) ++trafficShown;
    EXPECT_GT(trafficShown, 0) << "the city's traffic is out";
    EXPECT_GT(furthest, 50.0f) << "the car was driven";
    EXPECT_GT(crashes.total, 0) << "a minute of weaving at full throttle hits something";
    ASSERT_NE(game->GetCarCollision(), nullptr);
    EXPECT_GT(game->GetCarCollision()->CollidedFactor(), 0.0f);
    RecordProperty("crashes", crashes.total);
    RecordProperty("traffic_crashes", crashes.byKind[1]);
}

}  // namespace
