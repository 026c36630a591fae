#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

/// The window's backend. SDL2_mixer opens the device (44.1 kHz, 16-bit stereo) and decodes WAV and
/// Ogg clips; our own mixer, hooked in as SDL_mixer's music callback, plays every voice with its
/// own pitch (SDL_mixer's channels have none, and the engine sound follows the revs), volume and pan.
/// Voices are changed on the main thread and mixed on SDL's audio thread under one lock.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kRate = 44100;

    /// Opens the default sound device; null when there is none.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    const char* Name() const override { return "sdl"; }
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, double startTime, const VoiceParams& params) override;
    void Update(int voice, const VoiceParams& params) override;
    void SetPaused(int voice, bool paused) override;
    void Seek(int voice, double time) override;
    void Stop(int voice) override;

    /// Mixes `frames` stereo frames of every voice into `out` (what the device callback does).
    void Mix(std::int16_t* out, int frames);
    /// Voices still sounding (a clip that reached its end stops counting).
    std::size_t ActiveVoices();

private:
    SdlAudioBackend() = default;
    static void Callback(void* self, std::uint8_t* stream, int length);

    struct Samples {
        Mix_Chunk* chunk = nullptr;
        const std::int16_t* data = nullptr;  // interleaved stereo
        std::size_t frames = 0;
        ~Samples();
    };
    struct Voice {
        std::shared_ptr<Samples> samples;
        double position = 0.0;  // in frames
        bool loop = false;
        bool paused = false;
        bool done = false;
        VoiceParams params;
        float leftGain = -1.0f;  // gains of the previous buffer, for a click-free ramp
        float rightGain = -1.0f;
    };
    std::shared_ptr<Samples> Decode(const AudioClip& clip);

    std::mutex _mutex;
    std::map<int, Voice> _voices;
    std::map<std::string, std::shared_ptr<Samples>> _decoded;
    std::vector<float> _accumulator;
    int _next = 1;
    bool _ownsSdlAudio = false;
};

}  // namespace engine
