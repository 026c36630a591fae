/*
 * Drives a virtual SDL controller through plug-in, movement and unplugging, and checks each stage
 * in the input state. SetUp opens gamepad support, attaches the device and pumps its arrival to
 * the translator. After that, values set on the joystick handle reach the input only through
 * another Pump, because they travel as SDL events.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/SdlInputTranslator.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::SdlInputTranslator;

// SDL's virtual joystick stands in for a plugged-in pad: the whole path from SDL's device events to
// the input state runs, with no hardware.
class VirtualGamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!sdl.OpenGamepads()) GTEST_SKIP() << "SDL game controller support is not available";
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (device < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
        // Delivers the device's arrival, without which pad 0 would not be connected when the test
        // begins.
        Pump();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
    }
    // Also runs when SetUp skips or fails, so each step checks that its resource exists. The test
    // resets both members after unplugging, which keeps them from being released twice.
    void TearDown() override {
        if (joystick != nullptr) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
    }
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl.Handle(e);
    }
    Input input;
    SdlInputTranslator sdl{input};
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualGamepadTest, PlugInMoveAndUnplug) {
    ASSERT_TRUE(input.GamepadConnected(0));
    input.BeginFrame();
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's y axis grows downward, so the sign is flipped on the way. The negative range is one
    // step longer than the positive: 32768 / 32767 is about 1.00003, well within the tolerance.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // SDL: stick pushed up
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Pump();
    EXPECT_NEAR(input.GetAxis(0, GamepadAxis::LeftX), 1.0f, 1e-3f);
    EXPECT_NEAR(input.GetAxis(0, GamepadAxis::LeftY), 1.0f, 1e-3f) << "up is positive";
    EXPECT_TRUE(input.GetButtonDown(0, GamepadButton::South));

    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    // The removal arrives while A is still pressed, so the pad's buttons must be cleared along
    // with its connection.
    Pump();
    EXPECT_FALSE(input.GamepadConnected(0));
    EXPECT_FALSE(input.GetButton(0, GamepadButton::South));
}

}  // namespace
