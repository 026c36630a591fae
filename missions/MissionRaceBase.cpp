/*
 * Keeps the car entries and live standings for the race types. addCarsList registers each car in
 * _carsList and, if present, in the standings. OnCarPassCheckpoint then turns a car object into
 * its controller for the derived carPassCheckpoint, which can find the entry with EntryOf and
 * settle results through OpponentHome, FinishWithPlace or LoseRace.
 */
#include "missions/MissionRaceBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "missions/CarRace.h"
#include "missions/CarsPositionWayPoints.h"
#include "missions/CheckPointController.h"
#include "vehicle/CarController.h"

void MissionRaceBase::addCarsList(const std::vector<CarController*>& opponents, CarController* playerCar) {
    activeAllCheckpoints();
    if (!_positionWayPoints) _positionWayPoints = gameObject()->GetComponentInChildren<CarsPositionWayPoints>(true);
    CarsPositionWayPoints* standings = _positionWayPoints.Get();
    CheckPointController* first = CheckpointAt(0);
    if (playerCar) {
        CarRaceInfo player;
        player.car = playerCar;
        player.isPlayer = true;
        player.nextCheckpoint = first;
        _carsList.push_back(player);
        // The hook gets the stored entry, not the local copy, so its changes last. It must not
        // keep the reference, because a later push_back may move the entries.
        OnCarAdded(_carsList.back());
        if (standings) standings->addCar(playerCar, true);
    }
    for (CarController* opponent : opponents) {
        if (!opponent) continue;
        CarRaceInfo entry;
        entry.car = opponent;
        entry.carRace = opponent->GetComponent<CarRace>();
        entry.nextCheckpoint = first;
        _carsList.push_back(entry);
        OnCarAdded(_carsList.back());
        if (standings) standings->addCar(opponent, false);
    }
}

CarsPositionWayPoints* MissionRaceBase::PositionWayPoints() const { return _positionWayPoints.Get(); }

void MissionRaceBase::activeAllCheckpoints() {
    for (const engine::Ref<CheckPointController>& checkpoint : _checkpoints)
        if (checkpoint) checkpoint->SetActive(true);
}

void MissionRaceBase::resetCars() {
    std::vector<CarRaceInfo> fresh = _carsList;
    for (CarRaceInfo& entry : fresh) {
        entry.laps = 0;
        entry.nextCheckpoint = CheckpointAt(0);
    }
    _carsList = std::move(fresh);
}

int MissionRaceBase::getPlayerLapsCompleted() const {
    for (const CarRaceInfo& entry : _carsList)
        if (entry.isPlayer) return entry.laps;
    return 0;
}

// Although const, this writes the mutable _playerPosition that UpdateCatchUp reads. Without
// standings the previous value stays, which is 1 at first.
int MissionRaceBase::getPlayerPosition() const {
    // Kept from the finish on, so the result shows the standing the race ended with.
    if (!_finished)
        if (const CarsPositionWayPoints* standings = _positionWayPoints.Get()) _playerPosition = standings->getPlayerPosition();
    return _playerPosition;
}

void MissionRaceBase::OnCarPassCheckpoint(engine::GameObject* checkpoint, engine::GameObject* car) {
    if (!car) return;
    carPassCheckpoint(checkpoint, car->GetComponent<CarController>());
}

CarRaceInfo* MissionRaceBase::EntryOf(const CarController* car) {
    if (!car) return nullptr;
    // Cars are matched by Id, not by pointer, and entries whose car is gone are skipped.
    for (CarRaceInfo& entry : _carsList)
        if (entry.car && entry.car->Id() == car->Id()) return &entry;
    return nullptr;
}

void MissionRaceBase::UpdateCatchUp() {
    const CarsPositionWayPoints* standings = _positionWayPoints.Get();
    if (!standings) return;
    for (CarRaceInfo& entry : _carsList) {
        if (entry.isPlayer || !entry.car) continue;
        // The player's place is the one getPlayerPosition last cached. With the player second, an
        // opponent in fourth gets 1.35 and one in first gets 1.
        if (CarRace* driver = entry.carRace.Get())
            driver->SetRubberBandingValue(CatchUpFactor(standings->getCarPosition(entry.car->Id()), _playerPosition));
    }
}

void MissionRaceBase::MeasureTime() {
    if (_timer <= 0.0f) return;
    _timer -= engine::Time::deltaTime();
    // With 0.01 left and a frame of 0.02 the timer ends at 0, not -0.01; reaching 0 does not end
    // the race here.
    if (_timer < 0.0f) _timer = 0.0f;
}

void MissionRaceBase::OpponentHome(CarRaceInfo& entry) {
    if (entry.finishRace) return;
    ++_iaCarsFinish;
    entry.finishRace = true;
    if (CarRace* driver = entry.carRace.Get()) driver->SetFinished();
}

void MissionRaceBase::FinishWithPlace(ePrize medal) {
    // The timer keeps its value from the moment of the crossing, whereas LoseRace sets it to 0.
    _finished = true;
    _prize = medal;
}

void MissionRaceBase::LoseRace() {
    Lose();
    _timer = 0.0f;
}
