#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

/// Owns the backend, the mixer and the listener, and runs every emitter: advances playback time,
/// ends clips, and works out each voice's gain and pan from volume, distance to the listener, the
/// mixer group and the global volume. Update() takes real (unscaled) seconds: sound does not slow
/// down with the game's time scale. Main thread only; emitters must not outlive the system.
class AudioSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The SDL2_mixer backend unless `headless` or no audio device opens (then silent, said on the log).
    static std::unique_ptr<AudioBackend> CreateBackend(bool headless);

    std::unique_ptr<AudioEmitter> CreateEmitter();

    AudioMixer& Mixer() { return _mixer; }
    AudioBackend& Backend() { return *_backend; }

    /// Where the listener is and which way it faces (the game's frame: left-handed, Y up).
    void SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});
    const glm::vec3& ListenerPosition() const { return _listenerPosition; }

    /// Volume of everything, 0..1.
    void SetGlobalVolume(float volume);
    float GlobalVolume() const { return _globalVolume; }
    /// Pauses every sound (emitters keep their state and resume where they were).
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// Advances the mixer and every emitter by `realDeltaTime` seconds and updates the voices.
    void Update(float realDeltaTime);

    /// Distance gain of a 3D source at `distance` (before spatialBlend).
    static float DistanceGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance);

private:
    friend class AudioEmitter;
    void Play(AudioEmitter& e);
    void Stop(AudioEmitter& e);
    void SetEmitterPaused(AudioEmitter& e, bool paused);
    void Seek(AudioEmitter& e, double time);
    void PlayOneShot(AudioEmitter& e, const std::shared_ptr<const AudioClip>& clip, float scale);
    void Detach(AudioEmitter& e);
    VoiceParams ParamsOf(AudioEmitter& e, float scale);

    std::unique_ptr<AudioBackend> _backend;
    AudioMixer _mixer;
    std::vector<AudioEmitter*> _emitters;
    glm::vec3 _listenerPosition{0.0f};
    glm::vec3 _listenerForward{0.0f, 0.0f, 1.0f};
    glm::vec3 _listenerUp{0.0f, 1.0f, 0.0f};
    float _globalVolume = 1.0f;
    bool _paused = false;
};

}  // namespace engine
