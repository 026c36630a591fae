#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSystem;

/// How a 3D sound fades with distance from the listener.
enum class AudioRolloff : std::uint8_t {
    Logarithmic,  ///< full up to minDistance, then minDistance / distance (kept from maxDistance on)
    Linear,       ///< full up to minDistance, falling in a straight line to silence at maxDistance
};

/// One sound source: a clip with volume, pitch, loop, a mixer group and a 3D position blended with
/// plain 2D playback by spatialBlend. Made by AudioSystem::CreateEmitter; the component that carries
/// it moves it with its object. Playing state, time and effective volume are tracked by the system,
/// so they read the same with the silent backend.
class AudioEmitter {
public:
    ~AudioEmitter();
    AudioEmitter(const AudioEmitter&) = delete;
    AudioEmitter& operator=(const AudioEmitter&) = delete;

    // --- what plays ---
    std::shared_ptr<const AudioClip> clip;
    /// 0..1.
    float volume = 1.0f;
    /// Playback speed, 0..3 (1 = as recorded); also how fast time advances.
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    /// Mixer group the sound goes to ("" = Master).
    std::string group;

    // --- where it plays ---
    /// 0: plain 2D sound; 1: fully placed in 3D; between: a blend of the two.
    float spatialBlend = 0.0f;
    glm::vec3 position{0.0f};
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;

    /// Starts the clip from the beginning (restarting it when it already plays).
    void Play();
    /// Stops the clip and every one-shot of this source; time returns to 0.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `clip` once over whatever plays, at volume × volumeScale; it ends by itself.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);

    /// True from Play() until the clip ends or is stopped (also while paused, as a paused source
    /// still holds its clip; see IsPaused()).
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _playing && _paused; }
    /// Playback position in seconds.
    double Time() const { return _time; }
    /// Moves the playback position (clamped to the clip).
    void SetTime(double seconds);
    /// The gain the last update gave the main clip (volume, distance, group, global volume).
    float EffectiveVolume() const { return _effectiveVolume; }
    /// The left/right balance the last update gave it.
    float Pan() const { return _pan; }
    /// One-shots still sounding.
    std::size_t OneShotCount() const { return _oneShots.size(); }

private:
    friend class AudioSystem;
    explicit AudioEmitter(AudioSystem* system) : _system(system) {}

    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        int voice = 0;
        double time = 0.0;
        float scale = 1.0f;
    };

    AudioSystem* _system;
    bool _playing = false;
    bool _paused = false;
    double _time = 0.0;
    int _voice = 0;
    bool _voiceLoops = false;  // whether the device voice was started looping
    std::shared_ptr<const AudioClip> _playingClip;
    float _effectiveVolume = 0.0f;
    float _pan = 0.0f;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
