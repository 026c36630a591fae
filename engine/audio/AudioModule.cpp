/*
 * Drives the audio system once a frame and keeps the lists of sources and listeners taking part.
 * Components find the module through Active and add or remove themselves; the lists hold plain
 * pointers and own nothing, so a component must leave before it is destroyed.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend) : _audio(std::move(backend)) {
    RegisterAudioTypes();
}

AudioModule::~AudioModule() {
    // Sources and listeners outliving the module (a module removed before the scene) go silent.
    for (AudioSource* source : _sources) source->Detach();
    // Cleared so that a listener outliving the module does not call Remove on it.
    for (AudioListener* listener : _listeners) listener->_module = nullptr;
}

AudioModule* AudioModule::Active() {
    World* world = World::Current();
    return world != nullptr ? world->GetSystem<AudioModule>() : nullptr;
}

bool AudioModule::LoadMixer(std::string_view assetPath) {
    std::string error;
    const auto text = Resources::LoadText(assetPath, &error);
    if (!text) {
        Log::Warning("audio: cannot read mixer " + std::string(assetPath) + ": " + error);
        return false;
    }
    return _audio.Mixer().LoadJson(*text);
}

void AudioModule::Remove(AudioSource* source) { std::erase(_sources, source); }

void AudioModule::Remove(AudioListener* listener) { std::erase(_listeners, listener); }

void AudioModule::OnUpdate() {
    if (!_listeners.empty()) {
        const Transform* t = _listeners.back()->transform();
        if (t != nullptr) _audio.SetListener(t->position(), t->forward(), t->up());
    }
    // Listener and emitters are placed before the system's update, so that its gains come from
    // this frame's positions.
    for (AudioSource* source : _sources) source->Sync();
    _audio.Update(Time::unscaledDeltaTime());
}

}  // namespace engine
