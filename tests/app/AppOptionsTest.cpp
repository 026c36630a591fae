/*
 * Checks the command-line parser from both sides: accepted lines must fill the matching fields and
 * leave no errors, and each refused line must give one error that names the culprit. Both tests go
 * through one helper that builds the argument array.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {
// The program name goes in front as argument zero, so an empty list still reaches Parse with a
// count of 1. The array has no closing null pointer; the count alone marks its end.
AppOptions ParseLine(std::vector<const char*> args) {
    args.insert(args.begin(), "citydrive");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(AppOptions, ReadsEveryOption) {
    // "SceneMenu" appears twice on purpose: the first is the value of --until-scene, the last is a
    // bare argument and becomes the scene to start.
    AppOptions o = ParseLine({"--headless", "--frames", "120", "--until-scene", "SceneMenu", "--data-dir", "/tmp/cd", "SceneMenu"});
    EXPECT_TRUE(o.errors.empty());
    EXPECT_EQ(o.untilScene, "SceneMenu");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/cd");
    EXPECT_EQ(o.scene, "SceneMenu");
    AppOptions shot = ParseLine({"--screenshot", "out.png", "--window-size", "800x600", "--input-script", "drive.txt",
                                 "--saved-games-dir", "/tmp/store"});
    EXPECT_TRUE(shot.errors.empty());
    EXPECT_EQ(shot.savedGamesDir, "/tmp/store");
    EXPECT_EQ(shot.inputScript, "drive.txt");
    EXPECT_EQ(shot.screenshot, "out.png");
    EXPECT_EQ(shot.windowWidth, 800);
    EXPECT_EQ(shot.windowHeight, 600);
    AppOptions defaults = ParseLine({});
    EXPECT_EQ(defaults.windowWidth, 1280);
    EXPECT_EQ(defaults.windowHeight, 720);
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.frames, -1);
    EXPECT_TRUE(defaults.scene.empty());
}

TEST(AppOptions, BadArgumentsAreNamedInTheErrors) {
    struct Case {
        std::vector<const char*> args;
        const char* expected;
    };
    // A number must be the whole text, so "12x" is refused although it starts with 12. An empty
    // value counts as a missing one, and "10x10" is refused although its form is right.
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "not 'ten'"},
        {{"--frames", "-5"}, "not '-5'"},
        {{"--frames", "12x"}, "not '12x'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--until-scene"}, "--until-scene needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--input-script"}, "--input-script needs a value"},
        {{"--saved-games-dir"}, "--saved-games-dir needs a value"},
        {{"--window-size", "800"}, "not '800'"},
        {{"--window-size", "800x"}, "not '800x'"},
        {{"--window-size", "10x10"}, "not '10x10'"},
        {{"SceneMenu", "SceneInGame"}, "only one scene"},
    };
    for (const Case& c : cases) {
        AppOptions o = ParseLine(c.args);
        // One mistake must give exactly one message, with no follow-on errors. The assertion also
        // guards the errors[0] access below.
        ASSERT_EQ(o.errors.size(), 1u) << c.expected;
        EXPECT_NE(o.errors[0].find(c.expected), std::string::npos) << o.errors[0];
    }
}
