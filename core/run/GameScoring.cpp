// The stunt scoring of a run, as the run controller drives it (the rules live in StuntScoring).
#include "core/run/Game.h"

#include "core/run/PlayerStuntCar.h"
#include "engine/core/Time.h"
#include "missions/Mission.h"
#include "missions/MissionBaseReward.h"
#include "missions/MissionScriptable.h"
#include "rewards/Scores.h"
#include "vehicle/CarCameras.h"

namespace {
bool IsFreeRideEvent(eMission type) { return type == eMission::Drift || type == eMission::Bills || type == eMission::Velocity; }
}  // namespace

// Builds a new view by value on every call. It holds just two raw pointers, either of which may be
// null, so callers keep it on the stack for one check and never store it.
PlayerStuntCar Game::StuntCar() const { return PlayerStuntCar(GetCarController(), GetCarCollision()); }

// With no mission manager the run counts as free ride, so callers need no null check.
eMission Game::SelectedType() const {
    return _missionManager ? _missionManager->MissionInfo.MissionType : eMission::Freeride;
}

void Game::CheckDistanceAndSpeed() {
    PlayerStuntCar car = StuntCar();
    // The check runs every time, but a result of zero or less is not reported.
    if (const int metres = _scoring.CheckDistance(&car); metres > 0) Scores().reportDistance(metres);
    _scoring.CheckOver180(&car);
}

void Game::CheckStunts() {
    PlayerStuntCar car = StuntCar();
    const float dt = engine::Time::deltaTime();
    _scoring.CheckDrift(&car, _finished, dt);
    _scoring.CheckHangTime(&car, dt);
    _scoring.CheckOvertakes(&car);
    // The free-ride event modes take no damage share, so their contacts are not counted.
    if (IsFreeRideEvent(SelectedType())) return;
    if (const std::optional<float> factor = _scoring.CheckCollision(&car, dt))
        if (CarCameras* rig = _mainCamera.Get()) rig->ShakeCamera(*factor, *factor, *factor);
}

void Game::AddOvertake() {
    PlayerStuntCar car = StuntCar();
    // The address of a local is never null, so the missing controller is turned into a null
    // pointer here.
    _scoring.AddOvertake(GetCarController() ? &car : nullptr);
}

int Game::getPenalizationScore() const { return _scoring.getPenalizationScore(RunningMission() != nullptr); }

int Game::getBonusScore() const { return _scoring.getBonusScore(RunningMission() != nullptr); }

// A `_score` of 0 doubles as "not worked out yet": the first call after the mission finishes
// stores the base score and later calls return it unchanged. A base that comes out as 0 is simply
// worked out again.
int Game::getMissionScore() {
    Mission* mission = RunningMission();
    if (mission && mission->Finished() && _score == 0 && _missionManager)
        _score = MissionBaseReward().CalcBaseScore(_missionManager->MissionInfo.Number, mission->Prize(), _unrankedMission,
                                                   _tutorialMission);
    return _score;
}

int Game::getTotalScore() { return _scoring.getTotalScore(getMissionScore(), RunningMission() != nullptr); }
