#pragma once
#include <optional>
#include <vector>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "missions/IRevive.h"
#include "missions/eDifficult.h"

class CheckPointController;

/// The base of every mission: the component on the root of a mission template.
///
/// It holds the template's settings (score, time limit, medal times, traffic) and the run's state
/// (timer, started, finished, lost, medal), finds its checkpoints and the player's spawn point among
/// its direct children, and listens to the revive offer. The run controller starts it (Initated),
/// watches Finished each frame and reads Lost, Prize, Timer and MaxTimer at the end.
class Mission : public engine::Component, public IRevive {
public:
    static void Reflect(engine::TypeBuilder<Mission>& type);

    // The revive offer. No mission type changes these.
    void OnCheckRevive(bool revive, float secondsToSkip, float secondsLeft) override;
    /// After a lost run on time, grants the revive's seconds; a wreck is repaired; the run starts over.
    void OnRevive() override;
    void OnSkipRevive() override {}
    void OnMissionFinished() override {}

    /// Puts the run back to its start: not started, timer full. The base does nothing.
    virtual void Reset() {}
    /// Where the player should head: before the start the spawn point. The base gives the origin.
    virtual engine::Vector3 GetObjetivePosition();
    /// The same as a transform; null when there is nothing to head for.
    virtual engine::Transform* GetObjetiveTransform();
    /// A car passed one of this mission's checkpoints (races count them per car; others ignore it).
    /// `checkpoint` is null for a drag race's finish line.
    virtual void OnCarPassCheckpoint(engine::GameObject* checkpoint, engine::GameObject* car);

    /// Collects the direct children with a checkpoint, in child order, each switched off and not passed.
    void FindCheckpoints();
    /// The direct child tagged "SpawnPoint" (the last one when there are several), switched on.
    void FindPlayerSpawnPoint();

    engine::Transform* PlayerSpawnPoint() const;
    int Score() const { return _score; }
    const std::vector<engine::Ref<CheckPointController>>& Checkpoints() const { return _checkpoints; }
    void SetCheckpoints(std::vector<engine::Ref<CheckPointController>> list) { _checkpoints = std::move(list); }
    int MissionNumber() const { return _missionNumber; }
    bool HaveIACars() const { return _haveIACars; }
    bool HaveLamppost() const { return _haveLamppost; }
    eDifficult TrafficDifficult() const { return _trafficDifficult; }
    bool InitWithVelocity() const { return _initWithVelocity; }
    void SetInitWithVelocity(bool value) { _initWithVelocity = value; }
    ePrize Prize() const { return _prize; }
    void SetPrize(ePrize value) { _prize = value; }
    float Timer() const { return _timer; }
    bool Lost() const { return _lost; }
    bool Finished() const { return _finished; }
    bool Initated() const { return _initated; }
    void SetInitated(bool value) { _initated = value; }
    bool Parking() const { return _parking; }
    float MaxTimer() const { return _maxTimer; }
    float GoldTime() const { return _goldTime; }
    float PlateTime() const { return _plateTime; }
    bool PauseMission() const { return _pauseMission; }
    void SetPauseMission(bool value) { _pauseMission = value; }
    /// The player's car as the mission took it; null before the first running frame.
    engine::GameObject* Car() const { return _car.Get(); }

protected:
    /// Registers with the revive offer once the mission object first runs.
    void Start() override;
    void OnDestroy() override;

    /// Completes the run with the medal its elapsed time earns. A run already lost stays lost.
    void CompleteWithMedal();
    /// Ends the run lost.
    void Lose();
    /// Takes the player's car (and, with `withDamage`, its damage record) once it exists; true when
    /// the car was taken in this call.
    bool TakeCar(bool withDamage);
    /// True when the taken damage record says the car is wrecked.
    bool CarWrecked() const;
    /// Runs the timer down by the frame; true when the time is up (the run is then lost).
    bool RunTimer();
    /// Switches on the checkpoint at `index`; false when there is none (the route is done).
    bool ActivateCheckpoint(int index);
    /// The checkpoint at `index`, or null.
    CheckPointController* CheckpointAt(int index) const;
    /// The objective while running: the checkpoint at `index`; the spawn point before the start.
    engine::Transform* RouteObjective(int index);

    bool _pauseMission = false;
    engine::Ref<engine::Transform> _playerSpawnPoint;
    float _secondsRevive = 0.0f;
    int _missionNumber = 0;
    int _score = 0;
    float _maxTimer = 50.0f;
    float _goldTime = 50.0f;
    float _plateTime = 50.0f;
    std::vector<engine::Ref<CheckPointController>> _checkpoints;
    bool _haveIACars = true;
    bool _haveLamppost = true;
    eDifficult _trafficDifficult = eDifficult::easy;
    float _timer = 0.0f;
    bool _initated = false;
    bool _finished = false;
    bool _lost = false;
    engine::Ref<engine::GameObject> _car;
    bool _carCollision = false;  // the car has a damage record, read through the run controller
    bool _initWithVelocity = false;
    ePrize _prize = ePrize::unranked;
    bool _parking = false;
};
