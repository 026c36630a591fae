#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "vehicle/CarRecordLink.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// The cement mixer's drum: the special button starts and stops it; it spins up and down smoothly.
class Mezcladora : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Mezcladora>& type);

    engine::Ref<engine::GameObject> _mezcladora;
    engine::Ref<CarController> _CarController;
    /// Degrees per frame at full spin.
    int _MaxVelocity = 10;

    bool Active() const { return _active; }
    float Velocity() const { return _velocity; }
    /// One frame's easing of the spin toward `target` (at most the whole way).
    static float Ease(float velocity, float target, float dt);

protected:
    void OnEnable() override;
    void Update() override;

private:
    CarRecordLink _controls;
    bool _active = false;
    float _velocity = 0.0f;
};
