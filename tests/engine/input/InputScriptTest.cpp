// Input scripts: what a file says, how a bad file is refused, and the replay into the frame's input
// through the SDL translator on the frame clock.
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/KeyNames.h"
#include "engine/input/SdlInputTranslator.h"
#include "tests/support/TempDir.h"

namespace {

using engine::InputScript;
using engine::Key;
using engine::TouchPhase;
using Kind = engine::InputScriptEvent::Kind;

TEST(InputScript, ReadsEveryActionWithAbsoluteAndRelativeTimes) {
    const char* text =
        "# a comment line, then a blank one\n"
        "\n"
        "0 wait-scene SceneMenu\r\n"
        "+1.5 press 640 360   # the mouse\n"
        "+0.25\tmove 700.5 360\n"
        "2 release\n"
        "2 press 10 20 finger 3\n"
        "2.5 release 11 21 finger 3\n"
        "3 keydown leftarrow\n"
        "+0 keyup LeftArrow\n"
        "4 quit";
    std::string error;
    auto script = InputScript::Parse(text, "drive.txt", &error);
    // Stops the test here on failure, since the lines below dereference the script.
    ASSERT_TRUE(script) << error;
    const auto& e = script->Events();
    ASSERT_EQ(e.size(), 9u);
    // `line` is the line in the text, which is what error messages and the player's position
    // report refer to, so it must not be the event's index.
    const struct {
        Kind kind;
        double time;
        int line;
    } expected[] = {{Kind::WaitScene, 0, 3}, {Kind::Press, 1.5, 4},   {Kind::Move, 1.75, 5},
                    {Kind::Release, 2, 6},   {Kind::Press, 2, 7},     {Kind::Release, 2.5, 8},
                    {Kind::KeyDown, 3, 9},   {Kind::KeyUp, 3, 10},    {Kind::Quit, 4, 11}};
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].kind, expected[i].kind) << i;
        EXPECT_DOUBLE_EQ(e[i].time, expected[i].time) << i;
        EXPECT_EQ(e[i].line, expected[i].line) << i;
    }
    EXPECT_EQ(e[0].scene, "SceneMenu");
    EXPECT_EQ(e[2].position, glm::vec2(700.5f, 360.0f));
    EXPECT_EQ(e[3].position, glm::vec2(700.5f, 360.0f)) << "a bare release lifts where the pointer is";
    EXPECT_EQ(e[3].finger, 0);
    // Finger 3 goes down at the same time at which the mouse lifts; equal times are allowed and
    // events stay in the order written.
    EXPECT_EQ(e[4].finger, 3);
    EXPECT_EQ(e[5].position, glm::vec2(11.0f, 21.0f));
    EXPECT_EQ(e[6].key, Key::LeftArrow);
}

TEST(InputScript, RefusesABadLineWithItsNumberAndWhatIsWrong) {
    using namespace std::string_literals;
    const struct {
        // A std::string and not a char pointer, because the last row contains a NUL byte. With the
        // s suffix the literal keeps its full length; a plain C string would end at the NUL, and
        // the parser would never see it.
        std::string text;
        const char* message;
    } cases[] = {
        {"0 press 1 2\n1 presss 3 4", "s.txt:2: unknown action 'presss'"},
        {"1 press", "s.txt:1: press needs X Y"},
        {"1 press 1", "s.txt:1: press needs X Y"},
        {"1 press 1 2 3", "s.txt:1: press needs X Y"},
        {"1 press -1 2", "s.txt:1: press needs a window position X Y in pixels (0 or more), not '-1 2'"},
        {"1 press nan 2", "s.txt:1: press needs a window position"},
        {"soon press 1 2", "s.txt:1: 'soon' is not a time"},
        {"-1 press 1 2", "s.txt:1: '-1' is not a time"},
        {"+-1 press 1 2", "s.txt:1: '+-1' is not a time"},
        {"inf quit", "s.txt:1: 'inf' is not a time"},
        {"2 keydown W\n1 keyup W", "s.txt:2: time 1 comes before the previous line's 2"},
        {"1", "s.txt:1: '1' has a time but no action"},
        {"1 press 1 2 finger 0", "s.txt:1: finger '0' is not a finger number from 1 to 9"},
        {"1 press 1 2 finger 10", "s.txt:1: finger '10' is not a finger number from 1 to 9"},
        {"1 press 1 2 finger x", "s.txt:1: finger 'x' is not a finger number"},
        {"1 press 1 2\n2 press 3 4", "s.txt:2: the mouse is pressed again without a release"},
        {"1 release 1 2", "s.txt:1: the mouse is released but was not pressed"},
        {"1 move 1 2 finger 2", "s.txt:1: finger 2 moves but is not pressed"},
        {"1 keydown Shift", "s.txt:1: 'Shift' is not a key name"},
        {"1 keydown", "s.txt:1: keydown needs one key name"},
        {"1 keyup Space", "s.txt:1: key Space is released twice without a press"},
        {"1 keydown W\n2 keydown w", "s.txt:2: key w is pressed twice without a release"},
        {"1 wait-scene", "s.txt:1: wait-scene needs one scene name"},
        {"1 quit now", "s.txt:1: quit takes nothing after it, not 'now'"},
        {"1 quit\n2 press 1 2\0"s, "s.txt:2: holds a NUL byte"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "s.txt", &error)) << c.text;
        // rfind from position 0 can match only at the very start, so this is a prefix test. Rows
        // may therefore give just the beginning of a longer message.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << "\n  gave: " << error;
    }
}

