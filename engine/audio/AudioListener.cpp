/*
 * Enters and leaves the audio module's listener list as the component is enabled and disabled, and
 * passes global volume and pause to the current world's audio system. Without a module the setters
 * do nothing and the getters report volume 1 and not paused.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"

namespace engine {

AudioListener::~AudioListener() {
    if (_module != nullptr) _module->Remove(this);
}

void AudioListener::OnEnable() {
    _module = AudioModule::Active();
    if (_module != nullptr) _module->Add(this);
}

void AudioListener::OnDisable() {
    if (_module != nullptr) _module->Remove(this);
    // Cleared so that the destructor does not ask for a second removal.
    _module = nullptr;
}

void AudioListener::SetVolume(float volume) {
    if (AudioModule* m = AudioModule::Active()) m->Audio().SetGlobalVolume(volume);
}

float AudioListener::volume() {
    AudioModule* m = AudioModule::Active();
    return m != nullptr ? m->Audio().GlobalVolume() : 1.0f;
}

void AudioListener::SetPause(bool paused) {
    if (AudioModule* m = AudioModule::Active()) m->Audio().SetPaused(paused);
}

bool AudioListener::pause() {
    AudioModule* m = AudioModule::Active();
    return m != nullptr && m->Audio().IsPaused();
}

}  // namespace engine
