#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSource;
class AudioListener;

/// Audio plugged into the frame loop: after the components' Update it moves every AudioSource's
/// emitter to its object, places the listener on the active AudioListener and advances the audio
/// system by the frame's real time. The application's pause holds every sound.
class AudioModule : public EngineSystem {
public:
    explicit AudioModule(std::unique_ptr<AudioBackend> backend);
    ~AudioModule() override;

    /// The current world's module, or null (sources then stay silent).
    static AudioModule* Active();

    AudioSystem& Audio() { return _audio; }
    /// Adds the groups and snapshots of a mixer document under assets/ ("sounds/GameMixer.json");
    /// false (logged) when it is missing or malformed.
    bool LoadMixer(std::string_view assetPath);

    void OnUpdate() override;
    void OnApplicationPause(bool paused) override { _audio.SetPaused(paused); }

private:
    friend class AudioSource;
    friend class AudioListener;
    void Add(AudioSource* source) { _sources.push_back(source); }
    void Remove(AudioSource* source);
    void Add(AudioListener* listener) { _listeners.push_back(listener); }
    void Remove(AudioListener* listener);

    AudioSystem _audio;
    std::vector<AudioSource*> _sources;
    std::vector<AudioListener*> _listeners;  // the last one enabled hears
};

}  // namespace engine
