/*
 * Exercises Input directly by injecting events and reading back the state a frame would see.
 * BeginFrame marks the frame boundary: edges, phases and deltas describe what happened since the
 * last call, while held keys and positions carry over. The tests concentrate on events that share
 * one frame, where a press or a lift could easily be lost, and on values that Input must refuse.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::ApplicationEvent;
using engine::Input;
using engine::Key;
using engine::TouchPhase;

using Phases = std::map<int, TouchPhase>;  // finger id -> phase this frame

// A map makes the comparison independent of the order in which touches are stored, and an exact
// match also fails on a touch that should not be there.
Phases PhasesOf(const Input& input) {
    Phases out;
    for (int i = 0; i < input.TouchCount(); ++i) out[input.GetTouch(i).fingerId] = input.GetTouch(i).phase;
    return out;
}

TEST(Input, TouchPhasesFollowInjectedEventsFrameByFrame) {
    // `events` runs after BeginFrame, and `expected` is the complete set of touches at that point;
    // an empty map means no touch at all.
    struct Frame {
        std::function<void(Input&)> events;
        Phases expected;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    const auto none = [](Input&) {};
    const Case cases[] = {
        {"press, hold, drag, lift",
         {{[](Input& in) { in.InjectTouchDown(1, {10, 10}); }, {{1, TouchPhase::Began}}},
          {none, {{1, TouchPhase::Stationary}}},
          {[](Input& in) { in.InjectTouchMove(1, {20, 10}); }, {{1, TouchPhase::Moved}}},
          {[](Input& in) { in.InjectTouchUp(1, {20, 10}); }, {{1, TouchPhase::Ended}}},
          {none, {}}}},
        {"tap inside one frame is seen beginning, then ending",
         {{[](Input& in) {
               // Both events arrive in one frame, but a touch shows a single phase per frame. The
               // lift is held back, so this frame reads Began and the next, with no new events,
               // reads Ended.
               in.InjectTouchDown(1, {5, 5});
               in.InjectTouchUp(1, {5, 5});
           },
           {{1, TouchPhase::Began}}},
          {none, {{1, TouchPhase::Ended}}},
          {none, {}}}},
        {"same finger id again in the frame it lifted begins next frame",
         {{[](Input& in) { in.InjectTouchDown(2, {0, 0}); }, {{2, TouchPhase::Began}}},
          {[](Input& in) {
               // The old touch must be seen ending before its id is used again, so the new press
               // waits a frame. The move that follows belongs to the waiting press and does not
               // turn its Began into Moved.
               in.InjectTouchUp(2, {0, 0});
               in.InjectTouchDown(2, {50, 50});
               in.InjectTouchMove(2, {60, 50});
           },
           {{2, TouchPhase::Ended}}},
          {none, {{2, TouchPhase::Began}}},
          {none, {{2, TouchPhase::Stationary}}}}},
        {"system cancel",
         {{[](Input& in) { in.InjectTouchDown(3, {0, 0}); }, {{3, TouchPhase::Began}}},
          {[](Input& in) { in.InjectTouchCancel(3); }, {{3, TouchPhase::Canceled}}},
          {none, {}}}},
        {"two fingers keep their own phases",
         {{[](Input& in) { in.InjectTouchDown(1, {0, 0}); }, {{1, TouchPhase::Began}}},
          {[](Input& in) {
               // The finger already down moves after the new one lands, so the move has to be
               // matched by id and not by the latest touch.
               in.InjectTouchDown(2, {100, 0});
               in.InjectTouchMove(1, {1, 0});
           },
           {{1, TouchPhase::Moved}, {2, TouchPhase::Began}}},
          {[](Input& in) { in.InjectTouchUp(1, {1, 0}); }, {{1, TouchPhase::Ended}, {2, TouchPhase::Stationary}}},
          {none, {{2, TouchPhase::Stationary}}}}},
        {"events for unknown fingers are ignored",
         {{[](Input& in) {
               // None of these ids ever went down; a stray move, lift or cancel must not create a
               // touch.
               in.InjectTouchMove(7, {1, 1});
               in.InjectTouchUp(8, {1, 1});
               in.InjectTouchCancel(9);
           },
           {}}}},
    };
    for (const Case& c : cases) {
        // A fresh Input for each case, so that no finger left down by one row reaches the next.
        Input input;
        // Leaves only the injected fingers in the list, so the maps need no entry for the mouse.
        input.SetMouseAsTouch(false);
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            input.BeginFrame();
            c.frames[f].events(input);
            EXPECT_EQ(PhasesOf(input), c.frames[f].expected) << c.name << ", frame " << f;
        }
    }
}

TEST(Input, TouchDeltaIsTheMovementOfThisFrameOnly) {
    Input input;
    input.BeginFrame();
    input.InjectTouchDown(1, {10, 10});
    input.InjectTouchMove(1, {15, 10});  // moving in the frame it began stays Began
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Began);
    // The delta counts from where the finger landed: 15 - 10 = 5, even though the phase is still
    // Began.
    EXPECT_EQ(input.FindTouch(1)->deltaPosition, glm::vec2(5, 0));
    input.BeginFrame();
    input.InjectTouchMove(1, {20, 12});
    input.InjectTouchMove(1, {25, 14});
    // Both moves of this frame add up: from (15,10) to (25,14) is (10,4), not just the (5,2) of
    // the last one.
    EXPECT_EQ(input.FindTouch(1)->deltaPosition, glm::vec2(10, 4));
    EXPECT_EQ(input.FindTouch(1)->startPosition, glm::vec2(10, 10));
    input.BeginFrame();
    // A new frame without a move clears the delta but keeps the position.
    EXPECT_EQ(input.FindTouch(1)->deltaPosition, glm::vec2(0, 0));
    EXPECT_EQ(input.FindTouch(1)->position, glm::vec2(25, 14));
}

TEST(Input, MouseActsAsTouchZero) {
    Input input;
    input.BeginFrame();
    input.InjectMouseMove({100, 200});
    EXPECT_EQ(input.TouchCount(), 0) << "hovering is not touching";
    input.InjectMouseButton(engine::MouseButton::Left, true);
    // An assertion and not an expectation, because the following lines dereference the pointer.
    ASSERT_NE(input.FindTouch(Input::kMouseFingerId), nullptr);
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetMouseButtonDown(engine::MouseButton::Left));
    input.BeginFrame();
    // With the button held, the same move that was mere hovering before now drags the touch.
    input.InjectMouseMove({110, 200});
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Moved);
    EXPECT_TRUE(input.GetMouseButton(engine::MouseButton::Left));
    input.BeginFrame();
    input.InjectMouseButton(engine::MouseButton::Left, false);
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(engine::MouseButton::Left));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);

    // From here on the button press makes no touch.
    input.SetMouseAsTouch(false);
    input.InjectMouseButton(engine::MouseButton::Left, true);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, KeysReadDownHeldAndUpWithoutLosingQuickPresses) {
    Input input;
    input.BeginFrame();
    input.InjectKey(Key::Space, true);
    // A repeat while the key is held is no second press; the key is simply still down.
    input.InjectKey(Key::Space, true);  // auto-repeat
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
    // The release comes after BeginFrame, so this one frame shows the up edge and no longer shows
    // the key as held.
    input.InjectKey(Key::Space, false);
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));

    // Pressed and released between two frames: both edges are seen in the one frame.
    input.BeginFrame();
    // kBackKey is the Escape key, which is why the checks below can ask for Key::Escape.
    input.InjectKey(engine::kBackKey, true);
    input.InjectKey(engine::kBackKey, false);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
    EXPECT_FALSE(input.GetKey(Key::Escape));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyUp(Key::Escape));

    // BeginFrame has just cleared the earlier edges, so AnyKeyDown can be true only if one of
    // these two invalid keys were accepted.
    input.InjectKey(Key::None, true);
    input.InjectKey(static_cast<Key>(9999), true);
    EXPECT_FALSE(input.AnyKeyDown());
}

TEST(Input, CancelAllLetsGoOfEverything) {
    Input input;
    input.BeginFrame();
    input.InjectKey(Key::UpArrow, true);
    input.InjectTouchDown(1, {0, 0});
    input.InjectGamepadConnected(0, true);
    input.InjectGamepadButton(0, engine::GamepadButton::South, true);
    // Starts a second frame, so that the presses are plain held state and the up edges can come
    // from CancelAll alone.
    input.BeginFrame();
    input.CancelAll();
    EXPECT_FALSE(input.GetKey(Key::UpArrow));
    // Letting go counts as a release: code waiting for the up edge still gets it, and the touch
    // reads Canceled and not Ended, so it is not taken for a tap.
    EXPECT_TRUE(input.GetKeyUp(Key::UpArrow));
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Canceled);
    EXPECT_FALSE(input.GetButton(0, engine::GamepadButton::South));
    EXPECT_TRUE(input.GetButtonUp(0, engine::GamepadButton::South));
}

TEST(Input, GamepadValuesAreClampedAndDropWithThePad) {
    Input input;
    using engine::GamepadAxis;
    // Without a connected pad the value is dropped.
    input.InjectGamepadAxis(0, GamepadAxis::LeftX, 0.5f);
    EXPECT_EQ(input.GetAxis(0, GamepadAxis::LeftX), 0.0f) << "no pad connected";
    input.InjectGamepadConnected(1, true);
    struct Case {
        GamepadAxis axis;
        float in;
        float out;
    };
    // Sticks are limited to -1..1 and triggers to 0..1, so -2 becomes -1 and a trigger's -0.5
    // becomes 0. NaN becomes 0; stored as it is, it would spread through any sum made with it.
    const Case cases[] = {{GamepadAxis::LeftX, 0.5f, 0.5f},     {GamepadAxis::LeftY, -2.0f, -1.0f},
                          {GamepadAxis::TriggerLeft, -0.5f, 0.0f}, {GamepadAxis::RightX, std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {GamepadAxis::TriggerRight, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        input.InjectGamepadAxis(1, c.axis, c.in);
        EXPECT_EQ(input.GetAxis(1, c.axis), c.out) << static_cast<int>(c.axis);
    }
    input.InjectGamepadButton(1, engine::GamepadButton::Start, true);
    // Disconnecting must clear the state, or a button held at that moment would stay down for
    // good. LeftX still held 0.5 from the first row, so the 0 read below shows that the axes are
    // cleared too.
    input.InjectGamepadConnected(1, false);
    EXPECT_FALSE(input.GetButton(1, engine::GamepadButton::Start));
    EXPECT_EQ(input.GetAxis(1, GamepadAxis::LeftX), 0.0f);
    // Indices outside the range of pads, above or below, read as an idle pad.
    EXPECT_EQ(input.GetAxis(99, GamepadAxis::LeftX), 0.0f);
    EXPECT_FALSE(input.GetButton(-1, engine::GamepadButton::Start));
}

TEST(Input, ApplicationEventsReportChangesInOrder) {
    Input input;
    // Input starts out running and focused, so only a change from that state is queued. The
    // repeated pause is dropped for the same reason: five injected changes after this one yield
    // four events.
    input.InjectPause(false);  // already running: nothing to say
    input.InjectFocus(false);
    input.InjectPause(true);
    input.InjectPause(true);
    input.InjectPause(false);
    input.InjectFocus(true);
    EXPECT_EQ(input.TakeApplicationEvents(),
              (std::vector<ApplicationEvent>{ApplicationEvent::FocusLost, ApplicationEvent::Paused,
                                             ApplicationEvent::Resumed, ApplicationEvent::FocusGained}));
    // Taking the events empties the queue, so each change is handed out once.
    EXPECT_TRUE(input.TakeApplicationEvents().empty());
}

TEST(Input, ScreenKeepsValidValues) {
    Input input;
    input.SetScreen(800, 600, 326.0f);
    // Every argument is invalid here: a negative width, a zero height and a NaN density. The
    // earlier values must all remain.
    input.SetScreen(-5, 0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(input.ScreenWidth(), 800);
    EXPECT_EQ(input.ScreenHeight(), 600);
    EXPECT_EQ(input.Dpi(), 326.0f);
}

}  // namespace
