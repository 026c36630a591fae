#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
template <class T> class TypeBuilder;
}  // namespace engine

/// The skeleton of a pedestrian body: box limbs whose physics bodies stay kinematic (and whose
/// colliders stay off) while the body walks, and fall freely once it is hit.
class AnimatorToRagdoll : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AnimatorToRagdoll>& type);

    std::vector<engine::Ref<engine::Rigidbody>> childRigidBodies;
    std::vector<engine::Ref<engine::Collider>> childCollider;

    /// Every child body kinematic (true) or free (false); every child collider and its object the
    /// opposite, so a walking body has no loose physics parts.
    void SetChildRigidBodiesKinimatic(bool isKinematic);
    /// Whether the limbs were last made kinematic (a walking body) rather than free (a ragdoll).
    bool kinematic() const { return _kinematic; }

protected:
    void Awake() override;

private:
    bool _kinematic = true;
};
