/*
 * Runs a checkpoint route against the clock. Reset finds the checkpoints and activates the first;
 * Update takes the car, waits for the start, runs the timer and moves the route on once the
 * current checkpoint has been passed.
 */
#include "missions/MissionExtreme.h"

#include "engine/core/TypeRegistry.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "missions/CheckPointController.h"
#include "missions/IMissionGame.h"

void MissionExtreme::Reflect(engine::TypeBuilder<MissionExtreme>& type) { type.Inherit<Mission>(); }

void MissionExtreme::Reset() {
    _initated = false;
    _finished = false;
    _lost = false;
    index = -1;
    _timer = _maxTimer;
    FindCheckpoints();
    setNextCheckpoint();
}

void MissionExtreme::setNextCheckpoint() {
    ++index;
    // A false result is taken as the end of the route, which is the one way this class wins a run.
    if (!ActivateCheckpoint(index)) CompleteWithMedal();
}

void MissionExtreme::Update() {
    // No damage record: in this mode only the clock can lose the run.
    if (!_car) {
        TakeCar(false);
        return;
    }
    if (!_initated && _initWithVelocity) {
        IMissionGame* game = IMissionGame::Instance();
        // The magnitude is compared, so reversing at -2 starts the run just as driving at 2 does.
        if (game && std::fabs(game->CarVelocity()) > 1.0f) _initated = true;
    }
    if (!_initated || _finished) return;
    RunTimer();
    if (CheckPointController* current = CheckpointAt(index); current && current->Passed()) {
        current->SetActive(false);
        setNextCheckpoint();
    }
}

engine::Vector3 MissionExtreme::GetObjetivePosition() {
    engine::Transform* objective = GetObjetiveTransform();
    return objective ? objective->position() : engine::Vector3(0.0f);
}

engine::Transform* MissionExtreme::GetObjetiveTransform() { return RouteObjective(index); }
