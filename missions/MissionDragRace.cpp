/*
 * Settles the race by crossing order rather than by the clock. Cars are held on their axis as they
 * are added, and a crossing reported to carPassCheckpoint then either ends the run or records an
 * opponent. Update takes the player's car and, once the run has started, keeps the time
 * measurement and the catch-up going.
 */
#include "missions/MissionDragRace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "missions/CarRace.h"
#include "vehicle/CarController.h"

void MissionDragRace::Reflect(engine::TypeBuilder<MissionDragRace>& type) {
    ReflectRace(type);
    type.Field("freezeX", &MissionDragRace::freezeX)
        .Field("freezeY", &MissionDragRace::freezeY)
        .Field("freezeZ", &MissionDragRace::freezeZ)
        .Field("_stopFactor", &MissionDragRace::_stopFactor)
        .Field("_stopOpponent", &MissionDragRace::_stopOpponent)
        .Field("_iaPositionList", &MissionDragRace::_iaPositionList);
}

void MissionDragRace::Reset() {
    _initated = false;
    _finished = false;
    _lost = false;
    _timer = _maxTimer;
    // The finish is listed but left switched off by this call; the objective needs only its
    // transform.
    FindCheckpoints();
}

void MissionDragRace::FreezePosition(CarController& car) const {
    engine::Rigidbody* body = car.CarRigidbody();
    if (!body) body = car.GetComponent<engine::Rigidbody>();
    if (!body) return;
    if (freezeX) body->SetConstraints(engine::RigidbodyConstraints::FreezePositionX);
    if (freezeY) body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY);
    if (freezeZ) body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ);
}

void MissionDragRace::OnCarAdded(CarRaceInfo& entry) {
    if (CarController* car = entry.car.Get()) FreezePosition(*car);
    // The player's car is held on its axis too, but the driver settings below are for opponents
    // alone.
    if (entry.isPlayer) return;
    if (CarRace* driver = entry.carRace.Get()) {
        if (!_stopOpponent) driver->SetHelp();
        driver->SetStopFactor(_stopFactor);
    }
}

void MissionDragRace::carPassCheckpoint(engine::GameObject*, CarController* car) {
    if (_finished) return;
    CarRaceInfo* entry = EntryOf(car);
    if (!entry) return;
    if (entry->isPlayer) {
        // Only a win counts in a drag race: any opponent over the line first loses it.
        if (_iaCarsFinish == 0)
            FinishWithPlace(ePrize::gold);
        else
            LoseRace();
        return;
    }
    // An opponent already home is ignored, so crossing the line again cannot count it twice
    // towards the three.
    if (entry->finishRace) return;
    OpponentHome(*entry);
    if (_iaCarsFinish >= 3) LoseRace();
}

void MissionDragRace::Update() {
    if (!_car) {
        // Taken without the damage record, so CarWrecked stays false and a revive leaves the
        // damage factor alone.
        TakeCar(false);
        return;
    }
    if (!_initated || _finished) return;
    MeasureTime();
    UpdateCatchUp();
}

engine::Vector3 MissionDragRace::GetObjetivePosition() {
    engine::Transform* objective = GetObjetiveTransform();
    return objective ? objective->position() : engine::Vector3(0.0f);
}

engine::Transform* MissionDragRace::GetObjetiveTransform() { return RouteObjective(0); }
