/*
 * Checks how command-line text becomes DisplayOptions, and how a Display started from such options
 * behaves without a window. The first test runs a table of argument lists through ParseArgs and
 * compares the result field by field. The second hands parsed options to Display::Start, drives
 * the frame loop until the display says it is finished, then destroys it and looks at the current
 * RenderSystem.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Display.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::DisplayOptions;

// Takes the list by value because the program name goes in front: the caller's table stays as
// written, and the real options start at index 1 as in argv.
DisplayOptions ParseArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "citydrive");
    return DisplayOptions::Parse(static_cast<int>(args.size()), args.data());
}

// Every way of writing the options, including the malformed ones, which keep their defaults.
TEST(DisplayOptions, ParsesTheCommandLine) {
    // A rejected value costs one error and keeps the default: "800" lacks a height, so the window
    // stays 1280x720. A screenshot without --frames gives 3 frames, while an explicit 12 wins.
    struct Case {
        std::vector<const char*> args;
        bool headless;
        const char* shot;
        int frames;
        int width, height;
        std::size_t errors;
    } cases[] = {
        {{}, false, "", 0, 1280, 720, 0},
        {{"--headless"}, true, "", 0, 1280, 720, 0},
        {{"--screenshot", "a.png", "--frames", "12"}, false, "a.png", 12, 1280, 720, 0},
        {{"--screenshot", "a.png"}, false, "a.png", 3, 1280, 720, 0},
        {{"--frames", "0"}, false, "", 0, 1280, 720, 1},
        {{"--frames", "-4", "--headless"}, true, "", 0, 1280, 720, 1},
        {{"--frames", "ten"}, false, "", 0, 1280, 720, 1},
        {{"--window-size", "800x600"}, false, "", 0, 800, 600, 0},
        {{"--window-size", "800"}, false, "", 0, 1280, 720, 1},
        {{"--window-size", "1x1"}, false, "", 0, 1280, 720, 1},
        {{"--screenshot"}, false, "", 0, 1280, 720, 1},
        {{"--unknown", "--headless"}, true, "", 0, 1280, 720, 0},  // left for the game
    };
    for (const Case& c : cases) {
        const DisplayOptions o = ParseArgs(c.args);
        const std::string name = c.args.empty() ? "none" : c.args[0];
        EXPECT_EQ(o.headless, c.headless) << name;
        EXPECT_EQ(o.screenshotPath, c.shot) << name;
        EXPECT_EQ(o.frames, c.frames) << name;
        EXPECT_EQ(o.window.width, c.width) << name;
        EXPECT_EQ(o.window.height, c.height) << name;
        EXPECT_EQ(o.errors.size(), c.errors) << name;
    }
}

// Headless runs count frames and end on time; a screenshot asked of the null backend is reported
// as failed, never as written.
TEST(Display, HeadlessRunsItsFramesAndRefusesScreenshots) {
    testsupport::LogCapture log;
    DisplayOptions o = ParseArgs({"--headless", "--frames", "4", "--screenshot", "/tmp/never-written.png"});
    auto d = engine::Display::Start(o);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->Windowed());
    EXPECT_EQ(engine::RenderSystem::Current(), &d->Renderer());
    int frames = 0;
    // The cap of 100 turns a display that never finishes into a failed count instead of a hang.
    while (!d->Finished() && frames < 100) {
        ASSERT_TRUE(d->PumpEvents());
        d->EndFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(d->ScreenshotOk());
    EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.png"));
    d.reset();
    EXPECT_EQ(engine::RenderSystem::Current(), nullptr);
}

}  // namespace
