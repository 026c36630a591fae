/*
 * Counts laps and finishing order in a circuit race. Once the base class has registered the cars,
 * carPassCheckpoint moves each entry from one checkpoint to the next and decides the result at the
 * finish line. Update looks after the player's car, the clock, a wreck and the opponents'
 * catch-up.
 */
#include "missions/MissionRace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "missions/CheckPointController.h"
#include "vehicle/CarController.h"

void MissionRace::Reflect(engine::TypeBuilder<MissionRace>& type) { ReflectRace(type); }

void MissionRace::Reset() {
    _initated = false;
    _finished = false;
    _lost = false;
    _timer = _maxTimer;
    _index = -1;
    FindCheckpoints();
}

void MissionRace::OnCarAdded(CarRaceInfo& entry) {
    if (entry.isPlayer) _index = 0;
}

void MissionRace::carPassCheckpoint(engine::GameObject* checkpoint, CarController* car) {
    // While a wrecked player waits for the revive decision the opponents race on, so a revived
    // player finds the true standings.
    if (_finished && !CarWrecked()) return;
    CarRaceInfo* entry = EntryOf(car);
    // Only the car's own next checkpoint counts, so one taken out of order adds nothing.
    if (!entry || !checkpoint || !entry->nextCheckpoint || entry->nextCheckpoint->gameObject() != checkpoint) return;
    ++entry->checkpointsCount;

    int k = -1;
    for (int i = 0; i < static_cast<int>(_checkpoints.size()); ++i)
        if (_checkpoints[static_cast<std::size_t>(i)] && _checkpoints[static_cast<std::size_t>(i)]->gameObject() == checkpoint) k = i;
    const int last = static_cast<int>(_checkpoints.size()) - 1;
    if (k < 0) return;

    if (k != last) {
        entry->nextCheckpoint = CheckpointAt(k + 1);
        if (entry->isPlayer) _index = k + 1;
        return;
    }
    // The finish line.
    if (entry->laps < _maxLaps) {
        // A car on lap 1 of 3 is sent round again at its first two crossings, reaching laps 2 and
        // 3; its third crossing goes on to the finish below.
        ++entry->laps;
        entry->nextCheckpoint = CheckpointAt(0);
        if (entry->isPlayer) _index = 0;
        return;
    }
    if (entry->isPlayer) {
        // A run already decided (wrecked and lost) stays as it was.
        if (_finished) return;
        FinishWithPlace(_iaCarsFinish == 0 ? ePrize::gold : _iaCarsFinish == 1 ? ePrize::silver : ePrize::bronze);
        return;
    }
    // The next checkpoint of a car that is home is still the finish, so another crossing gets this
    // far; returning keeps it from calling LoseRace again.
    if (entry->finishRace) return;
    OpponentHome(*entry);
    if (_iaCarsFinish > 2) LoseRace();
}

void MissionRace::Update() {
    if (!_car) {
        TakeCar(true);
        return;
    }
    if (!_initated || _finished) return;
    MeasureTime();
    if (CarWrecked()) {
        Lose();
        return;
    }
    UpdateCatchUp();
}

engine::Vector3 MissionRace::GetObjetivePosition() {
    engine::Transform* objective = GetObjetiveTransform();
    return objective ? objective->position() : engine::Vector3(0.0f);
}

engine::Transform* MissionRace::GetObjetiveTransform() {
    // With 5 checkpoints this asks for index 4, and with none for -1.
    return RouteObjective(static_cast<int>(_checkpoints.size()) - 1);
}
