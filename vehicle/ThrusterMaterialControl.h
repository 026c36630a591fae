#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Drivetrain;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;
class CarModelPart;

/// A thruster's glow and hum: both grow with the car's speed in a forward gear (full at 50 m/s)
/// and die away in reverse.
class ThrusterMaterialControl : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ThrusterMaterialControl>& type);

    /// The glowing piece; its colour's alpha carries the glow.
    engine::Ref<CarModelPart> _material;
    static constexpr float kFullSpeed = 50.0f;

    /// The glow share for a drivetrain speed (m/s) in `gear` (0 is reverse).
    static float Glow(float speed, int gear);
    const engine::Color& GlowColor() const { return _color; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<CarController> _car;
    engine::Ref<engine::AudioSource> _audio;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _enabledOnce = false;
};