TEST(InputScript, LoadsAFileAndNamesAMissingOne) {
    testsupport::TempDir dir;
    const auto path = dir.Path() / "keys.txt";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before Load opens it.
    std::ofstream(path) << "0.5 keydown Space\n1 keyup Space\n";
    std::string error;
    auto script = InputScript::Load(path, &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Events().size(), 2u);
    // Reuses `error`, which the successful load above had no reason to fill; the next line checks
    // the full text, path included.
    EXPECT_FALSE(InputScript::Load(dir.Path() / "none.txt", &error));
    EXPECT_EQ(error, (dir.Path() / "none.txt").string() + ": no such file");
    EXPECT_FALSE(InputScript::Load(dir.Path(), &error)) << "a folder is no script";
}

// The round trip also proves the names are distinct: if two keys shared one, FromName could return
// only one of them and the other would fail. The loop runs up to Key::Count, so a key added before
// Count is covered without a change here.
TEST(KeyNames, EveryKeyReadsBackFromItsName) {
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        EXPECT_EQ(engine::KeyNames::FromName(engine::KeyNames::Name(key)), key) << k;
    }
    // Case does not matter when a name is read. Key::None doubles as the answer for a name that
    // matches nothing, so a caller cannot tell "None" from an unknown name.
    EXPECT_EQ(engine::KeyNames::FromName("leftshift"), Key::LeftShift);
    EXPECT_EQ(engine::KeyNames::FromName("None"), Key::None);
    EXPECT_EQ(engine::KeyNames::FromName(""), Key::None);
}

// Replays a script against a real Input through the SDL translator, without a window or a world.
// Tests steer the player through `loads`, the names of the scenes loaded so far, and read back
// `quits`.
class InputScriptReplay : public ::testing::Test {
protected:
    // The height matters for the expected positions, since window rows count from the top and
    // input rows from the bottom.
    InputScriptReplay() { input.SetScreen(1000, 500); }
    /// Plays `text` for `frames` frames of 1/60 s, calling `check(frame)` after each (frames from 0).
    template <class F> void Play(const char* text, int frames, F&& check) {
        std::string error;
        auto script = InputScript::Parse(text, "test", &error);
        // A failed assertion returns from Play only, before any frame has run.
        ASSERT_TRUE(script) << error;
        // The explicit return type makes the lambda hand out `loads` itself, where plain deduction
        // would return a copy. A name that `check` appends is thus there when the player next
        // asks. The script is moved from here and must not be read afterwards.
        engine::InputScriptPlayer player(std::move(*script),
                                         {[this]() -> const std::vector<std::string>& { return loads; }, [this] { ++quits; }});
        for (int frame = 0; frame < frames; ++frame) {
            // BeginFrame has to come first: it ends the previous frame's edges and phases, so
            // calling it after the player would age the events before `check` could see them.
            input.BeginFrame();
            player.Frame(1.0 / 60.0, input, sdl);
            check(frame, player);
        }
    }

    engine::Input input;
    // Bound to `input`, which must be declared above it to be constructed first and destroyed
    // last.
    engine::SdlInputTranslator sdl{input};
    // One scene counts as loaded from the start, so a wait for SceneLauncher is met at once.
    std::vector<std::string> loads = {"SceneLauncher"};
    int quits = 0;
};

