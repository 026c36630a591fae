/*
 * Looks up the pitch among its parents at start and passes trigger entries on, doing nothing
 * without one.
 */
#include "missions/FootballLateral.h"

#include "engine/core/TypeBuilder.h"
#include "missions/Football.h"

void FootballLateral::Reflect(engine::TypeBuilder<FootballLateral>&) {}

void FootballLateral::Start() { _football = GetComponentInParent<Football>(true); }

void FootballLateral::OnTriggerEnter(engine::Collider& other) {
    if (Football* football = _football.Get()) football->triggerEnter(other);
}
