#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// One breakable side window: its shattered pieces, the burst of glass and the breaking sound.
class GlassEffect : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GlassEffect>& type);

    /// Shows the shattered pieces, pushes the car's body from the burst (explosion force 150000,
    /// radius 500), plays the sound when sound is on, and leaves the burst where it happened.
    void GlassCrashEffect(CarController* car);

    static constexpr float kExplosionForce = 150000.0f;
    static constexpr float kExplosionRadius = 500.0f;

    engine::Ref<engine::GameObject> _particles;
    engine::Ref<engine::GameObject> _glasses;
    engine::Ref<engine::AudioSource> _brokenGLass;
};
