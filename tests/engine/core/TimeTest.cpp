/*
 * Drives a world on a manual clock and checks what Time reports after its frames and inside its
 * fixed steps. FixedCounter samples Time from within FixedUpdate, because those answers hold only
 * while a step runs, and the tests compare its samples with what Time says once the frame is over.
 */
#include "tests/engine/core/WorldFixture.h"

#include <cmath>

#include "engine/core/Time.h"

using namespace engine;

namespace {

class TimeTest : public coretest::WorldFixture {};

// Counts fixed steps and checks what Time answers inside them.
class FixedCounter : public Component {
public:
    int steps = 0;
    float deltaInFixed = 0.0f;
    bool flagInFixed = false;

protected:
    void FixedUpdate() override {
        ++steps;
        deltaInFixed = Time::deltaTime();
        flagInFixed = Time::inFixedTimeStep();
    }
};

}  // namespace

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        int frames;
        double dt;
        int fixedSteps;
        float scaledTime;
    };
    // 60 frames of 1/60 s: 1 s real time; 50 steps of 0.02 s at full speed.
    const Case cases[] = {
        {1.0f, 60, 1.0 / 60.0, 50, 1.0f},
        {0.5f, 60, 1.0 / 60.0, 25, 0.5f},
        {0.0f, 60, 1.0 / 60.0, 0, 0.0f},
        {2.0f, 30, 1.0 / 60.0, 50, 1.0f},
        {1.0f, 2, 1.0, 33, 0.6667f},  // each 1 s hitch is capped at maximumDeltaTime (1/3 s)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", dt " << c.dt);
        // Destroy the old world first: assignment alone would build the new one while the old
        // still lived. The fixture's Step advances the clock given to the first world, so this
        // loop calls Frame itself on a clock built with c.dt.
        world.reset();
        world = std::make_unique<World>(std::make_unique<ManualClock>(c.dt));
        auto* counter = GameObject::Create("Counter")->AddComponent<FixedCounter>();
        Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) world->Frame();
        // For the hitch row, 2 frames capped at 1/3 s give 0.6667 s, and 0.6667 / 0.02 leaves 33
        // whole steps.
        EXPECT_EQ(counter->steps, c.fixedSteps);
        EXPECT_NEAR(Time::time(), c.scaledTime, 1e-3f);
        EXPECT_EQ(Time::frameCount(), c.frames);
        EXPECT_NEAR(Time::unscaledTime(), std::min(c.dt, 1.0 / 3.0) * c.frames, 1e-3);
    }
}

TEST_F(TimeTest, DeltaTimesInsideAndOutsideFixedSteps) {
    auto* counter = GameObject::Create("Counter")->AddComponent<FixedCounter>();
    Time::SetTimeScale(0.5f);
    // 0.1 s at half speed is 0.05 s of scaled time, enough for two 0.02 s steps, so the counter
    // has samples to check.
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(counter->deltaInFixed, 0.02f);
    EXPECT_TRUE(counter->flagInFixed);
    EXPECT_FALSE(Time::inFixedTimeStep());
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.1f, 1e-6f);
    EXPECT_EQ(Time::targetFrameRate(), 60);

    // Bad values are refused, never stored (a zero fixed step would hang the loop).
    Time::SetFixedDeltaTime(0.0f);
    Time::SetTimeScale(-1.0f);
    Time::SetTimeScale(NAN);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(TimeTest, SmoothDeltaTimeDampsAHitch) {
    Step(30, 1.0 / 60.0);
    EXPECT_NEAR(Time::smoothDeltaTime(), 1.0f / 60.0f, 1e-4f);
    // 0.2 s is below the 1/3 s cap, so the smoothing alone must hold the value under 0.1.
    Step(1, 0.2);
    EXPECT_GT(Time::smoothDeltaTime(), 1.0f / 60.0f);
    EXPECT_LT(Time::smoothDeltaTime(), 0.1f);
}
