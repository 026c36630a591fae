#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Adds (0, `_yVelocity`, -`_zVelocity`) degrees to its object's local Euler angles every frame.
class Rotation : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Rotation>& type);

    float _yVelocity = 0.5f;
    float _zVelocity = 0.0f;

protected:
    void Update() override;
};
