#pragma once
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Random;
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

/// The city's background sounds: its child sources play while the sound setting is on (their objects
/// are switched off while it is off), and now and then (one frame in 400) the random source plays
/// one of `_ambientSounds`.
class AmbientSounds : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AmbientSounds>& type);

    /// One draw in this many frames plays a clip.
    static constexpr int kDrawRange = 400;
    /// The draw that plays.
    static constexpr int kPlayingDraw = 23;

    std::vector<engine::AssetRef<engine::AudioClip>> _ambientSounds;
    engine::Ref<engine::AudioSource> _randomAudioSource;

    bool haveSounds() const { return _haveSounds; }
    /// The draws' own source: the traffic's (the global one) keeps its sequence (tests seed it).
    static engine::Random& Draws();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetSourcesOn(bool on);

    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
    bool _haveSounds = false;
    bool _started = false;
};
