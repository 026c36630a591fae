#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSource::~AudioSource() { Detach(); }

void AudioSource::Awake() {
    _module = AudioModule::Active();
    if (_module == nullptr) return;
    _emitter = _module->Audio().CreateEmitter();
    _module->Add(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Detach(); }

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

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!_emitter) return;
    Sync();
    _emitter->PlayOneShot(oneShot, volumeScale);
}

void AudioSource::SetTime(double seconds) {
    if (_emitter) _emitter->SetTime(seconds);
}

}  // namespace engine
