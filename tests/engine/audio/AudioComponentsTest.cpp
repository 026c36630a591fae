/*
 * Drives audio sources, the listener and the audio module through whole world frames, with a
 * manual clock and a backend that makes no sound. Each test sets up objects, steps the clock and
 * then reads the source's state, its effective volume or the backend's voices. Volumes and
 * positions are checked after a step, because they follow from the frame that has just run. Later
 * tests build sources from JSON templates and load the game's mixer.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioModule;
using engine::AudioSource;
using engine::GameObject;

// Holds a world with its audio module. The world owns the clock and the module receives the
// backend, so the raw pointers only borrow them and were taken before the move.
class AudioComponentsTest : public ::testing::Test {
protected:
    AudioComponentsTest() {
        auto clock = std::make_unique<engine::ManualClock>();
        _clock = clock.get();
        world = std::make_unique<engine::World>(std::move(clock));
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        silent = backend.get();
        module = &world->EmplaceSystem<AudioModule>(0, std::move(backend));
    }
    void Step(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame runs, so that frame already sees the new time; the
            // default is 0.1 s a frame.
            _clock->Advance(dt);
            world->Frame();
        }
    }
    std::unique_ptr<engine::World> world;
    engine::SilentAudioBackend* silent = nullptr;
    AudioModule* module = nullptr;
    std::shared_ptr<const AudioClip> clip = AudioClip::Make("engine", 1.0);

private:
    engine::ManualClock* _clock = nullptr;
};

TEST_F(AudioComponentsTest, SourcesPlayOnAwakeFollowTheirObjectAndStopWhenDestroyed) {
    auto* camera = GameObject::Create("Camera");
    camera->AddComponent<AudioListener>();
    auto* car = GameObject::Create("Car");
    car->transform()->SetPosition({0.0f, 0.0f, 8.0f});
    auto* source = car->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->spatialBlend = 1.0f;
    source->minDistance = 2.0f;
    // Fields are set after AddComponent, so the enable-time start finds no clip; start it now.
    source->Play();
    Step(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->effectiveVolume(), 0.25f, 1e-4f) << "2 m / 8 m";
    car->transform()->SetPosition({0.0f, 0.0f, 4.0f});
    Step(1);
    EXPECT_NEAR(source->effectiveVolume(), 0.5f, 1e-4f);
    // Listener and car now share a position, so the distance is below minDistance and the
    // attenuation stops at full volume.
    camera->transform()->SetPosition({0.0f, 0.0f, 4.0f});
    Step(1);
    EXPECT_NEAR(source->effectiveVolume(), 1.0f, 1e-4f) << "the listener moves with its object too";

    EXPECT_EQ(silent->Voices().size(), 1u);
    // The voice is checked one frame after Destroy, once the removal has gone through.
    engine::Object::Destroy(car);
    Step(1);
    EXPECT_TRUE(silent->Voices().empty());
}

TEST_F(AudioComponentsTest, DisablingStopsAndEnablingPlaysOnAwake) {
    auto* object = GameObject::Create("Radio");
    auto* source = object->AddComponent<AudioSource>();
    source->clip = clip;
    // Turning the component off and on repeats the enable-time start, this time with a clip in
    // place, so no call to Play is needed.
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    Step(3);  // 0.3 s of a 1 s clip
    EXPECT_NEAR(source->time(), 0.3, 1e-3);
    source->SetEnabled(false);
    // No frame is stepped between disabling and these checks: the voice must be gone at once.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(silent->Voices().empty());
}

TEST_F(AudioComponentsTest, ApplicationPauseHoldsEverySound) {
    auto* object = GameObject::Create("Music");
    auto* source = object->AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();
    Step(2);
    world->SetApplicationPaused(true);
    // The clock still advances 0.3 s here, but the playback position must stay at 0.2 s. After
    // resuming, one step leads to 0.3 s, not 0.6 s, so paused time is not caught up.
    Step(3);
    EXPECT_NEAR(source->time(), 0.2, 1e-3);
    EXPECT_TRUE(silent->Voices().begin()->second.paused);
    world->SetApplicationPaused(false);
    Step(1);
    EXPECT_NEAR(source->time(), 0.3, 1e-3);

    // The listener's volume is static and scales the source's own full volume: 1 x 0.5.
    AudioListener::SetVolume(0.5f);
    Step(1);
    EXPECT_NEAR(source->effectiveVolume(), 0.5f, 1e-5f);
    EXPECT_EQ(AudioListener::volume(), 0.5f);
}

TEST_F(AudioComponentsTest, SourcesOutliveARemovedModuleSilently) {
    auto* object = GameObject::Create("Horn");
    auto* source = object->AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();
    // From here on the test uses neither module nor silent, since both belong to the system just
    // removed.
    world->RemoveSystem(module);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    Step(1);
    auto* late = GameObject::Create("Late")->AddComponent<AudioSource>();
    late->clip = clip;
    late->Play();  // no module: silent, no crash
    EXPECT_FALSE(late->isPlaying());
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace

#include "engine/core/Template.h"
#include "tests/support/LogCapture.h"

namespace {

// The fixture is visible here because unnamed namespaces in one source file are the same
// namespace. Unlike a source built with AddComponent, one made from a template has its clip when
// it is enabled, so it plays without a call to Play.
TEST_F(AudioComponentsTest, ATemplateNamesTheClipByPathAndSetsTheFields) {
    const auto doc = nlohmann::json::parse(R"({
        "name": "Radio",
        "components": [{"type": "AudioSource", "fields": {
            "clip": "sounds/ui_click.wav", "loop": true, "volume": 0.5, "spatialBlend": 1,
            "rolloffMode": "Linear", "outputAudioMixerGroup": "Interface"}},
          {"type": "AudioListener"}]})");
    std::string error;
    const auto radio = engine::Template::FromJson("radio.json", doc, &error);
    ASSERT_NE(radio, nullptr) << error;
    GameObject* copy = radio->Instantiate();
    auto* source = copy->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->Name(), "ui_click");
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake with the document's clip";
    EXPECT_EQ(source->rolloffMode, engine::AudioRolloff::Linear);
    EXPECT_EQ(source->outputAudioMixerGroup, "Interface");
    // One 0.1 s frame is longer than the clip, so the source still plays only because loop is set.
    // The listener sits on the same object, so distance takes nothing off and the volume stays at
    // the document's 0.5.
    Step(1);
    EXPECT_NEAR(source->effectiveVolume(), 0.5f, 1e-5f);
    EXPECT_TRUE(source->isPlaying()) << "looping past the clip's 60 ms";
}

// A clip that cannot be found does not fail the template: the component is still created, with a
// null clip and nothing playing, and the log names the file. Either log level is accepted.
TEST_F(AudioComponentsTest, AMissingClipLeavesTheSourceSilent) {
    testsupport::LogCapture log;
    const auto doc = nlohmann::json::parse(
        R"({"name": "Broken", "components": [{"type": "AudioSource", "fields": {"clip": "sounds/nothing.wav"}}]})");
    std::string error;
    const auto broken = engine::Template::FromJson("broken.json", doc, &error);
    ASSERT_NE(broken, nullptr) << error;
    auto* source = broken->Instantiate()->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing.wav") || log.Contains(engine::LogLevel::Warning, "nothing.wav"));
}

}  // namespace

namespace {

TEST_F(AudioComponentsTest, TheGamesMixerLoadsByAssetPath) {
    ASSERT_TRUE(module->LoadMixer("sounds/GameMixer.json"));
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->clip = clip;
    music->loop = true;
    music->outputAudioMixerGroup = "Music";
    music->Play();
    // A transition time of zero makes the snapshot apply by the next frame. The Music group falls
    // to silence while its source goes on playing, so muting a group does not stop its voices.
    module->Audio().Mixer().TransitionTo("soloSFX", 0.0f);
    Step(1);
    EXPECT_EQ(music->effectiveVolume(), 0.0f);
    EXPECT_TRUE(music->isPlaying());

    testsupport::LogCapture log;
    // A missing file and a path that climbs out of the assets folder are both answered with false.
    EXPECT_FALSE(module->LoadMixer("sounds/NoSuchMixer.json"));
    EXPECT_FALSE(module->LoadMixer("../outside.json"));
}

}  // namespace
