/*
 * Keeps a playback clock for each emitter and turns emitter settings into backend voices. Play,
 * Stop, Seek and the pause calls reach the backend at once, while Update advances the clocks, ends
 * or wraps clips and sends fresh gain, pan and pitch. ParamsOf computes those values from the
 * emitter, the listener and the mixer. Voice id 0 means the emitter has no backend voice, though
 * its clock may still be running.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// std::clamp would let NaN through, so non-finite input is caught first and becomes silence.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
// A non-finite pitch falls back to normal speed; 0 is allowed and holds the clip in place.
float ClampPitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.0f, 3.0f) : 1.0f; }

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {}

// Voices are stopped while _backend still exists, then the back pointer is cleared so no emitter
// keeps the address of a destroyed system.
AudioSystem::~AudioSystem() {
    for (AudioEmitter* e : _emitters) {
        Stop(*e);
        e->_system = nullptr;
    }
}

std::unique_ptr<AudioBackend> AudioSystem::CreateBackend(bool headless) {
    if (!headless) {
        if (auto sdl = SdlAudioBackend::Open()) return sdl;
        Log::Warning("audio: no sound device could be opened; running silent");
    }
    return std::make_unique<SilentAudioBackend>();
}

// The caller owns the emitter and _emitters holds a bare pointer, so Detach has to run before the
// emitter is freed.
std::unique_ptr<AudioEmitter> AudioSystem::CreateEmitter() {
    std::unique_ptr<AudioEmitter> e(new AudioEmitter(this));
    _emitters.push_back(e.get());
    return e;
}

void AudioSystem::Detach(AudioEmitter& e) {
    Stop(e);
    std::erase(_emitters, &e);
}

// A direction too short to normalise is ignored and the previous one stays in force.
void AudioSystem::SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
    _listenerPosition = position;
    if (glm::length(forward) > 1e-6f) _listenerForward = glm::normalize(forward);
    if (glm::length(up) > 1e-6f) _listenerUp = glm::normalize(up);
}

void AudioSystem::SetGlobalVolume(float volume) { _globalVolume = Clamp01(volume); }

void AudioSystem::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    for (AudioEmitter* e : _emitters) {
        // The two pause flags are combined, so lifting the system pause leaves an individually
        // paused emitter paused. One-shots follow the system pause alone.
        if (e->_voice != 0) _backend->SetPaused(e->_voice, paused || e->_paused);
        for (auto& shot : e->_oneShots) _backend->SetPaused(shot.voice, paused);
    }
}

float AudioSystem::DistanceGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance) {
    if (!std::isfinite(distance)) return 0.0f;  // a source thrown to nowhere is not heard
    // Forcing lo above zero and hi to at least lo keeps both divisions below defined: when hi
    // equals lo, any distance past lo already returns 0 in the linear case.
    const float lo = std::max(std::isfinite(minDistance) ? minDistance : 1.0f, 1e-3f);
    const float hi = std::max(std::isfinite(maxDistance) ? maxDistance : lo, lo);
    if (distance <= lo) return 1.0f;
    if (rolloff == AudioRolloff::Linear) return distance >= hi ? 0.0f : 1.0f - (distance - lo) / (hi - lo);
    // The gain stops falling at hi instead of reaching zero. With lo 1 and hi 5, distance 2 gives
    // 0.5 here (0.75 if linear), and distance 10 gives 0.2 (0 if linear).
    return lo / std::min(distance, hi);
}

VoiceParams AudioSystem::ParamsOf(AudioEmitter& e, float scale) {
    VoiceParams p;
    float gain = 1.0f;
    const float blend = Clamp01(e.spatialBlend);
    if (blend > 0.0f) {
        const glm::vec3 offset = e.position - _listenerPosition;
        const float distance = glm::length(offset);
        // Blends between the unattenuated gain of 1 and the distance gain: a distance gain of 0.2
        // at blend 0.5 gives 0.6.
        gain = 1.0f + (DistanceGain(e.rolloff, distance, e.minDistance, e.maxDistance) - 1.0f) * blend;
        // A source almost on top of the listener has no usable direction, so its pan is left as
        // VoiceParams sets it.
        if (std::isfinite(distance) && distance > 1e-4f) {
            // Left-handed frame: right = up × forward.
            const glm::vec3 right = glm::normalize(glm::cross(_listenerUp, _listenerForward));
            p.pan = std::clamp(glm::dot(offset / distance, right), -1.0f, 1.0f) * blend;
        }
    }
    const float groupVolume = _mixer.EffectiveVolume(e.group.empty() ? AudioMixer::kMaster : e.group);
    p.volume = e.mute ? 0.0f : Clamp01(Clamp01(e.volume) * Clamp01(scale) * gain * groupVolume * _globalVolume);
    p.pitch = ClampPitch(e.pitch);
    return p;
}

// Restarts the emitter's own voice from zero and leaves its one-shots sounding. The clip is
// remembered in _playingClip, so assigning another to e.clip does not disturb the current
// playback. If the backend returns 0, the emitter still counts as playing and its clock runs to
// the end.
void AudioSystem::Play(AudioEmitter& e) {
    if (e._voice != 0) _backend->Stop(e._voice);
    e._voice = 0;
    e._time = 0.0;
    e._paused = false;
    e._playingClip = e.clip;
    e._playing = e.clip != nullptr;
    if (!e._playing) {
        Log::Debug("audio: Play() on a source without a clip");
        return;
    }
    const VoiceParams params = ParamsOf(e, 1.0f);
    e._effectiveVolume = params.volume;
    e._pan = params.pan;
    e._voice = _backend->Start(e._playingClip, e.loop, 0.0, params);
    e._voiceLoops = e.loop;
    if (e._voice != 0 && _paused) _backend->SetPaused(e._voice, true);
}

// Unlike Play, this ends the one-shots too, and it lets go of the clip.
void AudioSystem::Stop(AudioEmitter& e) {
    if (e._voice != 0) _backend->Stop(e._voice);
    for (auto& shot : e._oneShots) _backend->Stop(shot.voice);
    e._oneShots.clear();
    e._voice = 0;
    e._playing = false;
    e._paused = false;
    e._time = 0.0;
    e._playingClip.reset();
}

void AudioSystem::SetEmitterPaused(AudioEmitter& e, bool paused) {
    if (!e._playing || e._paused == paused) return;
    e._paused = paused;
    // Resuming an emitter during a system pause changes its flag but keeps the voice held.
    if (e._voice != 0) _backend->SetPaused(e._voice, paused || _paused);
}

void AudioSystem::Seek(AudioEmitter& e, double time) {
    const std::shared_ptr<const AudioClip>& clip = e._playing ? e._playingClip : e.clip;
    const double length = clip ? clip->Length() : 0.0;
    e._time = std::isfinite(time) ? std::clamp(time, 0.0, length) : 0.0;
    if (e._voice != 0) _backend->Seek(e._voice, e._time);
}

void AudioSystem::PlayOneShot(AudioEmitter& e, const std::shared_ptr<const AudioClip>& clip, float scale) {
    if (!clip || clip->Length() <= 0.0) return;
    const int voice = _backend->Start(clip, false, 0.0, ParamsOf(e, scale));
    // A shot the backend refused is not tracked, so each entry in _oneShots has a real voice id.
    if (voice == 0) return;
    if (_paused) _backend->SetPaused(voice, true);
    e._oneShots.push_back(AudioEmitter::OneShot{clip, voice, 0.0, scale});
}

void AudioSystem::Update(float realDeltaTime) {
    const double dt = std::isfinite(realDeltaTime) && realDeltaTime > 0.0f ? realDeltaTime : 0.0;
    // Runs ahead of the emitters because ParamsOf reads group volumes from the mixer, and runs
    // during a pause as well.
    _mixer.Update(static_cast<float>(dt));
    for (AudioEmitter* e : _emitters) {
        // Clocks count clip seconds, so pitch scales them: 0.02 s at pitch 2 advances 0.04 s.
        const double step = _paused ? 0.0 : dt * ClampPitch(e->pitch);
        if (e->_playing && !e->_paused) {
            const double length = e->_playingClip->Length();
            e->_time += step;
            if (e->_time >= length) {
                if (e->loop && length > 0.0) {
                    // The overshoot is kept: a 2 s clip at 2.1 s continues from 0.1 s.
                    e->_time = std::fmod(e->_time, length);
                    // Looping switched on after the start: the device voice ended on its own.
                    if (!e->_voiceLoops && e->_voice != 0) {
                        _backend->Stop(e->_voice);
                        e->_voice = _backend->Start(e->_playingClip, true, e->_time, ParamsOf(*e, 1.0f));
                        e->_voiceLoops = true;
                    }
                } else {
                    // Also ends a voice that was started looping when e->loop has been switched
                    // off since.
                    if (e->_voice != 0) _backend->Stop(e->_voice);
                    e->_voice = 0;
                    e->_playing = false;
                    e->_time = 0.0;
                    e->_playingClip.reset();
                }
            }
        }
        std::erase_if(e->_oneShots, [&](AudioEmitter::OneShot& shot) {
            // One-shots advance even while their emitter is paused; a system pause stops them
            // because step is then 0.
            shot.time += step;
            if (shot.time < shot.clip->Length()) return false;
            _backend->Stop(shot.voice);
            return true;
        });

        const VoiceParams params = ParamsOf(*e, 1.0f);
        e->_effectiveVolume = params.volume;
        e->_pan = params.pan;
        if (e->_voice != 0) _backend->Update(e->_voice, params);
        // Each shot is recomputed with its own scale, so it follows the emitter's current
        // position, volume and pitch.
        for (const auto& shot : e->_oneShots) _backend->Update(shot.voice, ParamsOf(*e, shot.scale));
    }
}

}  // namespace engine
