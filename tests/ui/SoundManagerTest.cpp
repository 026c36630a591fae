/*
 * Checks the music, the mixer switches and the stored volume of the sound manager that the first
 * loaded scene brings with it. The fixture registers the scene types, loads the mixer and stores a
 * volume before that scene loads, then keeps the one manager through the later loads. Most tests
 * load a scene, run a number of frames at 60 a second and compare the name of the clip that is
 * playing. Timing is therefore counted in frames, and the game's time scale, which some tests
 * change, is put back when the fixture ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/ui/PackagedSceneTypes.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/SoundManager.h"

namespace {

/// The game's own scenes, mixer and generated clips.
class SoundManagerTest : public testsupport::ScreensFixture {
protected:
    SoundManagerTest() {
        testsupport::RegisterPackagedSceneTypes();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        // EXPECT is used because the ASSERT macros return from the function they are in, which a
        // constructor does not allow.
        EXPECT_TRUE(audio->LoadMixer("sounds/GameMixer.json"));
        // Stored before the scene loads, so the manager finds it when it starts; the last test
        // expects it as the global volume.
        engine::PlayerPrefs::SetFloat(SoundManager::kVolumeKey, 0.5f);
        Load("SceneLoadResources");
        sound = SoundManager::Instance();
    }
    ~SoundManagerTest() override { engine::Time::SetTimeScale(1.0f); }

    // A failed load ends only this helper; the calling test records the failure and carries on.
    void Load(const char* scene) { ASSERT_TRUE(engine::SceneManager::Instance().LoadScene(scene)); }
    // Rounds to the nearest whole frame, so 0.4 seconds is 24 frames and 0.15 seconds is 9.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Returns an empty name when there is no music source, no clip or nothing playing, so tests
    // can treat silence as one value.
    std::string Playing() const {
        engine::AudioSource* music = sound->MusicSource();
        return music && music->clip && music->isPlaying() ? music->clip->Name() : "";
    }

    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EachSceneChoosesItsMusicHalfASecondAfterLoading) {
    ASSERT_NE(sound, nullptr);
    Seconds(1.0f);
    EXPECT_EQ(Playing(), "") << "the resource loader's scene plays nothing";
    EXPECT_FALSE(sound->SplashShowed());

    struct Case {
        const char* scene;
        const char* clip;
        float volume;
    };
    // The city rotates entries 1 and 2 of the three-clip playlist; the menu always gets entry 0.
    const Case cases[] = {{"SceneMenu", "music_menu", 1.0f},     {"SceneInGame", "music_city_1", 0.9f},
                          {"SceneInGame", "music_city_2", 1.0f}, {"SceneInGame", "music_city_1", 0.9f},
                          {"SceneMissions", "music_menu", 1.0f}, {"SceneInGame", "music_city_2", 1.0f}};
    // Holds the clip heard before each load. The old music has to play on through the first 0.4
    // seconds, and the new choice has to be in place by 0.6.
    std::string before = Playing();
    // The order of the cases is part of the test. The visit to SceneMissions does not advance the
    // city rotation, so the next city visit gets entry 2 after entry 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Load(c.scene);
        Seconds(0.4f);
        EXPECT_EQ(Playing(), before) << "nothing changes before half a second";
        Seconds(0.2f);
        EXPECT_EQ(Playing(), c.clip);
        EXPECT_FLOAT_EQ(sound->MusicSource()->volume, c.volume);
        before = Playing();
    }
    EXPECT_TRUE(sound->SplashShowed());
    EXPECT_EQ(SoundManager::Instance(), sound) << "one manager across every load";
}

TEST_F(SoundManagerTest, CityMusicWaitsForTheRunController) {
    bool ready = false;
    SoundManager::Services().gameReady = [&] { return ready; };
    Load("SceneInGame");
    // A full second is well past the usual half-second delay, so the silence comes from the hook
    // and not from the timer.
    Seconds(1.0f);
    EXPECT_EQ(Playing(), "");
    ready = true;
    // Nine frames are enough after the hook turns true, so readiness is polled often and the
    // half-second wait does not start again.
    Seconds(0.15f);
    EXPECT_EQ(Playing(), "music_city_1");
}

TEST_F(SoundManagerTest, EndedMusicIsPutBackWithinFiveSeconds) {
    for (const auto& [scene, clip] : {std::pair{"SceneMenu", "music_menu"}, std::pair{"SceneInGame", "music_city_1"}}) {
        SCOPED_TRACE(scene);
        Load(scene);
        Seconds(0.6f);
        int silentFrames = 0;
        // The generated clips last 16 s and do not loop.
        for (int frame = 0; frame < 60 * 40 && silentFrames == 0; ++frame) {
            Step();
            if (Playing().empty()) silentFrames = 1;
        }
        ASSERT_EQ(silentFrames, 1) << "the clip never ended";
        while (Playing().empty() && silentFrames < 60 * 10) {
            Step();
            ++silentFrames;
        }
        // Five seconds are 300 frames, plus the first silent frame counted above. The same clip
        // must return, so the restart does not move the city rotation on.
        EXPECT_LE(silentFrames, 60 * 5 + 1);
        EXPECT_EQ(Playing(), clip);
    }
}

TEST_F(SoundManagerTest, SwitchesSelectTheMixerState) {
    struct Case {
        bool sfx, interfaceSounds, music;
        const char* state;
        float effects, interface, musicVolume;
    };
    // The interface switch matters only while effects are off: with effects on, both of its values
    // lead to the same state, so eight combinations give six states.
    const Case cases[] = {
        {true, true, true, "allsound", 1, 1, 1},          {true, false, true, "allsound", 1, 1, 1},
        {true, true, false, "soloSFX", 1, 1, 0},          {true, false, false, "soloSFX", 1, 1, 0},
        {false, true, true, "soloInterfaceMusic", 0, 1, 1}, {false, true, false, "soloInterface", 0, 1, 0},
        {false, false, true, "solomusic", 0, 0, 1},       {false, false, false, "nosound", 0, 0, 0},
    };
    engine::AudioMixer& mixer = audio->Audio().Mixer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        sound->SetSounds(c.sfx, c.interfaceSounds, c.music);
        EXPECT_EQ(mixer.CurrentSnapshot(), c.state);
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(mixer.GroupVolume("Effects"), c.effects);
        EXPECT_FLOAT_EQ(mixer.GroupVolume("Interface"), c.interface);
        EXPECT_FLOAT_EQ(mixer.GroupVolume("Music"), c.musicVolume);
    }
}

TEST_F(SoundManagerTest, StateTransitionTakesATenthOfASecondTimesTheTimeScale) {
    engine::AudioMixer& mixer = audio->Audio().Mixer();
    sound->SetSounds(true, true);
    Seconds(0.2f);
    // The two-argument form takes sound and music, so this switches off the music alone.
    sound->SetSounds(true, false);
    Step(3);  // 0.05 s
    EXPECT_TRUE(mixer.IsTransitioning());
    EXPECT_GT(mixer.GroupVolume("Music"), 0.0f);
    // Seven frames in all are about 0.117 seconds, just past the tenth of a second.
    Step(4);
    EXPECT_FALSE(mixer.IsTransitioning());
    EXPECT_EQ(mixer.GroupVolume("Music"), 0.0f);

    // Under the pause screen's time scale the change is immediate.
    engine::Time::SetTimeScale(0.0001f);
    sound->SetSounds(true, true);
    Step();
    EXPECT_FALSE(mixer.IsTransitioning());
    EXPECT_EQ(mixer.GroupVolume("Music"), 1.0f);
}

TEST_F(SoundManagerTest, CrossFadeHandsOverFromACopyOfTheOldMusic) {
    Load("SceneMenu");
    Seconds(0.6f);
    const auto city = sound->Song(1);
    sound->Fade(city, 0.8f);
    engine::GameObject* holder = sound->gameObject();
    auto copies = holder->GetComponents<engine::AudioSource>();
    // The holder has no music source of its own: the single source found here is the copy made for
    // the fade, and the list is empty again once the fade ends.
    ASSERT_EQ(copies.size(), 1u);
    engine::AudioSource* copy = copies.front();
    EXPECT_EQ(copy->clip->Name(), "music_menu");
    EXPECT_EQ(Playing(), "music_city_1");

    Seconds(1.0f);
    // Dividing by the target volume recovers the progress of the fade. At half way the music would
    // be at 0.4 and the copy at 0.5.
    const float t = sound->MusicSource()->volume / 0.8f;
    EXPECT_GT(t, 0.0f);
    EXPECT_LT(t, 0.98f);
    EXPECT_NEAR(copy->volume, 1.0f - t, 1e-5f) << "the copy fades out as the music fades in";

    // The fade is on game time: a stopped game holds it.
    engine::Time::SetTimeScale(0.0f);
    const float held = sound->MusicSource()->volume;
    Seconds(1.0f);
    EXPECT_EQ(sound->MusicSource()->volume, held);
    engine::Time::SetTimeScale(1.0f);

    // t reaches 0.98 after about 4.6 s of game time at 60 frames a second.
    Seconds(3.4f);
    // About 4.4 seconds of game time have passed, so the copy is still there; half a second more
    // takes the fade past its end. The volume then reads the full 0.8, not 0.98 of it.
    EXPECT_EQ(holder->GetComponents<engine::AudioSource>().size(), 1u);
    Seconds(0.5f);
    EXPECT_TRUE(holder->GetComponents<engine::AudioSource>().empty());
    EXPECT_FLOAT_EQ(sound->MusicSource()->volume, 0.8f);
    EXPECT_EQ(Playing(), "music_city_1");
}

TEST_F(SoundManagerTest, ShortPlaylistsNeverIndexOutOfRange) {
    Load("SceneInGame");
    for (int songs : {0, 1}) {
        SCOPED_TRACE(songs);
        // The list is emptied first and then grown to one entry, so the single song is the one
        // given here.
        sound->_songs.resize(static_cast<std::size_t>(songs), {"sounds/music_menu.wav"});
        for (int i = 0; i < 3; ++i) {
            sound->musicDJ();
            Seconds(0.6f);
        }
        sound->changeMusic();
        // The clip's 16 seconds and up to 5 for the restart make 21, so after 22 a single song
        // must be playing again.
        Seconds(22.0f);  // past the end of the clip and the watchdog
        EXPECT_EQ(Playing(), songs == 0 ? "" : "music_menu");
    }
}

TEST_F(SoundManagerTest, InterfaceSoundsAndStoredVolume) {
    Step();
    EXPECT_FLOAT_EQ(audio->Audio().GlobalVolume(), 0.5f);
    sound->PlayDefaultButtonSound();
    Step();
    ASSERT_NE(sound->InterfaceSource()->clip, nullptr);
    EXPECT_EQ(sound->InterfaceSource()->clip->Name(), "ui_click");
    EXPECT_TRUE(sound->InterfaceSource()->isPlaying());
    EXPECT_EQ(sound->InterfaceSource()->outputAudioMixerGroup, "Interface");
}

}  // namespace
