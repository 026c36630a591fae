// The HUD's driving inputs and small text rules: what the player's fingers turn into on the car's
// input record. Not tested here: pictures and positions that are only scene data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/LocalisationTypes.h"
#include "ui/ScreenTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/Drivetrain.h"
#include "tests/vehicle/headless/HudWorld.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/CoinRollUp.h"
#include "ui/ControlsConfigItem.h"
#include "ui/EnableConfigItem.h"
#include "vehicle/GuiControlSelection.h"
#include "vehicle/HudText.h"
#include "vehicle/IngameDirectionController.h"
#include "vehicle/IngameMovementController.h"
#include "vehicle/IngameSpeedometer.h"
#include "vehicle/KeyboardControls.h"
#include "vehicle/ShowInfoIngame.h"

namespace {

using vehicletest::HudWorld;

// Rounding happens in hundredths before the split into fields, so 59.996 carries all the way to a
// full minute instead of showing 60 seconds. Negative and NaN times read as zero, and minutes run
// past two digits rather than wrap into hours.
TEST(HudText, TimesReadAsMinutesSecondsHundredths) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {
        {75.5f, "01:15:50"}, {5.25f, "00:05:25"}, {59.996f, "01:00:00"}, {0.0f, "00:00:00"},
        {-3.0f, "00:00:00"}, {NAN, "00:00:00"}, {6000.0f, "100:00:00"}, {0.004f, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(HudText::MinutesSecondsHundredths(c.seconds), c.shown) << c.seconds;
}

TEST(HudText, RoundsHalvesToEvenAndEscapesMarkup) {
    const struct {
        double value;
        long long rounded;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {37.4, 37}, {37.6, 38}};
    for (const auto& c : cases) EXPECT_EQ(HudText::RoundHalfEven(c.value), c.rounded) << c.value;
    // The total at 0.7 of the counter's size, in canvas units (a share would draw it a pixel high).
    EXPECT_EQ(HudText::Fraction(3, 7, 40), "3<size=28>/7</size>");
    // 0.7 of size 1 must come out as 1; cut down to a whole number it would be a size of zero.
    EXPECT_EQ(HudText::Fraction(1, 4, 1), "1<size=1>/4</size>");
    // A name with markup reads as the name: no "<" is left that opens a tag.
    const std::string escaped = HudText::EscapeRichText("<color=red>Bob</color>");
    // The exact escape is left open: it is enough that neither tag can be opened and that the name
    // itself survives.
    EXPECT_EQ(escaped.find("<color"), std::string::npos);
    EXPECT_EQ(escaped.find("</color"), std::string::npos);
    EXPECT_NE(escaped.find("Bob"), std::string::npos);
}

TEST(CoinRollUp, ClimbsAtMost23AFrameAndWaitsOutADrop) {
    CoinRollUp coins;
    // Total score per frame, and the coins shown after that frame.
    const struct {
        float total;
        int shown;
    } frames[] = {{50, 23}, {50, 46}, {50, 50}, {50, 50}, {30, 50}, {40, 50}, {60, 60}, {61, 61}};
    // One object runs through all rows, so their order matters. After the drop to 30 the display
    // stays at 50 while the total is 40, and moves again once the total passes it: 60 is 10 away,
    // within one step of 23.
    for (const auto& f : frames) EXPECT_EQ(coins.Step(f.total), f.shown) << f.total;
}

class HudControls : public HudWorld {
protected:
    // Builds a steering module with its wheel and two arrows. The layout is stored first, so that
    // the module finds it when it is initialized, and the buttons are assigned before
    // CarInitialized for the same reason. No car is needed; a test that wants one spawns it before
    // calling this.
    IngameDirectionController* Steering(eControls layout = eControls::SteeringWheel) {
        Configuration::Instance().setControls(layout);
        engine::RectTransform* module = Element("Steering", nullptr, {0, 0}, {600, 600});
        auto* steering = module->gameObject()->AddComponent<IngameDirectionController>();
        steering->_steerWheel = Button("Wheel", module->transform(), {300, 300}, {250, 250});
        steering->_leftArrow = Button("Left", module->transform(), {100, 100}, {100, 100});
        steering->_rightArrow = Button("Right", module->transform(), {500, 100}, {100, 100});
        // Element gives the module a centred pivot at the screen corner. The touch points used by
        // the tests count on the module having been moved so that its lower left corner lies
        // there; otherwise the wheel's centre would be at 0, 0 and not at 300, 300.
        steering->CarInitialized();
        Frames(1);
        return steering;
    }
    // Wheel centre on screen: the module sits in the lower left corner.
    glm::vec2 WheelPoint(glm::vec2 offset) const { return glm::vec2(300, 300) + offset; }
};

TEST_F(HudControls, WheelDragAcrossSixOClockMovesByTheWrappedDelta) {
    IngameDirectionController* steering = Steering();
    // From left of centre down past six o'clock to just right of it: a quarter turn counter-clockwise,
    // not three quarters the other way when the direction jumps from +180 to -180.
    Down(WheelPoint({-100, 0}));
    // Counter-clockwise steps of about 53.1, 34.0 and 5.7 degrees, then 2.9 back, add up to 90.
    // The points stay within 125 units of the centre sideways and up or down, inside the wheel's
    // 250 by 250 rectangle.
    Move(WheelPoint({-60, -80}));
    Move(WheelPoint({-5, -100}));
    Move(WheelPoint({5, -100}));
    Move(WheelPoint({0, -100}));
    EXPECT_NEAR(steering->Angle(), 90.0f, 0.5f);
    EXPECT_LT(steering->SteerValue(), 0.0f) << "counter-clockwise is left, and left is negative";
}

TEST_F(HudControls, WheelDragStopsAtTheLimitAndComesBackAtOnce) {
    IngameDirectionController* steering = Steering();
    Down(WheelPoint({0, 100}));
    // Round and round counter-clockwise: twelve eighths of a turn.
    for (int i = 1; i <= 12; ++i) {
        // Steps of 45 degrees stay well below half a turn, beyond which a wrapped delta would be
        // taken for a turn the other way.
        const float a = glm::radians(90.0f + 45.0f * static_cast<float>(i));
        Move(WheelPoint({100 * std::cos(a), 100 * std::sin(a)}));
    }
    // Twelve steps make 540 degrees, so 360 of them lie beyond the limit and must be dropped, not
    // stored. Had they been kept, the eighth of a turn back would leave the wheel at its stop.
    EXPECT_FLOAT_EQ(steering->Angle(), steering->_angleLimit);
    // The limit of 180 was reached at half a turn; an eighth back clockwise leaves it at once.
    Move(WheelPoint({100 * std::cos(glm::radians(225.0f)), 100 * std::sin(glm::radians(225.0f))}));
    EXPECT_NEAR(steering->Angle(), 135.0f, 0.5f);
    Up(WheelPoint({0, 0}));
    // Letting go sets the flag that the wheel is on its way back; the keyboard tests below read
    // the same flag.
    EXPECT_TRUE(steering->SteerReposition());
}

TEST_F(HudControls, ReleasedWheelReturnsFasterTheFasterTheCarGoes) {
    const struct {
        float carKmh;
        float after;  // angle after one frame from 90 degrees, release rate 10
    } cases[] = {{0, 90}, {-20, 90}, {25, 90 * (1 - 10.0f / 120)}, {50, 90 * (1 - 10.0f / 60)}, {1000, 0}};
    // The share of the angle lost in a frame is dt * rate * kmh / 50: at 25 km/h that is 10/60 *
    // 0.5, or 10/120. It is held between 0 and 1, so reversing at 20 leaves the wheel alone and
    // 1000 km/h centres it without swinging past to the other side.
    for (const auto& c : cases)
        EXPECT_NEAR(IngameDirectionController::ReturnStep(90.0f, 1.0f / 60, 10.0f, c.carKmh), c.after, 1e-3f) << c.carKmh;
}

TEST_F(HudControls, SteerValueIsMinusXTimesTheCurve) {
    IngameDirectionController* steering = Steering(eControls::Arrows);
    // A flat curve makes the factor 0.5 wherever it is read, so the expected values show only the
    // sign and the scaling. Its keys reach to 2 because the arrows can push the angle to 358/180,
    // nearly twice the wheel's limit.
    steering->_steerFactor = engine::AnimationCurve({{0.0f, 0.5f}, {2.0f, 0.5f}});
    const struct {
        bool left;
        float seconds;
        float value;
    } cases[] = {
        {true, 1.0f / 6, -0.25f},   // 90 degrees of 180 to the left
        {false, 1.0f / 6, 0.25f},   // and to the right
        {true, 1.0f, -0.5f * 358 / 180},  // the arrows stop at 358, past the wheel's limit
    };
    for (const auto& c : cases) {
        // Puts the angle back to zero between cases. Without it the second case would merely undo
        // the first case's 90 degrees and read 0 instead of 0.25.
        steering->RedirectWheels();
        steering->TurnByArrow(c.left, c.seconds);
        EXPECT_NEAR(steering->SteerValue(), c.value, 1e-4f) << c.left << " " << c.seconds;
    }
    // A scene without a curve steers linearly.
    steering->_steerFactor = engine::AnimationCurve();
    steering->RedirectWheels();
    steering->TurnByArrow(false, 1.0f / 6);
    // 90 degrees of 180 to the right, with no curve to scale it, is plain 0.5.
    EXPECT_NEAR(steering->SteerValue(), 0.5f, 1e-4f);
}

TEST_F(HudControls, HeldArrowSteersTheCarAndReleaseLetsItReturn) {
    // Spawned before the module is built, because the HUD's link to the player car returns this
    // field and would give null during CarInitialized otherwise.
    car = SpawnCar("carGolf");
    IngameDirectionController* steering = Steering(eControls::Arrows);
    controls->handbrakeInput = 1.0f;  // the car stands still
    Run(1.0f);                        // and has settled on its wheels
    Down({500, 100});  // the right arrow
    Frames(10);
    EXPECT_LT(steering->Angle(), 0.0f);
    // Angle and input have opposite signs: the wheel's angle is positive counter-clockwise, while
    // the car takes right as positive.
    EXPECT_GT(controls->steerInput, 0.0f) << "right is positive";
    Up({500, 100});
    Frames(2);
    EXPECT_TRUE(steering->SteerReposition());
    // At rest the wheel stays where it was released, and keeps steering.
    const float held = steering->Angle();
    Frames(30);
    // The return speed is proportional to the car's speed, so at rest there is no pull to the
    // centre even though the wheel counts as released.
    EXPECT_NEAR(steering->Angle(), held, 0.5f) << car->veloKmh;  // the settled car still creeps a hair
    EXPECT_GT(controls->steerInput, 0.0f);
}

// Changing the stored side moves nothing by itself; ControlsInitialized reads it again and places
// the elements. The right side comes first because the module is built on the left, so the first
// row has to move it and the second has to bring it back.
TEST_F(HudControls, LayoutFollowsTheStoredSide) {
    IngameDirectionController* steering = Steering();
    engine::RectTransform* pedals = Element("Movement", nullptr, {0, 0}, {300, 300});
    auto* movement = pedals->gameObject()->AddComponent<IngameMovementController>();
    movement->CarInitialized();
    engine::RectTransform* wheel = engine::RectTransform::Of(steering->_steerWheel->gameObject());
    engine::RectTransform* module = engine::RectTransform::Of(steering->gameObject());
    const struct {
        eControlSide side;
        glm::vec2 steeringCorner, pedalsCorner;
        float wheelSign;
    } cases[] = {{eControlSide::Right, {1, 0}, {0, 0}, -1}, {eControlSide::Left, {0, 0}, {1, 0}, 1}};
    for (const auto& c : cases) {
        Configuration::Instance().setControlSide(c.side);
        steering->ControlsInitialized();
        movement->ControlsInitialized();
        EXPECT_EQ(module->anchorMin, c.steeringCorner);
        EXPECT_EQ(module->pivot, c.steeringCorner);
        EXPECT_EQ(wheel->anchorMin, c.steeringCorner);
        // The wheel keeps its distance of 300 from the edge. Anchored to the right corner it has
        // to lie at -300, or it would leave the screen.
        EXPECT_FLOAT_EQ(wheel->anchoredPosition.x, c.wheelSign * 300.0f);
        EXPECT_EQ(pedals->anchorMax, c.pedalsCorner) << "pedals opposite the steering";
    }
    // The arrows layout hides the wheel.
    Configuration::Instance().setControls(eControls::Arrows);
    steering->ControlsInitialized();
    EXPECT_FALSE(steering->_steerWheel->gameObject()->activeSelf());
    EXPECT_TRUE(steering->_leftArrow->gameObject()->activeSelf());
}

class HudPedals : public HudWorld {
protected:
    // Builds the pedals and the gear lever around a spawned car. The gearbox setting is stored
    // before the module is created, and the car gets a moment to run before the HUD is attached to
    // it.
    IngameMovementController* Pedals(bool automatic) {
        Configuration::Instance().setIsAutomatic(automatic);
        car = SpawnCar("carGolf");
        Run(0.2f);
        engine::RectTransform* module = Element("Movement", nullptr, {0, 0}, {400, 400});
        auto* movement = module->gameObject()->AddComponent<IngameMovementController>();
        movement->_throttleButton = Button("Throttle", module->transform(), {350, 100}, {80, 150});
        movement->_brakeButton = Button("Brake", module->transform(), {250, 100}, {80, 80});
        movement->_rotateButton = Button("Rotate", module->transform(), {250, 300}, {80, 60});
        engine::RectTransform* lever = Element("Lever", module->transform(), {100, 200}, {60, 280});
        movement->_baseLever = Element("Base", lever->transform(), {0, 0}, {60, 70}, {0.5f, 0.5f});
        movement->_gearLever = Button("Knob", lever->transform(), {0, 0}, {60, 40});
        // Button anchors to the lower left. Moving both anchors to the middle of the slot makes a
        // knob position of 0 the rest position, with negative values below it and positive ones
        // above.
        engine::RectTransform::Of(movement->_gearLever->gameObject())->anchorMin = {0.5f, 0.5f};
        engine::RectTransform::Of(movement->_gearLever->gameObject())->anchorMax = {0.5f, 0.5f};
        Frames(1);  // the lever slot is laid out
        movement->CarInitialized();
        return movement;
    }
    // Offset of the knob from the middle of its slot; negative is pulled down.
    float KnobY(IngameMovementController* m) { return engine::RectTransform::Of(m->_gearLever->gameObject())->anchoredPosition.y; }
};

// Both pedals may be held at once, and neither cancels the other. The last row comes after a row
// with both held, so it also shows that the inputs fall back to zero instead of staying at their
// last value.
TEST_F(HudPedals, AutomaticWritesWhatTheFingersHold) {
    IngameMovementController* movement = Pedals(true);
    const struct {
        bool throttle, brake;
    } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        movement->_throttleButton->SetPressed(c.throttle);
        movement->_brakeButton->SetPressed(c.brake);
        Frames(1);
        EXPECT_EQ(controls->throttleInput, c.throttle ? 1.0f : 0.0f) << c.throttle << c.brake;
        EXPECT_EQ(controls->brakeInput, c.brake ? 1.0f : 0.0f) << c.throttle << c.brake;
    }
}

TEST_F(HudPedals, ManualDrivesUnlessBrakingAndBrakesInReverse) {
    IngameMovementController* movement = Pedals(false);
    // The rows below mean nothing if the stored gearbox setting did not reach the module, so the
    // test stops here in that case.
    ASSERT_FALSE(movement->Automatic());
    EXPECT_FALSE(movement->_throttleButton->gameObject()->activeSelf()) << "no throttle pedal with the lever";
    // With the lever, a forward gear drives without a finger on anything. Reverse gives a full
    // brakeInput with no pedal pressed as well, so brakeInput alone does not tell whether the
    // player is braking; isBrakeWithManual does, and is set only in the row where the pedal is
    // held.
    const struct {
        int gear;
        bool brake;
        float throttleInput, brakeInput;
        bool brakeWithManual;
    } cases[] = {
        {engine::Drivetrain::firstReverse, false, 0, 1, false},
        {engine::Drivetrain::first, false, 1, 0, false},
        {engine::Drivetrain::first, true, 0, 1, true},
    };
    for (const auto& c : cases) {
        // The gear is set directly on the drivetrain, so the rows do not depend on how the lever
        // shifts.
        car->getDrivetrain()->gear = c.gear;
        movement->_brakeButton->SetPressed(c.brake);
        Frames(1);
        EXPECT_EQ(controls->throttleInput, c.throttleInput) << c.gear << c.brake;
        EXPECT_EQ(controls->brakeInput, c.brakeInput) << c.gear << c.brake;
        EXPECT_EQ(car->isBrakeWithManual, c.brakeWithManual) << c.gear << c.brake;
    }
}

TEST_F(HudPedals, LeverShiftsAtTheEndOfItsTravelOncePerPress) {
    IngameMovementController* movement = Pedals(false);
    // The knob positions below are chosen around this offset: -4 starts well inside it and 12 lies
    // already outside.
    ASSERT_FLOAT_EQ(movement->OffsetLever(), 10.0f);
    engine::Drivetrain* drivetrain = car->getDrivetrain();
    // From neutral, as a car at rest with the lever stands (higher gears drop to neutral at rest).
    drivetrain->gear = engine::Drivetrain::neutral;
    // Pulled down a little: the offset doubles each frame until the end, then the car shifts up.
    movement->_gearLever->SetPressed(true);
    // Two frames take -4 to -8 and then -16 with the gear unchanged; the third frame shifts. The
    // knob is placed by hand since SetPressed brings no finger position with it.
    engine::RectTransform::Of(movement->_gearLever->gameObject())->anchoredPosition.y = -4.0f;
    Frames(2);
    EXPECT_EQ(drivetrain->gear, engine::Drivetrain::neutral);
    EXPECT_FLOAT_EQ(KnobY(movement), -16.0f);
    Frames(1);
    EXPECT_EQ(drivetrain->gear, engine::Drivetrain::first);
    EXPECT_FALSE(movement->_gearLever->Pressed()) << "a further shift needs a new press";
    // Enough frames to show that one pull gives one gear: a press that outlived the shift would
    // have started the next pull by now.
    Frames(40);
    EXPECT_EQ(drivetrain->gear, engine::Drivetrain::first);
    EXPECT_NEAR(KnobY(movement), 0.0f, 0.5f) << "the knob springs back";
    // Pushed up: down a gear.
    movement->_gearLever->SetPressed(true);
    // Already beyond the offset of 10, so a single frame is enough for the shift.
    engine::RectTransform::Of(movement->_gearLever->gameObject())->anchoredPosition.y = 12.0f;
    Frames(1);
    EXPECT_EQ(drivetrain->gear, engine::Drivetrain::neutral);
}

// Keys and fingers on the pedals together, frame by frame: neither cancels what the other holds.
TEST_F(HudPedals, KeysDriveBesideTheFingersForTheWholeRun) {
    // Automatic, so that both pedals are in use and an input of 1 can come from nothing but a
    // finger or a key.
    IngameMovementController* movement = Pedals(true);
    auto* keys = engine::GameObject::Create("Keys")->AddComponent<KeyboardControls>();
    keys->_movementModule = movement;
    keys->CarInitialized();
    // The pedals sit in the lower right corner, opposite the steering.
    const glm::vec2 throttle{1280 - 400 + 350, 100}, brake{1280 - 400 + 250, 100};
    // These helpers return the injection instead of doing it, because events have to arrive after
    // the input's frame has begun and before the loop runs. The arguments are captured by value,
    // as the returned functions are called long after the helper has returned.
    auto key = [this](engine::Key k, bool down) { return [this, k, down] { input.InjectKey(k, down); }; };
    auto touch = [this](glm::vec2 p, int finger, bool down) {
        return [this, p, finger, down] { down ? input.InjectTouchDown(finger, p) : input.InjectTouchUp(finger, p); };
    };
    // The rows are one continuous story: a key or finger stays down until a later row lifts it, so
    // rows cannot be moved or dropped alone. keysHoldPedals tells whether the touch module is kept
    // from writing the pedals. It ends when the key goes up while a finger is on a pedal, and
    // stays on when no finger is there to take over.
    const struct {
        std::function<void()> inject;
        float throttle, brake;
        bool keysHoldPedals;
        const char* what;
    } frames[] = {
        {key(engine::Key::W, true), 1, 0, true, "W is the throttle too"},
        {touch(brake, 1, true), 1, 1, true, "a finger's brake counts while a key holds the throttle"},
        {touch(brake, 1, false), 1, 0, true, "lifting that finger lets the brake go"},
        {touch(throttle, 2, true), 1, 0, true, "a finger joins the key on the throttle"},
        {key(engine::Key::W, false), 1, 0, false, "letting the key go leaves the finger's throttle held"},
        {[] {}, 1, 0, false, "the touch module writes the pedals again"},
        {touch(throttle, 2, false), 0, 0, false, "lifting the finger releases the throttle"},
        {key(engine::Key::DownArrow, true), 0, 1, true, "the brake key"},
        {key(engine::Key::DownArrow, false), 0, 0, true, "with no finger on a pedal the keys keep the pedals, at rest"},
    };
    for (const auto& f : frames) {
        FrameWith(f.inject);
        // Runs after the frame, so the values compared below include what the keys add to the
        // touch module's work.
        keys->Step(input, 1.0f / 60);  // the module reads the game's input; here the fixture's
        EXPECT_EQ(controls->throttleInput, f.throttle) << f.what;
        EXPECT_EQ(controls->brakeInput, f.brake) << f.what;
        EXPECT_EQ(movement->DisableInput(), f.keysHoldPedals) << f.what;
    }
    // Hand brake and gear, with either key of a pair.
    FrameWith(key(engine::Key::Space, true));
    keys->Step(input, 1.0f / 60);
    EXPECT_EQ(controls->handbrakeInput, 1.0f);
    // The shift key goes down and up within one frame and must still count as a press. It also
    // leaves no key held for the steps that follow.
    FrameWith([&] {
        input.InjectKey(engine::Key::Space, false);
        input.InjectKey(engine::Key::RightShift, true);
        input.InjectKey(engine::Key::RightShift, false);
    });
    keys->Step(input, 1.0f / 60);
    EXPECT_EQ(controls->handbrakeInput, 0.0f);
    EXPECT_EQ(controls->gearInput, "D");
    FrameWith([&] {
        input.InjectKey(engine::Key::LeftShift, true);
        input.InjectKey(engine::Key::LeftShift, false);
    });
    keys->Step(input, 1.0f / 60);
    // The left shift key asks for the gear below, the right one for the gear above; gearInput
    // carries this as a letter.
    EXPECT_EQ(controls->gearInput, "R");
    // The car's arrival does not end the keys: they drive the whole run, and the next car too.
    Frames(3);
    // Looked up by name again, so the check covers the object in the scene and not just the
    // pointer kept from the start.
    ASSERT_EQ(engine::GameObject::Find("Keys")->GetComponent<KeyboardControls>(), keys);
    // A second call stands for the arrival of the next car and must leave the keys working.
    keys->CarInitialized();
    EXPECT_TRUE(keys->Initialized());
}

TEST_F(HudControls, KeysSteerLikeTheArrowsButNeverAgainstAFinger) {
    IngameDirectionController* steering = Steering(eControls::Arrows);
    auto* keys = engine::GameObject::Create("Keys")->AddComponent<KeyboardControls>();
    keys->_directionModule = steering;
    keys->CarInitialized();
    // One frame of the loop followed by one keyboard step. Nothing is released in between, so an
    // empty injection means that the keys and fingers already down are still held.
    auto frame = [&](const std::function<void()>& inject) {
        FrameWith(inject);
        keys->Step(input, 1.0f / 60);
    };
    frame([&] { input.InjectKey(engine::Key::A, true); });
    // Nine more frames after the one with the press make ten turns in all; the frame in which the
    // key goes down already turns the wheel.
    for (int i = 0; i < 9; ++i) frame([] {});
    EXPECT_NEAR(steering->Angle(), 10 * IngameDirectionController::kArrowSpeed / 60, 1e-3f) << "A turns left like the arrow";
    frame([&] { input.InjectKey(engine::Key::A, false); });
    EXPECT_TRUE(steering->SteerReposition()) << "a key let go lets the wheel come back";
    // A finger holds the right arrow, then a key turns the other way: the finger has the wheel.
    frame([&] { input.InjectTouchDown(1, {500, 100}); });
    // Taken after the finger's first frame. The right arrow lowers the angle and the left key
    // would raise it, so a smaller angle two frames later shows that the finger kept turning.
    const float held = steering->Angle();
    frame([&] { input.InjectKey(engine::Key::LeftArrow, true); });
    frame([] {});
    EXPECT_LT(steering->Angle(), held) << "the key does not turn against the finger";
    frame([&] { input.InjectKey(engine::Key::LeftArrow, false); });
    EXPECT_FALSE(steering->SteerReposition()) << "a key let go does not pull the wheel out of the finger";
    // Only now does the wheel start back: the release that counts is that of whoever is steering.
    frame([&] { input.InjectTouchUp(1, {500, 100}); });
    EXPECT_TRUE(steering->SteerReposition());
}

TEST_F(HudControls, ButtonKeepsThePressingFingersEventUntilThatFingerLifts) {
    BaseButtonInputIngame* button = Button("Pedal", nullptr, {600, 300}, {200, 200});
    int begins = 0, ends = 0;
    button->OnBeginTouch.AddListener([&] { ++begins; });
    button->OnEndTouch.AddListener([&] { ++ends; });
    Down({600, 300}, 1);
    Down({620, 300}, 2);  // the last press is the one the button keeps
    Up({600, 300}, 1);
    // Pressed and the kept event follow different rules. Lifting finger 1 clears the pressed state
    // although finger 2 is still down, while the event of finger 2 stays until that finger lifts.
    // Code that follows a drag should therefore look at Data, and code that needs the pressed
    // state at Pressed.
    EXPECT_FALSE(button->Pressed());
    ASSERT_NE(button->Data(), nullptr) << "another finger's release keeps the pressing finger's event";
    EXPECT_EQ(button->Data()->pointerId, 2);
    Up({620, 300}, 2);
    EXPECT_EQ(button->Data(), nullptr);
    EXPECT_EQ(begins, 2);
    // Begin and end are announced per finger, not once for the first press and once for the last
    // release.
    EXPECT_EQ(ends, 2);
    button->gameObject()->SetActive(false);
    // The end is announced even though no finger is down at this point, so listeners must accept
    // an end without a matching begin.
    EXPECT_EQ(ends, 3) << "disabling releases";
}

TEST_F(HudControls, BannerSlidesInWaitsSlidesOutAndGoes) {
    // The banner gets a parent of its own because the parent is what is switched off at the end;
    // placed directly on the canvas, it would take the whole canvas along.
    engine::RectTransform* holder = Element("Holder", nullptr, {0, 300}, {10, 10});
    engine::RectTransform* rect = Element("Banner", holder->transform(), {100, 7}, {200, 50});
    auto* banner = rect->gameObject()->AddComponent<ShowInfoIngame>();
    banner->_timeFade = 0.5f;
    banner->_timeIdle = 1.0f;
    banner->_initialXPos = 300.0f;
    banner->EnableFade();
    // The hidden end is the banner's own x of 100 plus _initialXPos of 300.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 400.0f) << "starts at the hidden end";
    using S = StateFadeQuestIngame;
    // Half of the 0.5 second fade brings x halfway from 400 to 100, to 250. The full second of
    // waiting ends exactly at its second half, where the state is already FadeOut but x has not
    // moved yet. Quarters and halves are exact in binary, so the steps meet the phase ends without
    // rounding.
    const struct {
        float dt;
        S state;
        float x;
    } steps[] = {
        {0.25f, S::FadeIn, 250}, {0.25f, S::Idle, 100}, {0.5f, S::Idle, 100}, {0.5f, S::FadeOut, 100},
        {0.25f, S::FadeOut, 250}, {0.25f, S::Hidden, 400},
    };
    for (const auto& s : steps) {
        banner->Step(s.dt);
        EXPECT_EQ(banner->State(), s.state) << s.x;
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, s.x);
    }
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f) << "the end positions put it back on its row";
    // Hidden is still a state of its own; it takes one more step to finish and switch the parent
    // off.
    banner->Step(0.1f);
    EXPECT_FALSE(banner->IsFading());
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    // Removal shows after the loop has run once more, not within Step.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Banner"), nullptr);
}

