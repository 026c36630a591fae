/*
 * Decodes clips through SDL_mixer, caches the samples by path and mixes the voices in software
 * inside SDL_mixer's music hook. Start, Update, SetPaused, Seek and Stop edit _voices under
 * _mutex, and Mix walks the same map under that lock on the audio thread. Decoding happens before
 * the lock is taken, so loading a file does not hold up the sound. A voice that runs out is only
 * marked done and stays in the map until Stop removes it.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

SdlAudioBackend::Samples::~Samples() {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // The subsystem is started here only if it was not already running; _ownsSdlAudio records
    // that, so the destructor does not shut down audio that someone else started.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("audio: SDL audio cannot start: ") + SDL_GetError());
            return nullptr;
        }
        backend->_ownsSdlAudio = true;
    }
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: SDL converts for the device, and our mixer always sees S16 stereo.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("audio: cannot open the sound device: ") + Mix_GetError());
        Mix_Quit();
        if (backend->_ownsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Hooked last, because the audio thread may call back straight away. The raw pointer stays
    // valid when the unique_ptr is moved, as the object itself does not move.
    Mix_HookMusic(&SdlAudioBackend::Callback, backend.get());
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Unhooking comes first, so the audio thread no longer enters Mix while the members are torn
    // down.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    _voices.clear();
    _decoded.clear();  // frees the chunks; the device no longer reads them
    Mix_Quit();
    if (_ownsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlAudioBackend::Samples> SdlAudioBackend::Decode(const AudioClip& clip) {
    if (clip.Path().empty()) return nullptr;
    const std::string key = clip.Path().string();
    // The entry found may be null, which marks a file that failed to decode earlier.
    if (auto it = _decoded.find(key); it != _decoded.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (chunk == nullptr) {
        Log::Warning("audio: cannot decode " + key + ": " + Mix_GetError());
        _decoded[key] = nullptr;  // do not retry a broken file every time it is played
        return nullptr;
    }
    auto samples = std::make_shared<Samples>();
    samples->chunk = chunk;
    samples->data = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // alen counts bytes and a stereo frame takes 4 of them, so 176400 bytes make 44100 frames, or
    // one second.
    samples->frames = chunk->alen / (2 * sizeof(std::int16_t));
    _decoded[key] = samples;
    return samples;
}

int SdlAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, double startTime,
                           const VoiceParams& params) {
    if (!clip) return 0;
    auto samples = Decode(*clip);
    // Refusing empty samples here also keeps the fmod divisor in Mix from being zero. Ids begin at
    // 1, leaving 0 to mean failure.
    if (!samples || samples->frames == 0) return 0;
    std::lock_guard lock(_mutex);
    const int id = _next++;
    Voice voice;
    voice.samples = std::move(samples);
    voice.loop = loop;
    voice.params = params;
    // Seconds become frames, so 0.5 s is frame 22050. The length is read through voice.samples
    // because the local pointer has been moved from.
    voice.position = std::clamp(startTime * kRate, 0.0, static_cast<double>(voice.samples->frames));
    _voices.emplace(id, std::move(voice));
    return id;
}

// Stores the values only; Mix picks them up at its next buffer and ramps towards them. An unknown
// id is ignored.
void SdlAudioBackend::Update(int voice, const VoiceParams& params) {
    std::lock_guard lock(_mutex);
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.params = params;
}

void SdlAudioBackend::SetPaused(int voice, bool paused) {
    std::lock_guard lock(_mutex);
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = paused;
}

void SdlAudioBackend::Seek(int voice, double time) {
    std::lock_guard lock(_mutex);
    if (auto it = _voices.find(voice); it != _voices.end()) {
        it->second.position = std::clamp(time * kRate, 0.0, static_cast<double>(it->second.samples->frames));
        // Lets a voice that had run out sound again from the new position, since Mix skips voices
        // marked done.
        it->second.done = false;
    }
}

void SdlAudioBackend::Stop(int voice) {
    // Declared before the lock on purpose: locals are destroyed in reverse order, so the mutex is
    // released before this reference is dropped and a chunk might be freed.
    std::shared_ptr<Samples> keep;  // released outside the lock
    std::lock_guard lock(_mutex);
    if (auto it = _voices.find(voice); it != _voices.end()) {
        keep = it->second.samples;
        _voices.erase(it);
    }
}

// Paused voices are counted, because only reaching the end sets done.
std::size_t SdlAudioBackend::ActiveVoices() {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(
        std::count_if(_voices.begin(), _voices.end(), [](const auto& v) { return !v.second.done; }));
}

void SdlAudioBackend::Callback(void* self, std::uint8_t* stream, int length) {
    // SDL gives the length in bytes: 4096 bytes are 1024 frames.
    static_cast<SdlAudioBackend*>(self)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                             length / static_cast<int>(2 * sizeof(std::int16_t)));
}

void SdlAudioBackend::Mix(std::int16_t* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(_mutex);
    // Zeroed for each buffer, so with no voices, or after one ends midway, the remaining frames
    // are silent.
    _accumulator.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    for (auto& [id, v] : _voices) {
        if (v.paused || v.done) continue;
        const float volume = std::clamp(v.params.volume, 0.0f, 1.0f);
        const float pan = std::clamp(v.params.pan, -1.0f, 1.0f);
        // Panning lowers the far side and never boosts the near one: volume 0.8 at pan 0.5 gives
        // left 0.4 and right 0.8.
        const float left = volume * (pan > 0.0f ? 1.0f - pan : 1.0f);
        const float right = volume * (pan < 0.0f ? 1.0f + pan : 1.0f);
        // Ramp from the previous buffer's gains so a volume change never clicks.
        const float startLeft = v.leftGain < 0.0f ? left : v.leftGain;
        const float startRight = v.rightGain < 0.0f ? right : v.rightGain;
        v.leftGain = left;
        v.rightGain = right;
        const double step = std::clamp(static_cast<double>(v.params.pitch), 0.0, 3.0);
        const std::size_t total = v.samples->frames;
        const std::int16_t* data = v.samples->data;
        for (int f = 0; f < frames; ++f) {
            // Checked before reading, since a start or seek may place the position exactly at the
            // end. Wrapping keeps the fraction: 100.5 of 100 frames becomes 0.5.
            if (v.position >= static_cast<double>(total)) {
                if (!v.loop) {
                    v.done = true;
                    break;
                }
                v.position = std::fmod(v.position, static_cast<double>(total));
            }
            const auto i = static_cast<std::size_t>(v.position);
            const auto frac = static_cast<float>(v.position - static_cast<double>(i));
            // The last frame blends into the first when looping, for a smooth seam, and into
            // itself otherwise, so nothing past the data is read.
            const std::size_t j = i + 1 < total ? i + 1 : (v.loop ? 0 : i);
            // Linear interpolation allows fractional positions: samples 100 and 200 at frac 0.25
            // give 125.
            const float l = data[2 * i] + (data[2 * j] - data[2 * i]) * frac;
            const float r = data[2 * i + 1] + (data[2 * j + 1] - data[2 * i + 1]) * frac;
            // t stays below 1; the next buffer begins exactly at this one's target gain.
            const float t = static_cast<float>(f) / static_cast<float>(frames);
            _accumulator[2 * static_cast<std::size_t>(f)] += l * (startLeft + (left - startLeft) * t);
            _accumulator[2 * static_cast<std::size_t>(f) + 1] += r * (startRight + (right - startRight) * t);
            v.position += step;
        }
    }
    for (std::size_t s = 0; s < _accumulator.size(); ++s) {
        // Voices are summed as floats and limited once here, so a loud sum of 40000 becomes 32767
        // instead of wrapping to a negative sample.
        out[s] = static_cast<std::int16_t>(std::clamp(_accumulator[s], -32768.0f, 32767.0f));
    }
}

}  // namespace engine
