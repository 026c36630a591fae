/*
 * Update first waits for the sound setting if it was off at the start, then draws for a random
 * clip whenever the random source is silent. OnEnable gathers the sources once and SetSourcesOn
 * switches their objects.
 */
#include "city/AmbientSounds.h"

#include "core/Configuration.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"

void AmbientSounds::Reflect(engine::TypeBuilder<AmbientSounds>& type) {
    type.Field("_ambientSounds", &AmbientSounds::_ambientSounds).Field("_randomAudioSource", &AmbientSounds::_randomAudioSource);
}

engine::Random& AmbientSounds::Draws() {
    // The fixed seed gives the same sequence in each run, shared by all instances.
    static engine::Random source(0xA3B1E5ull);
    return source;
}

void AmbientSounds::OnEnable() {
    if (_started) return;
    _started = true;
    // The random source is left out of the list, so SetSourcesOn does not act on it through its
    // own entry.
    for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>(true))
        if (source != _randomAudioSource.Get()) _audioSources.emplace_back(source);
    _haveSounds = Configuration::Instance().getSound();
    if (!_haveSounds) SetSourcesOn(false);
}

void AmbientSounds::SetSourcesOn(bool on) {
    for (const auto& source : _audioSources)
        // This object's own sources stay: switching it off would end the watch of the setting.
        if (source && source->gameObject() != gameObject()) source->gameObject()->SetActive(on);
}

void AmbientSounds::Update() {
    if (!_haveSounds) {
        if (!Configuration::Instance().getSound()) return;
        _haveSounds = true;
        SetSourcesOn(true);
    }
    engine::AudioSource* random = _randomAudioSource.Get();
    if (!random || random->isPlaying() || _ambientSounds.empty()) return;
    // At 60 frames a second, one chance in 400 means about 6.7 s of silence on average between
    // clips.
    if (Draws().Range(0, kDrawRange) != kPlayingDraw) return;
    const auto& pick = _ambientSounds[static_cast<std::size_t>(Draws().Range(0, static_cast<int>(_ambientSounds.size())))];
    if (auto clip = pick.Load()) {
        random->clip = std::move(clip);
        random->Play();
    }
}