TEST_F(HudControls, BannerThatIgnoresIdleStaysUntilSentOut) {
    auto* banner = Element("Banner", nullptr, {100, 0}, {200, 50})->gameObject()->AddComponent<ShowInfoIngame>();
    banner->_ignoreIdle = true;
    banner->EnableFade();
    // Ten seconds in all, in which the banner slides in and then has to keep waiting.
    for (int i = 0; i < 100; ++i) banner->Step(0.1f);
    EXPECT_EQ(banner->State(), StateFadeQuestIngame::Idle);
    banner->DisableFade();
    // DisableFade is followed by a step, and the state is compared after it.
    banner->Step(0.1f);
    EXPECT_EQ(banner->State(), StateFadeQuestIngame::FadeOut);
}

// Counts the bus's ControlsLoaded messages.
class ControlsLoadedCounter : public engine::Component {
public:
    int count = 0;
    void OnLoaded() { ++count; }
protected:
    void Awake() override { GameMessenger::AddListener(GameMessageType::ControlsLoaded, this, &ControlsLoadedCounter::OnLoaded); }
    // Matches the subscription in Awake. Without it the bus would keep a pointer to a destroyed
    // component and call it on the next message; the test that destroys its counter between cases
    // relies on this.
    void OnDestroy() override { GameMessenger::RemoveListener(GameMessageType::ControlsLoaded, this, &ControlsLoadedCounter::OnLoaded); }
};

