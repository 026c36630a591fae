#pragma once
#include "engine/core/Component.h"

namespace engine {

class AudioModule;

/// The ears of the scene, usually on the main camera: 3D sounds are heard from its position and
/// orientation. The most recently enabled listener hears. The global volume and pause live here,
/// as the game expects.
class AudioListener : public Component {
public:
    ~AudioListener() override;

    /// Volume of every sound, 0..1 (no effect without an audio module).
    static void SetVolume(float volume);
    static float volume();
    /// Holds (true) or resumes every sound.
    static void SetPause(bool paused);
    static bool pause();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioModule;
    AudioModule* _module = nullptr;
};

}  // namespace engine
