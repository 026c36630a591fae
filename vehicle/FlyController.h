#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
template <class T> class TypeBuilder;
}  // namespace engine

/// A vehicle flown with the keys: the up and down arrows pitch it, left and right roll it, page up
/// thrusts forward and lifts with speed, page down thrusts back.
class FlyController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FlyController>& type);

    float _force = 10000.0f;
    engine::Ref<engine::Rigidbody> _rigidbody;

protected:
    void OnEnable() override;
    void Update() override;
};
