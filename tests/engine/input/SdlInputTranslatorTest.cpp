/*
 * Feeds hand-built SDL events to a translator and checks what they leave in the engine's input
 * state. Small builders fill in just the event fields a test needs, and the fixture gives each
 * test its own 1000 by 500 screen with a frame already begun. Each test passes events to Handle
 * and then reads the input object the translator was built on. Presses, releases and typed text
 * belong to the frame in which they arrive, so BeginFrame is what separates one group of events
 * from the next.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::Key;
using engine::SdlInputTranslator;
using engine::TouchPhase;

// A nonzero repeat marks the keyboard's auto-repeat of a key that is already held. Only the
// keycode is filled in and the scancode stays zero, so the translation has to work from sym.
SDL_Event KeyEvent(SDL_Keycode code, bool down, int repeat = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    e.key.repeat = static_cast<Uint8>(repeat);
    return e;
}

// The position is a fraction of the window from 0 to 1 with y growing downward, not a pixel. The
// default device stands for an ordinary touch screen; passing SDL_MOUSE_TOUCHID instead makes a
// touch that SDL derived from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 5) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union whose motion and button members are laid out differently, so the type
    // decides which one is written. Anything but motion is filled in as a left button event.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

SDL_Event Window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

class SdlInputTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.SetScreen(1000, 500);
        input.BeginFrame();
    }
    // Declared before the translator that refers to it: members are built in declaration order and
    // destroyed in reverse, so the input state outlives its user.
    Input input;
    SdlInputTranslator sdl{input};
};

TEST_F(SdlInputTranslatorTest, EscapeAndAndroidBackAreTheBackKey) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        // Clears the edges left by the previous keycode, so the second one has to produce its own
        // press and release.
        input.BeginFrame();
        sdl.Handle(KeyEvent(code, true));
        EXPECT_TRUE(input.GetKeyDown(engine::kBackKey)) << code;
        // No new frame starts between press and release, so a tap shorter than a frame must still
        // show its release.
        sdl.Handle(KeyEvent(code, false));
        EXPECT_TRUE(input.GetKeyUp(engine::kBackKey)) << code;
    }
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    // Mostly the ends of key ranges, where an offset error would show. SDL orders the keypad 1 to
    // 9 and then 0, so KP_0 needs its own case beside KP_5.
    const Case cases[] = {{SDLK_a, Key::A},       {SDLK_z, Key::Z},         {SDLK_0, Key::Alpha0},
                          {SDLK_9, Key::Alpha9},  {SDLK_KP_5, Key::Keypad5}, {SDLK_KP_0, Key::Keypad0},
                          {SDLK_F12, Key::F12},   {SDLK_LEFT, Key::LeftArrow}, {SDLK_SPACE, Key::Space}};
    for (const Case& c : cases) {
        input.BeginFrame();
        sdl.Handle(KeyEvent(c.code, true));
        EXPECT_TRUE(input.GetKeyDown(c.key)) << c.code;
    }
}

TEST_F(SdlInputTranslatorTest, KeyRepeatIsNotAPress) {
    sdl.Handle(KeyEvent(SDLK_w, true));
    // Drops the edge of the first press while W stays held, so a key-down seen below could come
    // only from the repeat.
    input.BeginFrame();
    sdl.Handle(KeyEvent(SDLK_w, true, 1));
    EXPECT_FALSE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
}

TEST_F(SdlInputTranslatorTest, MouseRowsAreCountedFromTheBottom) {
    // Rows run from 0 to 499, so SDL's top row 0 becomes 500 - 1 - 0 = 499 and its bottom row 499
    // becomes 0.
    sdl.Handle(Mouse(SDL_MOUSEMOTION, 10, 0));
    EXPECT_EQ(input.MousePosition(), glm::vec2(10, 499));
    sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 20, 499));
    // The left button also appears as touch 0 at the flipped mouse position. The assert stops the
    // test before a null touch is read.
    ASSERT_NE(input.FindTouch(0), nullptr);
    EXPECT_EQ(input.FindTouch(0)->position, glm::vec2(20, 0));
}

TEST_F(SdlInputTranslatorTest, FingersGetSmallIdsAndNothingCountsTwice) {
    sdl.Handle(Finger(SDL_FINGERDOWN, 77001, 0.25f, 0.0f));
    sdl.Handle(Finger(SDL_FINGERDOWN, 77002, 1.5f, 1.0f));  // reported off the screen: clamped
    // SDL's mouse copy of a finger, and a touch made from the mouse, are both dropped.
    sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 250, 0, SDL_TOUCH_MOUSEID));
    sdl.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    ASSERT_EQ(input.TouchCount(), 2);
    // The mouse owns touch 0 on a desktop, so fingers start at 1.
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    // Fingers are scaled as fractions, not counted as rows, so the top edge is (1 - 0) * 500 = 500
    // and not 499. For the second finger x is clamped from 1.5 to 1, giving 1000, and y = 1 gives
    // 0.
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(250, 500));
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
    EXPECT_EQ(input.GetTouch(1).position, glm::vec2(1000, 0));
    EXPECT_FALSE(input.GetMouseButton(engine::MouseButton::Left));

    input.BeginFrame();
    sdl.Handle(Finger(SDL_FINGERMOTION, 77001, 0.5f, 0.0f));
    sdl.Handle(Finger(SDL_FINGERUP, 77002, 1.0f, 1.0f));
    sdl.Handle(Finger(SDL_FINGERUP, 99999, 0.0f, 0.0f));  // never came down
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Ended);
    // Touch 2 has ended and is gone once a new frame begins, while finger 77001 still holds id 1.
    // The lowest free id for the next finger is therefore 2.
    input.BeginFrame();
    // A new finger takes the freed id.
    sdl.Handle(Finger(SDL_FINGERDOWN, 77003, 0.0f, 0.0f));
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Began);
}

TEST_F(SdlInputTranslatorTest, WindowEventsDriveScreenFocusAndPause) {
    sdl.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360));
    EXPECT_EQ(input.ScreenWidth(), 640);
    EXPECT_EQ(input.ScreenHeight(), 360);

    sdl.Handle(KeyEvent(SDLK_UP, true));
    sdl.Handle(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
    // Moves the key and the finger past their first frame, so both are simply held when the focus
    // goes.
    input.BeginFrame();
    sdl.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(input.GetKey(Key::UpArrow)) << "a key released in another window must not stay held";
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    sdl.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    sdl.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    sdl.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    using engine::ApplicationEvent;
    // Events come back in the order they arrived, and the earlier size change adds none of its
    // own.
    EXPECT_EQ(input.TakeApplicationEvents(),
              (std::vector<ApplicationEvent>{ApplicationEvent::FocusLost, ApplicationEvent::Paused,
                                             ApplicationEvent::Resumed, ApplicationEvent::FocusGained}));
}

TEST_F(SdlInputTranslatorTest, ControllerEventsOfUnknownPadsAreIgnored) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 42;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    axis.caxis.value = 32767;
    // The result says whether the event was an input event, not whether it changed anything: no
    // pad with instance id 42 was opened, yet the answer is true.
    EXPECT_TRUE(sdl.Handle(axis));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 42;
    EXPECT_TRUE(sdl.Handle(removed));
    for (int pad = 0; pad < Input::kMaxGamepads; ++pad) EXPECT_FALSE(input.GamepadConnected(pad));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(sdl.Handle(quit)) << "not an input event: the window handles it";
}

TEST_F(SdlInputTranslatorTest, TypedTextIsCollectedForTheFrame) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Ño", sizeof(text.text.text));
    sdl.Handle(text);
    // Reuses the same buffer after the first Handle, so getting both pieces back shows that the
    // text was copied and that pieces within a frame are appended.
    SDL_strlcpy(text.text.text, "!", sizeof(text.text.text));
    sdl.Handle(text);
    EXPECT_EQ(input.TypedText(), "Ño!");
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), "");
}

}  // namespace
