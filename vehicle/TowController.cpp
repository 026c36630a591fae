#include "vehicle/TowController.h"

#include "city/AICarScript.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

engine::FixedJoint* TowController::Joint() const { return _joint.Get(); }

void TowController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("AI")) return;
    AICarScript* traffic = other.gameObject()->GetComponentInParent<AICarScript>(true);
    if (traffic == nullptr) return;
    traffic->addRigidbody();
    engine::Rigidbody* towed = traffic->rigidBody();
    if (towed == nullptr) return;  // a marked car of a mission never becomes a body
    if (!_joint) {
        // The hook has no body of its own: the joint holds the truck's body.
        engine::Rigidbody* truck = GetComponentInParent<engine::Rigidbody>(true);
        if (truck == nullptr) return;
        _joint = truck->gameObject()->AddComponent<engine::FixedJoint>();
    }
    _joint->SetConnectedBody(towed);
}

void TowController::Update() {
    engine::FixedJoint* joint = _joint.Get();
    if (joint != nullptr && joint->connectedBody() == nullptr) {
        engine::Object::Destroy(joint);
        _joint = nullptr;
    }
}
