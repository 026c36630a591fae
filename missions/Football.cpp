/*
 * Keeps a pitch's score and resets its ball, acting on the colliders that its side-line and goal
 * callers hand in.
 */
#include "missions/Football.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void Football::Reflect(engine::TypeBuilder<Football>& type) {
    type.Field("_explosionPrefab", &Football::_explosionPrefab);
}

void Football::triggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag("Car")) _active = !_active;
    else if (other.gameObject()->CompareTag("Ball")) ballReposition(other);
}

void Football::ballReposition(engine::Collider& ball) {
    // The position is local, so the ball lands on its parent's origin.
    ball.transform()->SetLocalPosition(engine::Vector3(0.0f));
    if (auto* body = ball.GetComponentInParent<engine::Rigidbody>()) {
        // Without clearing both velocities the ball would roll on from its spot.
        body->SetVelocity(engine::Vector3(0.0f));
        body->SetAngularVelocity(engine::Vector3(0.0f));
    }
}

void Football::goal(int side, engine::Collider& ball) {
    if (engine::GameObject* last = _explosion.Get()) engine::Object::DestroyImmediate(last);
    _explosion = nullptr;
    // Any side other than 1 scores for the second count.
    if (side == 1) ++_goalsOne;
    else ++_goalsTwo;
    if (!_explosionPrefab.empty())
        if (engine::GameObject* effect = engine::Template::Instantiate(engine::TemplateRef{_explosionPrefab})) {
            // Must come before ballReposition, or the effect would show at the rest spot.
            effect->transform()->SetPositionAndRotation(ball.transform()->position(), engine::Quaternion(1, 0, 0, 0));
            _explosion = effect;
        }
    ballReposition(ball);
}
