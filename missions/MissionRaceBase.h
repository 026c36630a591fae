#pragma once
#include <string>
#include <vector>

#include "missions/CarRaceInfo.h"
#include "missions/IRaceMission.h"
#include "missions/IReviveProgress.h"
#include "missions/Mission.h"
#include "missions/RaceCarTypeCodec.h"

class CarsPositionWayPoints;

/// What the circuit race and the drag race share: one entry per car with the player's first, the
/// opponents to spawn, the opponents home, the live standings and each opponent's catch-up factor.
class MissionRaceBase : public Mission, public IRaceMission, public IRaceProgress {
public:
    /// The fields both race types take from a template, for their own Reflect.
    template <class T>
    static void ReflectRace(engine::TypeBuilder<T>& type) {
        type.template Inherit<Mission>();
        type.template Field<int>("_maxLaps", &MissionRaceBase::_maxLaps)
            .template Field<std::vector<RaceCarType>>("_raceCarList", &MissionRaceBase::_raceCarList);
    }
    /// The catch-up factor of an opponent behind the player; one level or ahead gets 1.
    static constexpr float kCatchUpBehind = 1.35f;
    /// The catch-up factor for an opponent standing `opponent` when the player stands `player`.
    static float CatchUpFactor(int opponent, int player) { return opponent - player <= 0 ? 1.0f : kCatchUpBehind; }

    const std::vector<RaceCarType>& RaceCarList() const override { return _raceCarList; }
    /// Registers the player's car and each opponent, all on lap 1 heading for checkpoint 0.
    void addCarsList(const std::vector<CarController*>& opponents, CarController* playerCar) override;

    /// The player's laps (1 during the first lap); 0 before the cars are registered.
    int getPlayerLapsCompleted() const;
    /// The player's standing, refreshed from the standings while the race runs.
    int getPlayerPosition() const override;
    /// Entries, the player's included.
    int getTotalCarsCount() const { return static_cast<int>(_carsList.size()); }
    int getTotalLaps() const { return _maxLaps; }
    /// More than two opponents are home.
    bool IACarsFinishRace() const override { return _iaCarsFinish > 2; }
    int PlayerLaps() const override { return getPlayerLapsCompleted(); }
    int MaxLaps() const override { return _maxLaps; }
    /// Switches every checkpoint of the mission on: every car passes them all.
    void activeAllCheckpoints();
    /// Starts every entry again on lap 0, heading for the first checkpoint.
    void resetCars();

    const std::vector<CarRaceInfo>& CarsList() const { return _carsList; }
    void SetCarsList(std::vector<CarRaceInfo> list) { _carsList = std::move(list); }
    int IaCarsFinish() const { return _iaCarsFinish; }
    CarsPositionWayPoints* PositionWayPoints() const;

    void OnCarPassCheckpoint(engine::GameObject* checkpoint, engine::GameObject* car) override;
    /// Counts a car's pass of `checkpoint` (null in a drag race).
    virtual void carPassCheckpoint(engine::GameObject* checkpoint, CarController* car) = 0;

protected:
    /// A car was registered (the player's first); the mission types add their own start.
    virtual void OnCarAdded(CarRaceInfo&) {}
    /// Sets each opponent's catch-up factor from the live standings.
    void UpdateCatchUp();
    /// Runs the measuring timer down to 0 (a race has no time limit of its own).
    void MeasureTime();
    /// The entry of the car with `car`'s text id; null when the car has none.
    CarRaceInfo* EntryOf(const CarController* car);
    /// Counts an opponent home, once: it stops counting for the race and its driver stops the car.
    void OpponentHome(CarRaceInfo& entry);
    /// Ends the run as the player's crossing earns: the medal by the opponents home before.
    void FinishWithPlace(ePrize medal);
    /// Ends the run lost; the race's time taken no longer counts.
    void LoseRace();

    mutable int _playerPosition = 1;
    std::vector<CarRaceInfo> _carsList;
    int _iaCarsFinish = 0;
    engine::Ref<CarsPositionWayPoints> _positionWayPoints;
    int _maxLaps = 1;
    std::vector<RaceCarType> _raceCarList;
};