class ControlPopup : public HudWorld {
protected:
    // Starts from a wheel on the left and an automatic gearbox, the values the expectations are
    // written against. The gtest framework calls it before each test, and one test calls it again
    // per case, so it must be able to run more than once.
    void SetUp() override {
        Configuration::Instance().setControls(eControls::SteeringWheel);
        Configuration::Instance().setControlSide(eControlSide::Left);
        Configuration::Instance().setIsAutomatic(true);
        engine::GameObject* screen = engine::GameObject::Create("GuiControlSelection");
        // Kept inactive while the lists and buttons are filled in and switched on last, so the
        // popup comes to life with its items in place.
        screen->SetActive(false);
        popup = screen->AddComponent<GuiControlSelection>();
        // Drops the pointers of an earlier call; otherwise the indices used by the tests would
        // still mean the old items.
        items.clear();
        // The order is fixed, since the tests address items by index: 0 is the stored choice, 1
        // differs from it in side, 2 in layout.
        for (auto [layout, side] : {std::pair{eControls::SteeringWheel, eControlSide::Left},
                                    std::pair{eControls::SteeringWheel, eControlSide::Right},
                                    std::pair{eControls::Arrows, eControlSide::Left}}) {
            auto* item = engine::GameObject::Create("Item", screen->transform())->AddComponent<ControlsConfigItem>();
            item->_directionMode = layout;
            item->_orientationMode = side;
            items.push_back(item);
            popup->_itemSelectableList.push_back(item);
        }
        popup->_enableAutomatic = engine::GameObject::Create("Auto", screen->transform())->AddComponent<EnableConfigItem>();
        popup->_enableManual = engine::GameObject::Create("Manual", screen->transform())->AddComponent<EnableConfigItem>();
        screen->SetActive(true);
        counter = engine::GameObject::Create("Counter")->AddComponent<ControlsLoadedCounter>();
    }

