/*
 * Supplies a mission with nothing to reach: Reset restores the starting state, Update only tries
 * to take the car, and the objective is the origin without a transform.
 */
#include "missions/MissionFreeRide.h"

#include "engine/core/TypeRegistry.h"

void MissionFreeRide::Reflect(engine::TypeBuilder<MissionFreeRide>& type) { type.Inherit<Mission>(); }

void MissionFreeRide::Reset() {
    _initated = false;
    _finished = false;
    _lost = false;
    index = -1;
    _timer = _maxTimer;
}

void MissionFreeRide::Update() { TakeCar(false); }

engine::Vector3 MissionFreeRide::GetObjetivePosition() { return engine::Vector3(0.0f); }

engine::Transform* MissionFreeRide::GetObjetiveTransform() { return nullptr; }