TEST_F(InputScriptReplay, PlaysOnTheFrameClockAsTheWindowsOwnEvents) {
    // Frame n is at n/60 s: the press at 0, the move in frame 3, the release in frame 6; a finger
    // beside the mouse; keys down and up within one frame read as both.
    const char* text =
        "0 press 100 50\n"
        "0.05 move 200 50\n"
        "0.05 press 500 250 finger 1\n"
        "0.1 release\n"
        "0.1 release finger 1\n"
        "0.2 keydown W\n"
        "0.2 keyup W\n"
        "0.25 quit\n";
    // Times turn into frames by multiplying by 60: 0.05 is frame 3, 0.1 is frame 6, 0.2 is frame
    // 12 and 0.25 is frame 15. Frame 0 already plays the events at time 0.
    Play(text, 20, [&](int frame, const engine::InputScriptPlayer& player) {
        const engine::Touch* mouse = input.FindTouch(engine::Input::kMouseFingerId);
        const engine::Touch* finger = input.FindTouch(1);
        switch (frame) {
            case 0:
                ASSERT_NE(mouse, nullptr);
                EXPECT_EQ(mouse->phase, TouchPhase::Began);
                // 500 - 1 - 50 = 449: pixel rows run from 0 to 499, so flipping one takes the
                // extra 1.
                EXPECT_EQ(mouse->position, glm::vec2(100, 449)) << "window rows count from the top";
                break;
            case 1: EXPECT_EQ(mouse->phase, TouchPhase::Stationary); break;
            case 3:
                EXPECT_EQ(mouse->phase, TouchPhase::Moved);
                EXPECT_EQ(mouse->position, glm::vec2(200, 449));
                ASSERT_NE(finger, nullptr) << "a finger goes down beside the held mouse";
                EXPECT_EQ(finger->phase, TouchPhase::Began);
                // A finger's row 250 reads as 250; the mouse's sum would give 249, so the two
                // kinds of pointer must not share one conversion.
                EXPECT_EQ(finger->position, glm::vec2(500, 250));
                break;
            case 6:
                EXPECT_EQ(mouse->phase, TouchPhase::Ended);
                EXPECT_EQ(finger->phase, TouchPhase::Ended);
                break;
            // An ended touch is reported for one frame and is gone in the next.
            case 7: EXPECT_EQ(input.TouchCount(), 0); break;
            case 12:
                // Both edges show in the same frame although the key is already up again.
                EXPECT_TRUE(input.GetKeyDown(Key::W));
                EXPECT_TRUE(input.GetKeyUp(Key::W));
                break;
            case 14: EXPECT_EQ(quits, 0); break;
            case 15:
                EXPECT_EQ(quits, 1);
                EXPECT_TRUE(player.Finished());
                break;
            default: break;
        }
    });
}

TEST_F(InputScriptReplay, AWaitHoldsTheClockUntilTheSceneLoads) {
    // The menu loads after frame 29: the press half a second later is in frame 60, not frame 40.
    // The second wait for the same scene needs a second load of it.
    const char* text =
        "0 wait-scene SceneLauncher\n"
        "0.1 wait-scene SceneMenu\n"
        "+0.5 press 10 10\n"
        "+0.5 release\n"
        "+0 wait-scene SceneMenu\n"
        "+0.5 keydown Space\n";
    // A wait is timed from the frame that sees the load. The name added after frame 29 is seen in
    // frame 30, and +0.5 s is 30 frames, so the press falls in frame 60 and the release in frame
    // 90. The second load, added after frame 149, is seen in frame 150 and puts the key in frame
    // 180.
    Play(text, 200, [&](int frame, const engine::InputScriptPlayer& player) {
        if (frame == 29) {
            EXPECT_EQ(input.TouchCount(), 0);
            // The position report names the script line that is holding things up, which is what
            // someone with a stuck script needs.
            EXPECT_NE(player.Position().find("line 2 (still waiting for the scene SceneMenu to load)"), std::string::npos)
                << player.Position();
            loads.push_back("SceneMenu");
        }
        if (frame == 59) {
            // Frame 59 is the last one before the press is due, so together with the check at 60
            // it pins the exact frame.
            EXPECT_EQ(input.TouchCount(), 0) << "pressed too early";
        }
        if (frame == 60) {
            ASSERT_EQ(input.TouchCount(), 1);
            EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
        }
        if (frame == 90) {
            ASSERT_EQ(input.TouchCount(), 1);
            EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
        }
        if (frame == 149) {
            // Had the first load also satisfied the second wait, Space would have gone down around
            // frame 120. The script never releases it, so it would still be held here and the
            // check would catch it.
            EXPECT_FALSE(input.GetKey(Key::Space)) << "the menu loaded once only so far";
            loads.push_back("SceneMenu");
        }
        if (frame == 180) {
            EXPECT_TRUE(input.GetKeyDown(Key::Space));
            EXPECT_TRUE(player.Finished());
        }
    });
}

}  // namespace
