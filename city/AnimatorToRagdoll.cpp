/*
 * Collects the limbs' bodies and colliders once in Awake, then switches them together between held
 * and falling.
 */
#include "city/AnimatorToRagdoll.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void AnimatorToRagdoll::Reflect(engine::TypeBuilder<AnimatorToRagdoll>&) {}

void AnimatorToRagdoll::Awake() {
    // Only the limbs below the skeleton: the body's own capsule sits above it.
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true))
        if (body->gameObject() != gameObject()) childRigidBodies.emplace_back(body);
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true))
        if (collider->gameObject() != gameObject()) childCollider.emplace_back(collider);
    // Must follow both loops: with empty lists it would change nothing, and the limbs would not
    // match _kinematic.
    SetChildRigidBodiesKinimatic(true);
}

void AnimatorToRagdoll::SetChildRigidBodiesKinimatic(bool isKinematic) {
    _kinematic = isKinematic;
    for (auto& body : childRigidBodies)
        if (body.Get()) body->SetIsKinematic(isKinematic);
    // Colliders have their own list and null check, so a limb that has lost one part still gets
    // the other switched.
    for (auto& collider : childCollider) {
        if (!collider.Get()) continue;
        collider->SetEnabled(!isKinematic);
        collider->gameObject()->SetActive(!isKinematic);
    }
}
