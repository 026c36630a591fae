#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnimatorToRagdoll;
namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

/// On every pedestrian body: when the player's car touches its capsule, the body stops walking and
/// falls as a ragdoll, its slot clears itself a little later, and the hit is announced once on the
/// event bus.
class Peaton : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Peaton>& type);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CapsuleCollider> _cCollider;
    engine::Ref<AnimatorToRagdoll> _atr;

    /// Still as built: not knocked down (its animator and capsule on, its limbs kinematic).
    bool standing() const;

protected:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _firstEnabled = true;
};
