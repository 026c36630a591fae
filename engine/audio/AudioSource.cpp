/*
 * Connects a game object to an AudioEmitter. Awake loads the clip, asks the active module for an
 * emitter and joins its list; from then on the public fields are the master copy, and Sync writes
 * them to the emitter each frame and before a sound starts. Playback calls go on to the emitter
 * and do nothing without one. Detach undoes what Awake set up.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Runs during static initialisation and again for each AudioModule, so everything in it must bear
// repeating.
void RegisterAudioTypes() {
    // The numbers must match the order in which AudioRolloff declares its values.
    EnumNames::Register<AudioRolloff>({{"Logarithmic", 0}, {"Linear", 1}});
    Resources::RegisterLoader<AudioClip>([](const std::filesystem::path& file, std::string& error) {
        auto clip = AudioClip::Load(file);
        if (!clip) error = "not a readable WAV or Ogg Vorbis clip";
        // Load returns a pointer to const but the loader hands out a non-const one; AudioClip has
        // no public way to change it, so the clip stays read-only in practice.
        return std::const_pointer_cast<AudioClip>(clip);
    });
    TypeRegistry::Register<AudioSource>("AudioSource");
    TypeRegistry::Register<AudioListener>("AudioListener");
}

namespace {
// Any program that links the source knows its document name from the start; programs that only name
// it in documents call RegisterAudioTypes() themselves.
[[maybe_unused]] const bool kAudioTypesRegistered = (RegisterAudioTypes(), true);
}  // namespace

void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    // Bound to the asset reference rather than to the public clip, which Awake fills from it.
    type.Field("clip", &AudioSource::_clipAsset)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

AudioSource::~AudioSource() { Detach(); }

void AudioSource::Awake() {
    // A clip set in code before waking wins over the one the document names.
    if (!clip && !_clipAsset.empty()) clip = _clipAsset.Load();
    _module = AudioModule::Active();
    // The emitter is made only here, so a source that wakes without a module stays silent even if
    // one appears later.
    if (_module == nullptr) return;
    _emitter = _module->Audio().CreateEmitter();
    _module->Add(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// Stopping returns time to 0, so enabling the source again starts the clip from its beginning.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Detach(); }

// Reached from OnDestroy, the destructor and the module's own destructor; clearing both members
// makes a repeated call harmless. The emitter must go while the audio system still exists, because
// its destructor calls into it.
void AudioSource::Detach() {
    if (_module != nullptr) _module->Remove(this);
    _module = nullptr;
    _emitter.reset();  // stops its sound
}

void AudioSource::Sync() {
    if (!_emitter) return;
    AudioEmitter& e = *_emitter;
    e.clip = clip;
    e.volume = volume;
    e.pitch = pitch;
    e.loop = loop;
    e.mute = mute;
    e.group = outputAudioMixerGroup;
    e.spatialBlend = spatialBlend;
    e.minDistance = minDistance;
    e.maxDistance = maxDistance;
    e.rolloff = rolloffMode;
    if (const Transform* t = transform()) e.position = t->position();
}

void AudioSource::Play() {
    if (!_emitter) return;
    // Brings over fields changed since the last frame, such as a new clip, which the emitter would
    // otherwise miss when it starts.
    Sync();
    _emitter->Play();
}

void AudioSource::Stop() {
    if (_emitter) _emitter->Stop();
}

void AudioSource::Pause() {
    if (_emitter) _emitter->Pause();
}

void AudioSource::UnPause() {
    if (_emitter) _emitter->UnPause();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!_emitter) return;
    Sync();
    _emitter->PlayOneShot(oneShot, volumeScale);
}

void AudioSource::SetTime(double seconds) {
    if (_emitter) _emitter->SetTime(seconds);
}

}  // namespace engine
