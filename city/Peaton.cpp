/*
 * Turns a walking pedestrian body into a ragdoll on the car's touch. OnEnable finds the parts
 * once, and the trigger callback switches them over; the disabled capsule then marks the body as
 * already hit.
 */
#include "city/Peaton.h"

#include "city/AnimatorToRagdoll.h"
#include "city/CityLayers.h"
#include "city/People.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Animator.h"

void Peaton::Reflect(engine::TypeBuilder<Peaton>&) {}

void Peaton::OnEnable() {
    if (!_firstEnabled) return;
    _firstEnabled = false;
    _animator = GetComponent<engine::Animator>();
    _cCollider = GetComponent<engine::CapsuleCollider>();
    _atr = GetComponentInChildren<AnimatorToRagdoll>(true);
}

bool Peaton::standing() const {
    if (_animator.Get() && !_animator->enabled()) return false;
    if (_cCollider.Get() && !_cCollider->enabled()) return false;
    // A part the body lacks counts as standing, so one without a ragdoll is judged by animator and
    // capsule alone.
    return !_atr.Get() || _atr->kinematic();
}

void Peaton::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(CityTags::kCar)) return;
    // The capsule goes off with the first contact: a car touching with several colliders in one
    // step knocks the pedestrian down once.
    if (_cCollider.Get() && !_cCollider->enabled()) return;
    if (_animator.Get()) _animator->SetEnabled(false);
    if (_cCollider.Get()) _cCollider->SetEnabled(false);
    // The slot stops moving the body at once and clears it 5 s later.
    if (People* slot = GetComponentInParent<People>(true)) slot->SetCollision();
    // Freed after the animator is off, which would otherwise keep posing the limbs.
    if (_atr.Get()) _atr->SetChildRigidBodiesKinimatic(false);
    GameMessenger::Broadcast(GameMessageType::pedestrian, 1);
}
