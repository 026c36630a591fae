/*
 * Reports the ball's entry into this trigger to the Football found in its parent chain, as goal 1
 * or 2 by the configured side, ignoring other colliders.
 */
#include "missions/Goals.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "missions/Football.h"

void Goals::Reflect(engine::TypeBuilder<Goals>& type) { type.Field("_goal", &Goals::_goal); }

void Goals::Start() { _football = GetComponentInParent<Football>(true); }

void Goals::OnTriggerEnter(engine::Collider& other) {
    Football* football = _football.Get();
    if (!football || !other.gameObject()->CompareTag("Ball")) return;
    football->goal(_goal == eGoal::Two ? 2 : 1, other);
}
