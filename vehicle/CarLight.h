#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// The brake lamps: lit exactly while the car's smoothed brake is above 0, so they stay on for the
/// moment the brake takes to release after the pedal.
class CarLight : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarLight>& type);

    engine::Ref<engine::GameObject> _Backlights;
    engine::Ref<CarController> _car;
    bool Active() const { return _active; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _active = false;
    bool _enabledOnce = false;
};
