/*
 * Carries a timed event from start to payout on three kinds of stored values: an active flag per
 * mission number, and a run count and coin sum shared by the whole kind. Start reads the flag and
 * the count, Running tells the derived class whether to act in a frame, and EndRun pays the coins
 * and writes the counters back.
 */
#include "missions/MissionEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/MyStore.h"

// Kind "drift" with number 3 gives "driftMissionKey3"; a change of format would cut players off
// from values already stored.
std::string MissionEvent::ActiveKey(const char* kind, int number) {
    return std::string(kind) + "MissionKey" + std::to_string(number);
}
std::string MissionEvent::PlayingKey(const char* kind) { return std::string(kind) + "MissionPlayingKey"; }
std::string MissionEvent::RewardKey(const char* kind) { return std::string(kind) + "MissionRewardKey"; }

void MissionEvent::Reset() {
    _initated = false;
    _finished = false;
    _lost = false;
    index = -1;
    _timer = _maxTimer;
}

void MissionEvent::Start() {
    getIsActive();
    CheckAmmountOfTimesPlayed();
}

bool MissionEvent::getIsActive() {
    _isActive = engine::PlayerPrefs::GetInt(ActiveKey(Kind(), _missionNumber), 0) == 1;
    return _isActive;
}

void MissionEvent::setIsActive(bool active) {
    _isActive = active;
    engine::PlayerPrefs::SetInt(ActiveKey(Kind(), _missionNumber), active ? 1 : 0);
}

void MissionEvent::CheckAmmountOfTimesPlayed() {
    _ammountOfTimesPlayed = engine::PlayerPrefs::GetInt(PlayingKey(Kind()), 0);
}

engine::Vector3 MissionEvent::GetObjetivePosition() {
    engine::Transform* objective = GetObjetiveTransform();
    return objective ? objective->position() : engine::Vector3(0.0f);
}

engine::Transform* MissionEvent::GetObjetiveTransform() {
    // The spawn point is an objective only until the run starts; afterwards GetObjetivePosition
    // falls back to the origin.
    if (_initated) return nullptr;
    if (!_playerSpawnPoint) FindPlayerSpawnPoint();
    return _playerSpawnPoint.Get();
}

bool MissionEvent::Running() {
    if (!_initated || _finished) return false;
    if (!_car) {
        TakeCar(false);
        return false;
    }
    return true;
}

void MissionEvent::EndRun() {
    // Without this guard a second call would count and pay the same run again.
    if (_finished) return;
    _finished = true;
    if (_timer < 0.0f) _timer = 0.0f;
    ++_ammountOfTimesPlayed;
    const int sum = Coins();
    totalCoins = static_cast<float>(sum);
    if (MyStore* store = MyStore::Instance())
        store->GiveCoins(totalCoins, eCurrency::coin1);
    else
        engine::Log::Warning("MissionEvent: no coin store in the scene; the run's coins are not credited");
    const std::string reward = RewardKey(Kind());
    // The sum grows even when no store took the coins: 200 stored and a run of 50 leave 250.
    engine::PlayerPrefs::SetFloat(reward, engine::PlayerPrefs::GetFloat(reward, 0.0f) + totalCoins);
    engine::PlayerPrefs::SetInt(PlayingKey(Kind()), _ammountOfTimesPlayed);
    setIsActive(false);
}
