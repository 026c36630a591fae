/*
 * Passes every playback request to the AudioSystem that made the emitter; the system, as a friend,
 * keeps the playing state in the emitter's private fields. With a null system each call does
 * nothing.
 */
#include "engine/audio/AudioEmitter.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

// Detaching here lets the system let go of this emitter before its memory goes away.
AudioEmitter::~AudioEmitter() {
    if (_system != nullptr) _system->Detach(*this);
}

void AudioEmitter::Play() {
    if (_system != nullptr) _system->Play(*this);
}

void AudioEmitter::Stop() {
    if (_system != nullptr) _system->Stop(*this);
}

void AudioEmitter::Pause() {
    if (_system != nullptr) _system->SetEmitterPaused(*this, true);
}

void AudioEmitter::UnPause() {
    if (_system != nullptr) _system->SetEmitterPaused(*this, false);
}

void AudioEmitter::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (_system != nullptr) _system->PlayOneShot(*this, oneShot, volumeScale);
}

void AudioEmitter::SetTime(double seconds) {
    if (_system != nullptr) _system->Seek(*this, seconds);
}

}  // namespace engine
