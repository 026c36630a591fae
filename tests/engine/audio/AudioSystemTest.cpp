/*
 * Runs the audio system on a silent backend, so playback is checked by numbers alone, with no
 * device and no real clock. Tests set plain fields on an emitter, call Update with a chosen time
 * step, and then read the result from the emitter and from the voices the backend holds. Field
 * changes such as volume, position or mute are checked after an Update, and an Update of zero
 * seconds applies them without moving the playback time.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/SilentAudioBackend.h"

namespace {

using engine::AudioClip;
using engine::AudioRolloff;
using engine::AudioSystem;
using engine::SilentAudioBackend;

class AudioSystemTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the move, because afterwards the local unique_ptr is empty.
    // The system owns the backend, so silent must not be read once audio has been reset.
    AudioSystemTest() {
        auto backend = std::make_unique<SilentAudioBackend>();
        silent = backend.get();
        audio = std::make_unique<AudioSystem>(std::move(backend));
    }
    SilentAudioBackend* silent = nullptr;
    std::unique_ptr<AudioSystem> audio;
    std::shared_ptr<const AudioClip> twoSeconds = AudioClip::Make("beep", 2.0);
};

TEST_F(AudioSystemTest, TracksPlaybackTimeAndEndsOrLoopsAtTheClipsEnd) {
    auto source = audio->CreateEmitter();
    source->clip = twoSeconds;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(silent->Voices().size(), 1u);
    audio->Update(1.5f);
    EXPECT_NEAR(source->Time(), 1.5, 1e-6);
    // 1.5 + 1.0 s runs past the 2 s clip, and without loop the source stops there.
    audio->Update(1.0f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(silent->Voices().empty()) << "an ended clip frees its voice";

    source->loop = true;
    source->pitch = 2.0f;  // twice as fast
    source->Play();
    // 1.5 s at pitch 2 uses up 3 s of sound. The loop takes off one clip length of 2 s and leaves
    // 1 s, which also shows that Play began again from zero.
    audio->Update(1.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 1.0, 1e-6);
}

TEST_F(AudioSystemTest, PauseKeepsThePlaceAndStopRewinds) {
    auto source = audio->CreateEmitter();
    source->clip = twoSeconds;
    source->Play();
    audio->Update(0.5f);
    source->Pause();
    audio->Update(1.0f);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5, 1e-6);
    // A paused source keeps its voice in the backend, marked as paused; Stop, further down, gives
    // the voice up.
    EXPECT_TRUE(silent->Voices().begin()->second.paused);
    source->UnPause();
    audio->Update(0.25f);
    EXPECT_NEAR(source->Time(), 0.75, 1e-6);

    audio->SetPaused(true);  // everything holds, as when the game is sent to the background
    audio->Update(1.0f);
    EXPECT_NEAR(source->Time(), 0.75, 1e-6);
    audio->SetPaused(false);

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_TRUE(silent->Voices().empty());
    source->SetTime(5.0);  // beyond the clip: clamped
    EXPECT_EQ(source->Time(), 2.0);
}

TEST_F(AudioSystemTest, DistanceAttenuationFollowsTheRolloff) {
    struct Case {
        AudioRolloff rolloff;
        float distance;
        float gain;
    };
    // With a minimum of 2 and a maximum of 40, the logarithmic gain is minimum / distance: 2 / 4 =
    // 0.5 and 2 / 20 = 0.1. At 90 the distance counts as 40, so 2 / 40 = 0.05. The linear gain
    // falls from 1 at the minimum to 0 at the maximum: at 21 it is (40 - 21) / (40 - 2) = 0.5. A
    // NaN distance has to give silence, not a NaN volume.
    const Case cases[] = {
        {AudioRolloff::Logarithmic, 0.0f, 1.0f},  {AudioRolloff::Logarithmic, 2.0f, 1.0f},
        {AudioRolloff::Logarithmic, 4.0f, 0.5f},  {AudioRolloff::Logarithmic, 20.0f, 0.1f},
        {AudioRolloff::Logarithmic, 90.0f, 0.05f}, // beyond max distance it stays at the max's level
        {AudioRolloff::Linear, 2.0f, 1.0f},       {AudioRolloff::Linear, 21.0f, 0.5f},
        {AudioRolloff::Linear, 40.0f, 0.0f},      {AudioRolloff::Linear, 100.0f, 0.0f},
        {AudioRolloff::Linear, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    auto source = audio->CreateEmitter();
    source->clip = twoSeconds;
    source->spatialBlend = 1.0f;
    source->minDistance = 2.0f;
    source->maxDistance = 40.0f;
    source->Play();
    // The listener stands at x = 10, as the source does below, so the distance between them is
    // just the z value of the case. Measuring from the origin would give other gains.
    audio->SetListener({10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    for (const Case& c : cases) {
        source->rolloff = c.rolloff;
        source->position = {10.0f, 0.0f, c.distance};
        // No time passes, so the 2 s clip cannot run out while the cases are tried.
        audio->Update(0.0f);
        EXPECT_NEAR(source->EffectiveVolume(), c.gain, 1e-5f) << static_cast<int>(c.rolloff) << " at " << c.distance;
        EXPECT_NEAR(silent->Voices().begin()->second.params.volume, c.gain, 1e-5f) << "the backend hears the same";
    }
}

TEST_F(AudioSystemTest, SpatialBlendMixes2DAnd3DAndPansByTheListenersRight) {
    auto source = audio->CreateEmitter();
    source->clip = twoSeconds;
    source->minDistance = 1.0f;
    source->maxDistance = 100.0f;
    source->position = {4.0f, 0.0f, 0.0f};  // 4 m to the east
    source->Play();
    audio->SetListener({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});  // facing north: east is to the right
    struct Case {
        float blend;
        float gain;
        float pan;
    };
    // At 4 m with a minimum of 1 the full 3D gain is 1 / 4 = 0.25. Half blend lies midway between
    // that and the 2D gain of 1: 0.5 * 1 + 0.5 * 0.25 = 0.625. The pan scales with the blend too,
    // from centred at 0 to fully right at 1.
    const Case cases[] = {{0.0f, 1.0f, 0.0f}, {0.5f, 0.625f, 0.5f}, {1.0f, 0.25f, 1.0f}};
    for (const Case& c : cases) {
        source->spatialBlend = c.blend;
        audio->Update(0.0f);
        EXPECT_NEAR(source->EffectiveVolume(), c.gain, 1e-5f) << c.blend;
        EXPECT_NEAR(source->Pan(), c.pan, 1e-5f) << c.blend;
    }
    audio->SetListener({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f});  // turned round: east is to the left
    // The blend is still 1 from the last case, so the pan goes fully left.
    audio->Update(0.0f);
    EXPECT_NEAR(source->Pan(), -1.0f, 1e-5f);
}

TEST_F(AudioSystemTest, EffectiveVolumeMultipliesSourceGroupAndGlobalVolume) {
    audio->Mixer().AddGroup("Music");
    audio->Mixer().AddSnapshot("nomusic", {{"Music", 0.0f}});
    audio->Mixer().AddSnapshot("music", {{"Music", 1.0f}});
    auto music = audio->CreateEmitter();
    music->clip = twoSeconds;
    music->group = "Music";
    music->volume = 0.8f;
    music->loop = true;
    music->Play();
    audio->SetGlobalVolume(0.5f);
    audio->Update(0.0f);
    // 0.8 of the source * 1 of the group * 0.5 global.
    EXPECT_NEAR(music->EffectiveVolume(), 0.4f, 1e-5f);

    audio->Mixer().TransitionTo("nomusic", 0.2f);
    // The system's Update also advances its mixer: 0.1 s of the 0.2 s blend brings Music to 0.5,
    // and 0.8 * 0.5 * 0.5 = 0.2.
    audio->Update(0.1f);
    EXPECT_NEAR(music->EffectiveVolume(), 0.2f, 1e-5f) << "half way through the blend";
    audio->Update(0.1f);
    EXPECT_NEAR(music->EffectiveVolume(), 0.0f, 1e-5f);
    EXPECT_TRUE(music->IsPlaying()) << "a muted group does not stop its sources";

    // Brings the group back to full first, so that the silence checked next can only come from
    // mute.
    audio->Mixer().TransitionTo("music", 0.0f);
    music->mute = true;
    audio->Update(0.0f);
    EXPECT_EQ(music->EffectiveVolume(), 0.0f);
    music->mute = false;
    // 7 counts as 1, which leaves the source's own 0.8.
    audio->SetGlobalVolume(7.0f);  // clamped
    audio->Update(0.0f);
    EXPECT_NEAR(music->EffectiveVolume(), 0.8f, 1e-5f);
}

TEST_F(AudioSystemTest, OneShotsOverlapAndEndOnTheirOwn) {
    auto click = AudioClip::Make("click", 0.1);
    auto source = audio->CreateEmitter();
    source->clip = twoSeconds;
    source->volume = 0.5f;
    source->Play();
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click);
    EXPECT_EQ(source->OneShotCount(), 2u);
    // The main clip and the two clicks each hold a voice of their own.
    EXPECT_EQ(silent->Voices().size(), 3u);
    audio->Update(0.05f);
    float volumes = 0.0f;
    for (const auto& [id, voice] : silent->Voices()) {
        if (voice.clip == click) volumes += voice.params.volume;
    }
    // A one-shot's scale multiplies the source volume: 0.5 * 0.5 for the first click, and 0.5 * 1
    // for the second, which uses the default scale.
    EXPECT_NEAR(volumes, 0.25f + 0.5f, 1e-5f);
    // 0.15 s in total is past the end of the 0.1 s clicks but well within the main clip.
    audio->Update(0.1f);
    EXPECT_EQ(source->OneShotCount(), 0u);
    EXPECT_TRUE(source->IsPlaying()) << "the main clip plays on";
    source->PlayOneShot(nullptr);
    EXPECT_EQ(source->OneShotCount(), 0u);
}

TEST_F(AudioSystemTest, PlayWithoutAClipAndDestroyedSourcesAreHarmless) {
    auto source = audio->CreateEmitter();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->clip = twoSeconds;
    source->Play();
    source.reset();  // a destroyed source stops its sound
    EXPECT_TRUE(silent->Voices().empty());

    auto survivor = audio->CreateEmitter();
    survivor->clip = twoSeconds;
    survivor->Play();
    audio.reset();  // the system goes first (shutdown order): the source goes quiet and inert
    survivor->Play();
    survivor->Stop();
    EXPECT_FALSE(survivor->IsPlaying());
}

TEST_F(AudioSystemTest, LoopSwitchedOnWhilePlayingKeepsTheSoundGoing) {
    auto source = audio->CreateEmitter();
    source->clip = twoSeconds;
    source->Play();
    source->loop = true;
    // The voice was started without loop. By now the sound has wrapped to 2.5 - 2 = 0.5 s, and the
    // single voice left must be a looping one that starts from that place.
    audio->Update(2.5f);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(silent->Voices().size(), 1u);
    EXPECT_TRUE(silent->Voices().begin()->second.loop);
    EXPECT_NEAR(silent->Voices().begin()->second.startTime, 0.5, 1e-6);
}

}  // namespace
