/*
 * Provides the steps the mission types build their runs from: collecting checkpoints and the spawn
 * point, taking the car, running the clock and closing the run as won or lost. Checkpoints must be
 * collected before one can be activated, since an index refers to the list FindCheckpoints fills.
 * _timer counts down from _maxTimer, and both medals and revives rely on the difference between
 * the two being the time driven.
 */
#include "missions/Mission.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "missions/CheckPointController.h"
#include "missions/IMissionGame.h"

void Mission::Reflect(engine::TypeBuilder<Mission>& type) {
    type.Field("_missionNumber", &Mission::_missionNumber);
    type.Field("_score", &Mission::_score);
    type.Field("_maxTimer", &Mission::_maxTimer);
    type.Field("_goldTime", &Mission::_goldTime);
    type.Field("_plateTime", &Mission::_plateTime);
    type.Field("_haveIACars", &Mission::_haveIACars);
    type.Field("_haveLamppost", &Mission::_haveLamppost);
    type.Field("_trafficDifficult", &Mission::_trafficDifficult);
    type.Field("_initWithVelocity", &Mission::_initWithVelocity);
}

// Only remembers the seconds; OnRevive spends them.
void Mission::OnCheckRevive(bool, float, float secondsLeft) { _secondsRevive = secondsLeft; }

void Mission::OnRevive() {
    // Only a run that ran out of time gets time back; a wreck with time left keeps its clock.
    if (_timer <= 0.0f) {
        _timer = _secondsRevive;
        // The limit grows by the same seconds as the clock, which keeps the elapsed time _maxTimer
        // - _timer: with a limit of 50 and 20 s granted, 70 - 20 still gives 50.
        _maxTimer += _secondsRevive;
    }
    if (_carCollision) {
        if (IMissionGame* game = IMissionGame::Instance()) {
            std::optional<float> factor = game->CarCollidedFactor();
            // A factor of exactly 1 is what CarWrecked reads as a wreck, so it goes back to 0;
            // otherwise the revived run would be lost again at the next check.
            if (factor && *factor == 1.0f) game->SetCarCollidedFactor(0.0f);
        }
    }
    _initated = false;
    _finished = false;
    _lost = false;
}

engine::Vector3 Mission::GetObjetivePosition() { return engine::Vector3(0.0f); }

engine::Transform* Mission::GetObjetiveTransform() { return nullptr; }

void Mission::OnCarPassCheckpoint(engine::GameObject*, engine::GameObject*) {}

void Mission::FindCheckpoints() {
    // Emptied first so that a repeated call does not list each checkpoint twice.
    _checkpoints.clear();
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (auto* checkpoint = child->GetComponent<CheckPointController>()) {
            checkpoint->SetActive(false);
            checkpoint->SetPassed(false);
            _checkpoints.emplace_back(checkpoint);
        }
    }
}

void Mission::FindPlayerSpawnPoint() {
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (!child->gameObject()->CompareTag("SpawnPoint")) continue;
        child->gameObject()->SetActive(true);
        _playerSpawnPoint = child;
    }
}

engine::Transform* Mission::PlayerSpawnPoint() const { return _playerSpawnPoint.Get(); }

void Mission::Start() {
    if (IMissionGame* game = IMissionGame::Instance()) game->AddReviveListener(*this);
}

void Mission::OnDestroy() {
    if (IMissionGame* game = IMissionGame::Instance()) game->RemoveReviveListener(*this);
}

void Mission::CompleteWithMedal() {
    // The medal times are exclusive: with 60 s allowed, 25 s left and a gold time of 35, the
    // elapsed 35 misses gold and earns silver if the plate time is higher.
    const float elapsed = _maxTimer - _timer;
    _finished = true;
    if (elapsed < _goldTime)
        _prize = ePrize::gold;
    else if (elapsed < _plateTime)
        _prize = ePrize::silver;
    else
        _prize = ePrize::bronze;
}

void Mission::Lose() {
    _finished = true;
    _lost = true;
}

bool Mission::TakeCar(bool withDamage) {
    // Later calls also return false, so a caller has to test _car itself to tell a car already
    // taken from one that does not exist yet.
    if (_car) return false;
    IMissionGame* game = IMissionGame::Instance();
    engine::GameObject* car = game ? game->CarGameObject() : nullptr;
    if (!car) return false;
    _car = car;
    _carCollision = withDamage && game->CarCollidedFactor().has_value();
    return true;
}

bool Mission::CarWrecked() const {
    if (!_carCollision) return false;
    IMissionGame* game = IMissionGame::Instance();
    std::optional<float> factor = game ? game->CarCollidedFactor() : std::nullopt;
    return factor && *factor == 1.0f;
}

bool Mission::RunTimer() {
    _timer -= engine::Time::deltaTime();
    // Exactly 0 left is still in time; below that the clock is pinned to 0, so a timed-out run's
    // elapsed time equals the full limit.
    if (_timer >= 0.0f) return false;
    _timer = 0.0f;
    Lose();
    return true;
}

bool Mission::ActivateCheckpoint(int index) {
    CheckPointController* checkpoint = CheckpointAt(index);
    if (!checkpoint) return false;
    checkpoint->SetActive(true);
    return true;
}

CheckPointController* Mission::CheckpointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_checkpoints.size())) return nullptr;
    return _checkpoints[static_cast<std::size_t>(index)].Get();
}

engine::Transform* Mission::RouteObjective(int index) {
    if (_finished) return nullptr;
    if (!_initated) {
        if (!_playerSpawnPoint) FindPlayerSpawnPoint();
        return _playerSpawnPoint.Get();
    }
    CheckPointController* checkpoint = CheckpointAt(index);
    return checkpoint ? checkpoint->transform() : nullptr;
}