    GuiControlSelection* popup = nullptr;
    std::vector<ControlsConfigItem*> items;
    ControlsLoadedCounter* counter = nullptr;
};

TEST_F(ControlPopup, HighlightsOnlyTheCurrentLayoutAndSide) {
    EXPECT_TRUE(items[0]->Selected());
    EXPECT_FALSE(items[1]->Selected());
    // An item has to match both stored values; comparing the side alone would light up this one
    // too.
    EXPECT_FALSE(items[2]->Selected()) << "same side, other layout";
    EXPECT_TRUE(popup->_enableAutomatic->Selected());
    EXPECT_FALSE(popup->_enableManual->Selected());
}

TEST_F(ControlPopup, StoresWhetherLayoutOrSideChangedWhenClosed) {
    // Items pressed in order (by index), gearbox switched, then the flag stored at closing.
    const struct {
        std::vector<int> pressed;
        bool manual;
        int changed;
    } cases[] = {{{1}, false, 1}, {{2, 0}, false, 0}, {{}, true, 0}, {{2}, true, 1}};
    // What counts is the difference between opening and closing, not the number of presses: arrows
    // and then back to the wheel store 0. Switching the gearbox alone stores 0 as well.
    for (const auto& c : cases) {
        // Resets the stored settings and builds a new popup and counter, so every case is measured
        // from the same start and counts from zero.
        SetUp();
        for (int i : c.pressed) items[static_cast<std::size_t>(i)]->OnButtonPressed();
        if (c.manual) popup->_enableManual->OnButtonPressed();
        EXPECT_EQ(counter->count, static_cast<int>(c.pressed.size()) + (c.manual ? 1 : 0)) << "each choice is announced";
        popup->Close();
        EXPECT_EQ(Configuration::Instance().GetControlsChanged(), c.changed);
        EXPECT_EQ(Configuration::Instance().isAutomatic(), !c.manual) << "the gearbox is stored at once";
        if (!c.pressed.empty()) {
            EXPECT_TRUE(items[static_cast<std::size_t>(c.pressed.back())]->Selected());
            EXPECT_EQ(Configuration::Instance().getControlSide(), items[static_cast<std::size_t>(c.pressed.back())]->_orientationMode);
        }
        // The destroyed counter and the closed popup are given one frame to go before the next
        // case builds its own.
        engine::Object::Destroy(counter->gameObject());
        Frames(1);
    }
}

