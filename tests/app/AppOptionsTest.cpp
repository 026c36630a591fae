#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {
AppOptions ParseLine(std::vector<const char*> args) {
    args.insert(args.begin(), "citydrive");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(AppOptions, ReadsEveryOption) {
    AppOptions o = ParseLine({"--headless", "--frames", "120", "--data-dir", "/tmp/cd", "SceneMenu"});
    EXPECT_TRUE(o.errors.empty());
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/cd");
    EXPECT_EQ(o.scene, "SceneMenu");
    AppOptions defaults = ParseLine({});
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.frames, -1);
    EXPECT_TRUE(defaults.scene.empty());
}

TEST(AppOptions, BadArgumentsAreNamedInTheErrors) {
    struct Case {
        std::vector<const char*> args;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "not 'ten'"},
        {{"--frames", "-5"}, "not '-5'"},
        {{"--frames", "12x"}, "not '12x'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"SceneMenu", "SceneInGame"}, "only one scene"},
    };
    for (const Case& c : cases) {
        AppOptions o = ParseLine(c.args);
        ASSERT_EQ(o.errors.size(), 1u) << c.expected;
        EXPECT_NE(o.errors[0].find(c.expected), std::string::npos) << o.errors[0];
    }
}
