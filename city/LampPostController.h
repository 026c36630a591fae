#pragma once
#include "city/KnockDownObject.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A lamp post of the "Postes" group: knocked down above 8 m/s, it raises `lamppost` once and is
/// gone 5 s later.
class LampPostController : public KnockDownObject {
public:
    static void Reflect(engine::TypeBuilder<LampPostController>& type);

    static constexpr float kKnockDownSpeed = 8.0f;
    static constexpr float kMass = 1.0f;

protected:
    float Threshold() const override { return kKnockDownSpeed; }
    float FallingMass() const override { return kMass; }
    void OnKnockedDown() override;
};
