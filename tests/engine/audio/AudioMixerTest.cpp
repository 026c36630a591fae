/*
 * Checks how the mixer turns named snapshots into group volumes. TransitionTo chooses the target
 * levels, Update moves the volumes toward them, and EffectiveVolume multiplies a group's level by
 * those of its parents. A transition of zero seconds takes effect at once, so tests that only look
 * at end levels use one and never call Update.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/LogCapture.h"

namespace {

using engine::AudioMixer;

// No parent is given for these groups, so they hang under Master. It is never added here, yet
// "quiet" can set it.
AudioMixer GameMixer() {
    AudioMixer mixer;
    mixer.AddGroup("Effects");
    mixer.AddGroup("Interface");
    mixer.AddGroup("Music");
    mixer.AddSnapshot("all", {{"Effects", 1.0f}, {"Interface", 1.0f}, {"Music", 1.0f}});
    mixer.AddSnapshot("solomusic", {{"Effects", 0.0f}, {"Interface", 0.0f}, {"Music", 1.0f}});
    mixer.AddSnapshot("quiet", {{"Master", 0.5f}, {"Music", 0.2f}});
    return mixer;
}

TEST(AudioMixer, SnapshotsBlendLinearlyOverTheirTime) {
    AudioMixer mixer = GameMixer();
    ASSERT_TRUE(mixer.TransitionTo("all", 0.0f));
    EXPECT_EQ(mixer.GroupVolume("Effects"), 1.0f);

    ASSERT_TRUE(mixer.TransitionTo("solomusic", 1.0f));
    struct Step {
        float dt;
        float effects;
    };
    // The dt values add up: 0.25 + 0.25 s is half of the 1 s blend, so Effects stands at 0.5. The
    // last 10 s step shows that it stays on its target instead of running past it. Music is 1 in
    // both snapshots and must not dip on the way.
    const Step steps[] = {{0.0f, 1.0f}, {0.25f, 0.75f}, {0.25f, 0.5f}, {0.5f, 0.0f}, {10.0f, 0.0f}};
    for (const Step& s : steps) {
        mixer.Update(s.dt);
        EXPECT_NEAR(mixer.GroupVolume("Effects"), s.effects, 1e-5f);
        EXPECT_NEAR(mixer.GroupVolume("Music"), 1.0f, 1e-5f);
    }
    EXPECT_FALSE(mixer.IsTransitioning());
    EXPECT_EQ(mixer.CurrentSnapshot(), "solomusic");
}

TEST(AudioMixer, ANewTransitionStartsFromWhereTheLastOneWas) {
    AudioMixer mixer = GameMixer();
    mixer.TransitionTo("all", 0.0f);
    mixer.TransitionTo("solomusic", 1.0f);
    mixer.Update(0.5f);  // effects at 0.5
    // The new blend starts from the current 0.5: one of its two seconds covers half the way to 1,
    // which gives 0.75. Starting from solomusic's 0 would give 0.5 instead.
    mixer.TransitionTo("all", 2.0f);
    mixer.Update(1.0f);
    EXPECT_NEAR(mixer.GroupVolume("Effects"), 0.75f, 1e-5f);
}

TEST(AudioMixer, GroupsMultiplyWithTheirParentsAndUnnamedGroupsGoToFull) {
    AudioMixer mixer = GameMixer();
    mixer.TransitionTo("quiet", 0.0f);
    // 0.2 for Music times 0.5 for Master.
    EXPECT_NEAR(mixer.EffectiveVolume("Music"), 0.1f, 1e-5f);
    EXPECT_NEAR(mixer.EffectiveVolume("Effects"), 0.5f, 1e-5f) << "a snapshot that does not name a group sets it to 1";
    EXPECT_NEAR(mixer.EffectiveVolume("NoSuchGroup"), 0.5f, 1e-5f) << "unknown groups play through the master";
    // A name already in use and a parent that does not exist are both refused.
    EXPECT_FALSE(mixer.AddGroup("Music"));
    EXPECT_FALSE(mixer.AddGroup("Orphan", "Missing"));
}

TEST(AudioMixer, UnknownSnapshotChangesNothing) {
    testsupport::LogCapture log;
    AudioMixer mixer = GameMixer();
    mixer.TransitionTo("solomusic", 0.0f);
    EXPECT_FALSE(mixer.TransitionTo("typo", 0.0f));
    EXPECT_EQ(mixer.CurrentSnapshot(), "solomusic");
    EXPECT_EQ(mixer.GroupVolume("Effects"), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "typo"));
}

TEST(AudioMixer, LoadsGroupsAndSnapshotsFromJsonAndSurvivesBadText) {
    testsupport::LogCapture log;
    AudioMixer mixer;
    EXPECT_TRUE(mixer.LoadJson(R"({"groups":[{"name":"Sfx"},{"name":"Engine","parent":"Sfx"}],
                                   "snapshots":{"mute":{"Sfx":0},"half":{"Engine":0.5,"Sfx":7}}})"));
    EXPECT_TRUE(mixer.HasGroup("Engine"));
    // Sfx's 7 is cut to 1, so Engine ends at 0.5 * 1; unclamped it would be 3.5.
    mixer.TransitionTo("half", 0.0f);
    EXPECT_NEAR(mixer.EffectiveVolume("Engine"), 0.5f, 1e-5f) << "volumes above 1 are clamped";
    const char* broken[] = {"", "[1,2]", "{\"groups\":[{\"name\":\"X\",\"parent\":\"Nope\"}]}", "{\"snapshots\":{\"a\":3}}",
                            "{\"groups\":\"no\"", "{\"snapshots\":{\"a\":{\"Sfx\":\"loud\"}}}"};
    for (const char* text : broken) {
        AudioMixer m;
        m.LoadJson(text);  // must not throw or crash
        EXPECT_EQ(m.EffectiveVolume("Master"), 1.0f) << text;
    }
    EXPECT_FALSE(mixer.LoadJson("{oops"));
}

}  // namespace

namespace {

TEST(AudioMixer, TheGamesMixerAssetHasTheSixSoundSwitchStates) {
    std::ifstream in(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets" / "sounds" / "GameMixer.json");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AudioMixer mixer;
    ASSERT_TRUE(mixer.LoadJson(text));
    struct Case {
        const char* snapshot;
        float effects, interface, music;
    };
    // Effective volumes are compared, so a Master below 1 would fail the rows that expect 1.
    const Case cases[] = {{"allsound", 1, 1, 1},      {"soloSFX", 1, 1, 0},   {"soloInterfaceMusic", 0, 1, 1},
                          {"soloInterface", 0, 1, 0}, {"solomusic", 0, 0, 1}, {"nosound", 0, 0, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(mixer.TransitionTo(c.snapshot, 0.0f)) << c.snapshot;
        EXPECT_EQ(mixer.EffectiveVolume("Effects"), c.effects) << c.snapshot;
        EXPECT_EQ(mixer.EffectiveVolume("Interface"), c.interface) << c.snapshot;
        EXPECT_EQ(mixer.EffectiveVolume("Music"), c.music) << c.snapshot;
    }
}

}  // namespace
