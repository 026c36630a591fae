#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Headless backend: plays nothing, but remembers every voice so tests can see what would sound.
class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool paused = false;
        double startTime = 0.0;
        VoiceParams params;
    };

    const char* Name() const override { return "silent"; }
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, double startTime, const VoiceParams& params) override;
    void Update(int voice, const VoiceParams& params) override;
    void SetPaused(int voice, bool paused) override;
    void Seek(int voice, double time) override;
    void Stop(int voice) override;

    /// Voices started and not stopped, by id.
    const std::map<int, Voice>& Voices() const { return _voices; }
    /// How many times a clip of this name was started (however short it played).
    int StartCount(std::string_view clipName) const;

private:
    std::map<int, Voice> _voices;
    std::map<std::string, int, std::less<>> _starts;  // one entry per clip name: bounded by the assets
    int _next = 1;
};

}  // namespace engine
