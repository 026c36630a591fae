/*
 * Leads the car along the checkpoints with one switched on at a time; actualCheckpoint links
 * Reset, Update and the objective, so they all refer to the same one.
 */
#include "missions/MissionCheckPoint.h"

#include "engine/core/TypeRegistry.h"

#include "engine/core/Transform.h"
#include "missions/CheckPointController.h"

void MissionCheckPoint::Reflect(engine::TypeBuilder<MissionCheckPoint>& type) { type.Inherit<Mission>(); }

void MissionCheckPoint::Reset() {
    _initated = false;
    _finished = false;
    _lost = false;
    actualCheckpoint = -1;
    _timer = _maxTimer;
    FindCheckpoints();
    // Steps from -1 to 0, so the first checkpoint is switched on before the start; an empty list
    // completes the run here.
    setNextCheckpoint();
}

void MissionCheckPoint::setNextCheckpoint() {
    ++actualCheckpoint;
    if (!ActivateCheckpoint(actualCheckpoint)) CompleteWithMedal();
}

void MissionCheckPoint::Update() {
    // The car is taken even before the start, so the count-down can already watch it.
    if (!_car) {
        TakeCar(true);
        return;
    }
    if (!_initated || _finished) return;
    RunTimer();
    if (CheckPointController* current = CheckpointAt(actualCheckpoint); current && current->Passed()) {
        current->SetActive(false);
        setNextCheckpoint();
    }
    // Checked last, so a wreck in the frame that passes the final checkpoint still marks the run
    // lost.
    if (CarWrecked()) Lose();
}

engine::Vector3 MissionCheckPoint::GetObjetivePosition() {
    engine::Transform* objective = GetObjetiveTransform();
    return objective ? objective->position() : engine::Vector3(0.0f);
}

engine::Transform* MissionCheckPoint::GetObjetiveTransform() { return RouteObjective(actualCheckpoint); }