TEST_F(ControlPopup, PackagedPopupOffersEveryLayoutAndClosesOnItsButton) {
    // The types have to be registered before the template is loaded. The fixture's constructor
    // does not cover the localisation types.
    LocalisationTypes::Register();
    ScreenTypes::Register();  // the button feedback on OK
    std::string error;
    auto document = engine::Template::Load("ui/GuiControlSelection.json", &error);
    ASSERT_TRUE(document) << error;
    engine::GameObject* screen = document->Instantiate();
    auto* packaged = screen->GetComponent<GuiControlSelection>();
    // Stops the test if the list is shorter, because index 3 is used below.
    ASSERT_EQ(packaged->_itemSelectableList.size(), 4u);
    int highlighted = 0;
    for (const auto& item : packaged->_itemSelectableList) highlighted += item->Selected() ? 1 : 0;
    // The stored wheel on the left must match one item, with no duplicate in the template.
    EXPECT_EQ(highlighted, 1);
    packaged->_itemSelectableList[3]->OnButtonPressed();  // arrows on the right
    EXPECT_EQ(Configuration::Instance().getControls(), eControls::Arrows);
    EXPECT_EQ(Configuration::Instance().getControlSide(), eControlSide::Right);
    // Press goes through the real button, so the link from OK to closing is tested along with the
    // path of the object in the template.
    screen->transform()->Find("Panel/Ok")->gameObject()->GetComponent<engine::Button>()->Press();
    Frames(1);
    // The instance carries the (Clone) suffix, which keeps it apart from the popup of the same
    // base name that SetUp has built.
    EXPECT_EQ(engine::GameObject::Find("GuiControlSelection(Clone)"), nullptr);
    EXPECT_EQ(Configuration::Instance().GetControlsChanged(), 1);
}

