#pragma once
#include "city/KnockDownObject.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A road barrier: knocked down above 3 m/s, it falls with a body of `_massRigidBody` kg and stays
/// where it lands; it raises no event.
class BarrierController : public KnockDownObject {
public:
    static void Reflect(engine::TypeBuilder<BarrierController>& type);

    static constexpr float kKnockDownSpeed = 3.0f;

    float _massRigidBody = 20.0f;

protected:
    float Threshold() const override { return kKnockDownSpeed; }
    float FallingMass() const override { return _massRigidBody; }
};
