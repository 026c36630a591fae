#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// A truck's exhaust stacks: they smoke all the time in the show room, and in the city while the
/// engine's throttle is above half.
class TruckExhaustSmoke : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TruckExhaustSmoke>& type);

    /// The first two are the truck's stacks; the others are optional.
    engine::Ref<engine::ParticleSystem> _exhaust1, _exhaust2, _exhaust3, _exhaust4, _exhaust5, _exhaust6, _exhaust7,
        _exhaust8;
    static constexpr float kThrottle = 0.5f;
    /// Particles each stack puts out per frame while it smokes.
    static constexpr int kPuffsPerFrame = 1;

    /// Whether the stacks smoke: always in the show room, else above half throttle.
    static bool Emits(bool inMenu, float throttle);
    bool InMenu() const { return _inMenu; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::array<engine::ParticleSystem*, 8> Exhausts() const;

    engine::Ref<CarController> _car;
    bool _inMenu = false;
    bool _enabledOnce = false;
};
