/*
 * Walks the player through the checkpoints one at a time: Reset switches on the first, and Update
 * switches off a passed one and calls Advance, which completes the run when there is no next one.
 */
#include "missions/MissionArrive.h"

#include "engine/core/TypeRegistry.h"

#include "engine/core/Transform.h"
#include "missions/CheckPointController.h"

void MissionArrive::Reflect(engine::TypeBuilder<MissionArrive>& type) { type.Inherit<Mission>(); }

void MissionArrive::Reset() {
    _initated = false;
    _finished = false;
    _lost = false;
    index = -1;
    _timer = _maxTimer;
    FindCheckpoints();
    // Needs the full timer and the fresh list from the lines above: with no checkpoint to
    // activate, this call already completes the run.
    Advance();
}

void MissionArrive::Advance() {
    ++index;
    if (!ActivateCheckpoint(index)) CompleteWithMedal();
}

void MissionArrive::Update() {
    if (!_initated || _finished) return;
    if (TakeCar(true)) return;
    if (!_car) return;
    RunTimer();
    if (CheckPointController* current = CheckpointAt(index); current && current->Passed()) {
        current->SetActive(false);
        Advance();
    }
    if (CarWrecked()) Lose();
}

engine::Vector3 MissionArrive::GetObjetivePosition() {
    engine::Transform* objective = GetObjetiveTransform();
    return objective ? objective->position() : engine::Vector3(0.0f);
}

engine::Transform* MissionArrive::GetObjetiveTransform() { return RouteObjective(index); }
