#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// What one playing voice sounds like right now.
struct VoiceParams {
    /// Final gain 0..1 (source volume, distance, group, global volume all applied).
    float volume = 1.0f;
    /// -1 left .. 1 right.
    float pan = 0.0f;
    /// Playback speed (1 = as recorded).
    float pitch = 1.0f;
};

/// The device side of the audio system: starts, changes and stops voices. AudioSystem decides what
/// plays and how loud; a backend only makes it audible (SDL2_mixer) or not (silent).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// "sdl" or "silent".
    virtual const char* Name() const = 0;
    /// Starts `clip` at `startTime` seconds; returns a voice id above 0, or 0 when it cannot play.
    virtual int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, double startTime, const VoiceParams& params) = 0;
    virtual void Update(int voice, const VoiceParams& params) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Seek(int voice, double time) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace engine
