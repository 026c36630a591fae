/*
 * Times the lock on a spawn point: once the flag is set, Update adds up frame time and clears flag
 * and timer together when the sum passes 3 s.
 */
#include "city/IaSpawnPoint.h"

#include "city/WayPoint.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

void IaSpawnPoint::Reflect(engine::TypeBuilder<IaSpawnPoint>& type) {
    type.Field("_objectiveWaypoint", &IaSpawnPoint::_objectiveWaypoint);
}

engine::Transform* IaSpawnPoint::getWaypoint() const {
    auto* wp = _objectiveWaypoint.Get();
    return wp ? wp->transform() : nullptr;
}

void IaSpawnPoint::Update() {
    if (!_SpawnerUsed) return;
    _usedTime += engine::Time::deltaTime();
    if (_usedTime > 3.0f) {
        _SpawnerUsed = false;
        _usedTime = 0.0f;
    }
}