TEST_F(HudControls, SpeedometerShowsGearsAndHidesTheShiftHintInTopGear) {
    const struct {
        int gear;
        const char* shown;
    } gears[] = {{0, "R"}, {1, "N"}, {2, "1"}, {6, "5"}};
    // Index 0 is reverse and 1 neutral, so a forward gear shows its index less one: 6 shows 5.
    for (const auto& g : gears) EXPECT_EQ(IngameSpeedometer::SetGearOnScreen(g.gear), g.shown);
    car = SpawnCar("carGolf");
    Run(0.2f);
    auto* speedometer = engine::GameObject::Create("Speedometer")->AddComponent<IngameSpeedometer>();
    speedometer->CarInitialized();
    engine::Drivetrain* drivetrain = car->getDrivetrain();
    // A manual gearbox leaves the gear where the test puts it.
    drivetrain->automatic = false;
    // The same high engine speed in both gears, so the gear alone decides: the hint shows while
    // there is a gear left to shift up to.
    for (int gear : {drivetrain->topGear() - 1, drivetrain->topGear()}) {
        drivetrain->gear = gear;
        // Written again in each round, since the frame that follows also runs the car and may
        // change the engine speed.
        drivetrain->setRPM(drivetrain->maxRPM * 0.95f);
        Frames(1);
        EXPECT_EQ(speedometer->ActiveFeedback(), gear < drivetrain->topGear()) << gear;
    }
}

}  // namespace
