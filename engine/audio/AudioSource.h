#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioEmitter.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"

namespace engine {

class AudioModule;
template <class T>
class TypeBuilder;

/// Makes the audio types known to documents: the AudioSource and AudioListener components, the
/// rolloff names and Resources::Load<AudioClip> for .wav and .ogg files. Called by AudioModule;
/// safe to call again.
void RegisterAudioTypes();

/// A sound on a game object: the emitter follows the object's position every frame. The fields are
/// read at Play() and every frame after; with no audio module in the world the source is silent but
/// keeps its fields.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    /// Starts the clip whenever the source is enabled.
    bool playOnAwake = true;
    /// 0: plain 2D sound; 1: fully 3D.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
    /// Mixer group the sound goes to ("" = Master).
    std::string outputAudioMixerGroup;

    ~AudioSource() override;

    /// Document fields: "clip" (an asset path), the fields above by name; methods Play, Stop, Pause,
    /// UnPause.
    static void Reflect(TypeBuilder<AudioSource>& type);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const { return _emitter && _emitter->IsPlaying(); }
    double time() const { return _emitter ? _emitter->Time() : 0.0; }
    void SetTime(double seconds);
    /// The gain the last frame gave the clip (0 when silent or without audio).
    float effectiveVolume() const { return _emitter ? _emitter->EffectiveVolume() : 0.0f; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioModule;
    /// Copies the fields and the object's position to the emitter.
    void Sync();
    void Detach();

    AudioModule* _module = nullptr;
    std::unique_ptr<AudioEmitter> _emitter;
    AssetRef<AudioClip> _clipAsset;  // the clip a document names; loaded when the source wakes
};

}  // namespace engine
