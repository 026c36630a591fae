/*
 * Records voices in a map without sounding them or advancing any time, so an entry changes only
 * through these calls and stays until Stop.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

int SilentAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, double startTime,
                              const VoiceParams& params) {
    if (!clip) return 0;
    const int id = _next++;
    _voices[id] = Voice{clip, loop, false, startTime, params};
    // Counted separately from _voices, so the tally survives Stop.
    ++_starts[clip->Name()];
    return id;
}

int SilentAudioBackend::StartCount(std::string_view clipName) const {
    // The map's transparent comparator allows this lookup without building a std::string.
    const auto it = _starts.find(clipName);
    return it == _starts.end() ? 0 : it->second;
}

void SilentAudioBackend::Update(int voice, const VoiceParams& params) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.params = params;
}

void SilentAudioBackend::SetPaused(int voice, bool paused) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = paused;
}

void SilentAudioBackend::Seek(int voice, double time) {
    // With no running position, a seek simply overwrites the start time.
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.startTime = time;
}

void SilentAudioBackend::Stop(int voice) { _voices.erase(voice); }

}  // namespace engine
