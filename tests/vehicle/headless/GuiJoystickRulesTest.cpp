/*
 * Checks the arithmetic behind the driving controls by calling static functions with plain
 * numbers, so no car, scene or frame loop has to exist. Most rules are tables of inputs and
 * expected results walked by one loop. State that a rule depends on, such as whether the selector
 * was shown or where the knob stood, is passed in as an argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "vehicle/ButtonRotCamera.h"
#include "vehicle/GuiJoystick.h"
#include "vehicle/ShiftGear.h"
#include "vehicle/SteerRotationController.h"

namespace {

// The raw angle is cut down to a multiple of five, not rounded to the nearest: 34.9 must read 30.
// A top speed of zero or less reads as rest.
TEST(GuiJoystickRules, SpeedNeedleStepsByFiveDegreesFromRestToTopSpeed) {
    struct Case {
        float kmh, maxSpeed, angle;
    };
    // With a top speed of 90 the needle's raw angle is 90 - kmh.
    const Case cases[] = {
        {0, 90, 90},       {90, 90, 0},     {90 - 37.4f, 90, 35}, {90 - 34.9f, 90, 30}, {60, 90, 30},
        {200, 200, 0},     {0, 0, 90},      {50, 0, 90},          {50, -10, 90},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GuiJoystick::SpeedNeedleAngle(c.kmh, c.maxSpeed), c.angle) << c.kmh << " of " << c.maxSpeed;
}

TEST(GuiJoystickRules, TachometerReadsInThirtyStepsWithItsHints) {
    struct Case {
        float rpm, maxRpm, reading, target;
    };
    // The share of maxRpm is rounded to thirtieths: 3150 of 6000 is 15.75 steps, so 16/30. The
    // target is then a whole degree: 178 - 176 * 16/30 is 84.13, and 84 is expected.
    const Case cases[] = {
        {0, 6000, 0, 178}, {6000, 6000, 1, 2}, {3000, 6000, 0.5f, 90}, {3050, 6000, 0.5f, 90},
        {3150, 6000, 16.0f / 30.0f, 84}, {100, 6000, 0, 178}, {500, 0, 0, 178},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GuiJoystick::TachoReading(c.rpm, c.maxRpm), c.reading, 1e-5f) << c.rpm;
        EXPECT_NEAR(GuiJoystick::TachoTarget(GuiJoystick::TachoReading(c.rpm, c.maxRpm)), c.target, 1e-3f) << c.rpm;
    }
}

TEST(GuiJoystickRules, SelectorAreaHidesAboveTwelveAndComesBackOnlyBelowEight) {
    struct Case {
        bool shown;
        float kmh;
        bool expected;
    };
    // Between 8 and 12 the previous state wins, so the area does not flicker around one threshold.
    // Speed counts by size: -13 hides it too.
    const Case cases[] = {{true, 5, true},   {true, 10, true},  {true, 12.5f, false}, {false, 10, false},
                          {false, 9, false}, {false, 7.9f, true}, {true, -13, false},  {false, -5, true}};
    for (const Case& c : cases)
        EXPECT_EQ(GuiJoystick::SelectorVisible(c.shown, c.kmh), c.expected) << c.shown << " at " << c.kmh;
}

TEST(GuiJoystickRules, NearestGearGearTextAndLever) {
    const std::vector<float> ys{0.75f, 0.25f, -0.25f, -0.75f};  // P R N D
    EXPECT_EQ(GuiJoystick::NearestGear(0.8f, ys), 0);
    EXPECT_EQ(GuiJoystick::NearestGear(0.0f, ys), 1) << "a tie keeps the earlier position";
    EXPECT_EQ(GuiJoystick::NearestGear(-2.0f, ys), 3);
    EXPECT_EQ(GuiJoystick::NearestGear(0.0f, {}), -1);
    struct Text {
        int gear;
        const char* text;
    };
    for (const Text t : {Text{0, "R"}, Text{1, "N"}, Text{2, "1"}, Text{7, "6"}}) EXPECT_EQ(GuiJoystick::GearText(t.gear), t.text);
    struct Lever {
        float y;
        int shift;
    };
    // 0.2 itself is still inside the dead zone; beyond it, up shifts down a gear.
    for (const Lever l : {Lever{0.0f, 0}, Lever{0.2f, 0}, Lever{-0.2f, 0}, Lever{0.19f, 0}, Lever{0.21f, -1}, Lever{-0.5f, 1}})
        EXPECT_EQ(GuiJoystick::LeverShift(l.y), l.shift) << l.y;
}

TEST(ShiftGearRules, KnobSlidesAlongTheCorridorOrUpAndDownItsColumn) {
    struct Case {
        const char* name;
        float dx, dy, knobX;
        bool accepted;
        float x;
    };
    // Off the corridor a move needs finger and knob in the same column, and x snaps to that
    // column: 0.4 gives 0.7 with the knob at 0.7, but is refused with the knob at 0.
    const Case cases[] = {
        {"corridor, sideways", 0.3f, 0.0f, 0.0f, true, 0.3f},
        {"corridor, far left", -0.9f, 0.05f, 0.0f, true, -0.6f},
        {"corridor, far right", 0.9f, 0.1f, 0.0f, true, 0.7f},
        {"middle column, up", 0.05f, 0.5f, 0.0f, true, 0.0f},
        {"middle column, sideways out of the corridor", 0.5f, 0.5f, 0.0f, false, 0.0f},
        {"left column, down", -0.6f, -0.35f, -0.6f, true, -0.6f},
        {"left column, finger drifts right", 0.0f, -0.35f, -0.6f, false, 0.0f},
        {"right column, up", 0.4f, 0.4f, 0.7f, true, 0.7f},
        {"right column from the middle", 0.4f, 0.4f, 0.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        const auto x = ShiftGear::GateX(c.dx, c.dy, c.knobX);
        EXPECT_EQ(x.has_value(), c.accepted) << c.name;
        // An unexpected empty result has already failed above and must not be dereferenced.
        if (x && c.accepted) {
            EXPECT_FLOAT_EQ(*x, c.x) << c.name;
        }
    }
    EXPECT_FLOAT_EQ(ShiftGear::GateY(1.0f), 0.6f);
    EXPECT_FLOAT_EQ(ShiftGear::GateY(-1.0f), -0.4f);
    EXPECT_FLOAT_EQ(ShiftGear::GateY(0.2f), 0.2f);
}

TEST(ButtonRotCameraRules, CatchUpFollowsTheSpeedWithinItsBounds) {
    struct Case {
        float kmh, rate;
    };
    // Speed over 200, held between 0.09 and 0.7; 100.4 must give 0.5, not 0.502.
    for (const Case c : {Case{0, 0.09f}, Case{10, 0.09f}, Case{40, 0.2f}, Case{100.4f, 0.5f}, Case{140, 0.7f}, Case{300, 0.7f}})
        EXPECT_FLOAT_EQ(ButtonRotCamera::CatchUp(c.kmh), c.rate) << c.kmh;
}

TEST(SteerRotationControllerRules, ReleasedWheelEasesBackUnlessItReadsUnderADegree) {
    struct Case {
        float angle;
        bool moves;
    };
    // The one-degree stop is not symmetric: -0.5 still moves, as it would if read as 359.5.
    for (const Case c : {Case{-0.5f, true}, Case{0.5f, false}, Case{90.0f, true}, Case{-90.0f, true}, Case{0.0f, false}}) {
        const float next = SteerRotationController::ReturnStep(c.angle, 1.0f / 60.0f, 10.0f);
        EXPECT_EQ(next != c.angle, c.moves) << c.angle;
        if (c.moves) {
            EXPECT_LT(std::fabs(next), std::fabs(c.angle)) << "towards the centre";
        }
    }
}

}  // namespace
