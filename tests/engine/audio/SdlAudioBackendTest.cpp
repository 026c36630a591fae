/*
 * Plays a generated WAV file through the SDL backend and checks the samples that come out. Each
 * test starts voices, pulls a chosen number of frames through the fixture's Mix, and compares
 * sample values or the count of active voices. As playback moves on only when Mix is called, the
 * results do not depend on real time.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/audio/WavWriter.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AudioClip;
using engine::SdlAudioBackend;
using engine::VoiceParams;

// SDL's dummy driver: a real SDL_mixer set-up with no sound card. The device thread is unhooked so
// the test alone drives the mixer.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before Open, as SDL reads the driver's name when its audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = SdlAudioBackend::Open();
        if (!backend) GTEST_SKIP() << "SDL's dummy audio driver is not available";
        Mix_HookMusic(nullptr, nullptr);
        // 0.1 s of a steady stereo level: left 1000, right 2000.
        std::vector<std::int16_t> samples;
        for (int i = 0; i < 4410; ++i) {
            samples.push_back(1000);
            samples.push_back(2000);
        }
        testsupport::WriteWav(dir.Path() / "tone.wav", SdlAudioBackend::kRate, 2, samples);
        clip = AudioClip::Load(dir.Path() / "tone.wav");
        ASSERT_NE(clip, nullptr);
    }
    // Returns interleaved stereo, so frame n has its left sample at 2n and its right one at 2n +
    // 1.
    std::vector<std::int16_t> Mix(int frames) {
        std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
        backend->Mix(out.data(), frames);
        return out;
    }
    testsupport::TempDir dir;
    std::unique_ptr<SdlAudioBackend> backend;
    std::shared_ptr<const AudioClip> clip;
};

TEST_F(SdlAudioBackendTest, VolumeAndPanScaleEachChannel) {
    struct Case {
        float volume;
        float pan;
        int left;
        int right;
    };
    // Pan only turns down the far side: at 0.5 the left drops to 1000 * (1 - 0.5) = 500 while the
    // right keeps its 2000.
    const Case cases[] = {{1.0f, 0.0f, 1000, 2000}, {0.5f, 0.0f, 500, 1000}, {1.0f, -1.0f, 1000, 0},
                          {1.0f, 0.5f, 500, 2000}, {0.0f, 0.0f, 0, 0}};
    for (const Case& c : cases) {
        const int voice = backend->Start(clip, true, 0.0, VoiceParams{c.volume, c.pan, 1.0f});
        ASSERT_GT(voice, 0);
        const auto out = Mix(256);
        // Indices 200 and 201 are the two channels of frame 100; the tolerance of 1 allows for
        // rounding.
        EXPECT_NEAR(out[200], c.left, 1) << c.volume << "/" << c.pan;
        EXPECT_NEAR(out[201], c.right, 1) << c.volume << "/" << c.pan;
        backend->Stop(voice);
    }
}

TEST_F(SdlAudioBackendTest, PitchChangesHowFastTheClipIsUsedUp) {
    const int normal = backend->Start(clip, false, 0.0, VoiceParams{1.0f, 0.0f, 1.0f});
    const int fast = backend->Start(clip, false, 0.0, VoiceParams{1.0f, 0.0f, 2.0f});
    // The clip has 4410 frames. At double speed 2300 output frames need 4600, so that voice ends,
    // while the normal one still has 2110 left for the next call.
    Mix(2300);  // just over half the clip
    EXPECT_EQ(backend->ActiveVoices(), 1u) << "the double-speed voice has finished";
    Mix(2300);
    EXPECT_EQ(backend->ActiveVoices(), 0u);
    backend->Stop(normal);
    backend->Stop(fast);

    // Loud voices together are clipped, not wrapped round.
    for (int i = 0; i < 40; ++i) backend->Start(clip, true, 0.0, VoiceParams{1.0f, 0.0f, 1.0f});
    const auto out = Mix(64);
    // 40 voices of 1000 add up to 40000 on the left, above the 16-bit limit; wrapped round it
    // would be -25536.
    EXPECT_EQ(out[10], 32767);
}

TEST_F(SdlAudioBackendTest, PausedAndSeekedVoices) {
    const int voice = backend->Start(clip, false, 0.09, VoiceParams{});
    backend->SetPaused(voice, true);
    EXPECT_EQ(Mix(64)[0], 0);
    backend->SetPaused(voice, false);
    // 0.01 s is 441 frames, so 500 are enough, provided the paused Mix used up none.
    Mix(500);  // the last 0.01 s runs out
    EXPECT_EQ(backend->ActiveVoices(), 0u);
    // A voice that has run out keeps its id until it is stopped, so seeking can bring it back.
    backend->Seek(voice, 0.0);
    EXPECT_EQ(backend->ActiveVoices(), 1u);
    // A clip made without a file has no samples to play, and 0 is the id that means failure.
    EXPECT_EQ(backend->Start(AudioClip::Make("no file", 1.0), false, 0.0, VoiceParams{}), 0);
}

}  // namespace
