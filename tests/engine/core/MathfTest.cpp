#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "tests/engine/core/WorldFixture.h"

using engine::Mathf;

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                          {2.4f, 2}, {2.6f, 3},  {-2.6f, -3}, {-2.4f, -2}, {0.49999997f, 0}, {8388609.0f, 8388609.0f},
                          {1e20f, 1e20f}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        if (std::fabs(c.in) < 1e9f) {
            EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
        }
    }
}

TEST(Mathf, RoundToIntSaturatesInsteadOfOverflowing) {
    struct Case {
        float in;
        int out;
    };
    const Case cases[] = {{3e9f, INT_MAX},
                          {-3e9f, INT_MIN},
                          {2147483648.0f, INT_MAX},
                          {-2147483648.0f, INT_MIN},
                          {std::numeric_limits<float>::infinity(), INT_MAX},
                          {-std::numeric_limits<float>::infinity(), INT_MIN},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {2147483520.0f, 2147483520}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    struct Case {
        float current, target, delta;
    };
    const Case cases[] = {{0, 90, 90},   {350, 10, 20},  {10, 350, -20}, {0, 180, 180}, {180, 0, 180},
                          {0, 190, -170}, {0, 540, 180}, {720, 0, 0},    {-90, 90, 180}, {45, -45, -90}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
        // Lerping all the way and halfway agrees with the delta.
        EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.current, c.target, 0.5f), c.current + c.delta * 0.5f);
    }
}

TEST(Mathf, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    const Case cases[] = {{0, 2, 0, 0},     {1, 2, 1, 1},     {2, 2, 0, 2},     {3, 2, 1, 1},
                          {4, 2, 0, 0},     {-1, 2, 1, 1},    {-0.5f, 2, 1.5f, 0.5f}, {5.5f, 2, 1.5f, 1.5f},
                          {370, 360, 10, 350}, {-10, 360, 350, 10}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t;
    }
}

TEST(Mathf, InterpolationAndStepping) {
    struct Case {
        const char* what;
        float got, expected;
    };
    const Case cases[] = {
        {"Lerp mid", Mathf::Lerp(0, 10, 0.5f), 5},
        {"Lerp clamps high", Mathf::Lerp(0, 10, 2), 10},
        {"Lerp clamps low", Mathf::Lerp(0, 10, -1), 0},
        {"LerpUnclamped", Mathf::LerpUnclamped(0, 10, 2), 20},
        {"InverseLerp", Mathf::InverseLerp(0, 10, 5), 0.5f},
        {"InverseLerp reversed", Mathf::InverseLerp(10, 0, 2.5f), 0.75f},
        {"InverseLerp clamps", Mathf::InverseLerp(0, 10, 20), 1},
        {"InverseLerp empty range", Mathf::InverseLerp(5, 5, 5), 0},
        {"LerpAngle across 360", Mathf::LerpAngle(350, 10, 0.5f), 360},
        {"MoveTowards step", Mathf::MoveTowards(0, 10, 3), 3},
        {"MoveTowards arrives", Mathf::MoveTowards(0, 10, 20), 10},
        {"MoveTowards down", Mathf::MoveTowards(10, 0, 3), 7},
        {"MoveTowardsAngle across 360", Mathf::MoveTowardsAngle(350, 10, 5), 355},
        {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350, 10, 30), 10},
        {"MoveTowardsAngle down across 0", Mathf::MoveTowardsAngle(10, 350, 5), 5},
        {"Clamp", Mathf::Clamp(5.0f, 0.0f, 1.0f), 1},
        {"Clamp01", Mathf::Clamp01(-3), 0},
        {"Sign zero", Mathf::Sign(0), 1},
        {"Sign negative", Mathf::Sign(-0.1f), -1},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad * Mathf::Rad2Deg, 90.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAtAnyFrameLength) {
    for (const float dt : {1.0f / 60.0f, 0.1f, 0.5f, 2.0f}) {
        SCOPED_TRACE(dt);
        for (const float target : {10.0f, -10.0f}) {
            float position = 0.0f, velocity = 0.0f, previous = 0.0f;
            for (float t = 0.0f; t < 5.0f; t += dt) {
                position = Mathf::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, dt);
                ASSERT_LE(std::fabs(position), 10.0f) << "overshot at t=" << t;
                ASSERT_GE(std::fabs(position), std::fabs(previous)) << "went back at t=" << t;
                previous = position;
            }
            EXPECT_NEAR(position, target, 0.01f);
        }
    }
}

TEST(Mathf, SmoothDampHonoursMaxSpeedAndAPausedFrame) {
    float position = 0.0f, velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) position = Mathf::SmoothDamp(position, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
    EXPECT_LE(position, 2.0f + 1e-4f) << "one second at 2 m/s";
    EXPECT_GT(position, 1.5f);
    const float before = position, speed = velocity;
    EXPECT_EQ(Mathf::SmoothDamp(position, 100.0f, velocity, 0.1f, 2.0f, 0.0f), before);
    EXPECT_EQ(velocity, speed);
}

namespace {

class MathfFrameTest : public coretest::WorldFixture {};

// Follows a target from Update the way camera and HUD code does.
class Follower : public engine::Component {
public:
    float position = 0.0f, velocity = 0.0f;

protected:
    void Update() override { position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f); }
};

}  // namespace

TEST_F(MathfFrameTest, SmoothDampInUpdateRunsOnScaledFrameTime) {
    auto* follower = engine::GameObject::Create("Follower")->AddComponent<Follower>();
    engine::Time::SetTimeScale(0.0f);
    Step(60);
    EXPECT_EQ(follower->position, 0.0f) << "a paused game does not move it";
    engine::Time::SetTimeScale(1.0f);
    Step(180);
    EXPECT_NEAR(follower->position, 10.0f, 0.01f);
}
