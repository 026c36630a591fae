#include "core/StuntScoring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/GameMessenger.h"
#include "core/IStuntCar.h"

namespace {
// Below this speed (m/s) a slide is no drift and the combo decays.
constexpr float kDriftMinSpeed = 10.0f;
// Sideways slip beyond which the rear is drifting.
constexpr float kDriftMinSlip = 1.0f;
// A jump must last longer than this to score.
constexpr float kMinHangTime = 0.5f;
// Body speed (m/s) above which time off the ground counts as a jump.
constexpr float kHangTimeMinSpeed = 10.0f;
// Overtakes score only above this displayed speed, and by speed over it.
constexpr float kOvertakeMinKmh = 60.0f;
// Stunts score nothing for this long after a new contact.
constexpr float kCollisionHoldSeconds = 2.0f;
constexpr float kDistanceStep = 10.0f;
constexpr float kOver180Step = 1.0f;

bool RaisesEvents(const IStuntCar* car) { return car && !car->IsOpponent(); }
}  // namespace

int StuntScoring::Points(double amount) {
    if (std::isnan(amount)) return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(amount, low, high)));
}

void StuntScoring::ResetRun() {
    const float driftScoreMultiplier = _driftScoreMultiplier;
    const int doubleCoins = _doubleCoinsMultiplier;
    const float driftBase = _driftBaseScore, maxInterval = _driftMaxInterval;
    const int hangScore = _hangTimeScore, overtakeBase = _overtakeBaseScore;
    *this = StuntScoring{};
    // What the scene sets and the doublings (reset by the end of the run) survive a set-up.
    _driftScoreMultiplier = driftScoreMultiplier;
    _doubleCoinsMultiplier = doubleCoins;
    _driftBaseScore = driftBase;
    _driftMaxInterval = maxInterval;
    _hangTimeScore = hangScore;
    _overtakeBaseScore = overtakeBase;
}

int StuntScoring::CheckDistance(IStuntCar* car) {
    if (!car) return 0;
    _lastDistance += car->TakeDistance();
    if (_lastDistance <= kDistanceStep) return 0;
    const int metres = Points(_lastDistance);
    GameMessenger::Broadcast(GameMessageType::distance, metres);
    _lastDistance = 0.0f;
    return metres;
}

void StuntScoring::CheckOver180(IStuntCar* car) {
    if (!car) return;
    _lastOver180 += car->TakeOver180Time();
    if (_lastOver180 <= kOver180Step) return;
    GameMessenger::Broadcast(GameMessageType::over180, Points(_lastOver180));
    _lastOver180 = 0.0f;
}

void StuntScoring::DropDrift() {
    _lastDrift = 0.0f;
    _driftMultiplier = 0;
    _driftDirection = 0;
}

void StuntScoring::CheckDrift(IStuntCar* car, bool finished, float deltaTime) {
    if (_cancelledScoreTimer != 0.0f || !car) {
        DropDrift();
        return;
    }
    if (!finished) {
        const float slip = car->LateralSlip();
        const float velo = car->Velo();
        if (std::abs(slip) > kDriftMinSlip && velo > kDriftMinSpeed) {
            // Each swing to the other side raises the combo; the first drifting frame sets it to 1.
            const int side = slip >= 0.0f ? 1 : -1;
            if (side != _driftDirection) {
                ++_driftMultiplier;
                _driftDirection = side;
            }
            _driftIntervalTimer = 0.0f;
            _lastDrift += _missionScoreMultiplier * _driftScoreMultiplier *
                          (std::abs(slip) * velo * static_cast<float>(_driftMultiplier));
            if (RaisesEvents(car)) GameMessenger::Broadcast(GameMessageType::UpdateDrift, Points(_lastDrift));
        } else {
            _driftIntervalTimer += deltaTime;
        }
        // Slow driving lowers the combo by one a second, never below 1 this way.
        if (velo < kDriftMinSpeed) {
            _decDriftMultiplierTimer = std::max(0.0f, _decDriftMultiplierTimer - deltaTime);
            if (_decDriftMultiplierTimer == 0.0f && _driftMultiplier >= 2) {
                --_driftMultiplier;
                _decDriftMultiplierTimer = 1.0f;
            }
        } else {
            _decDriftMultiplierTimer = 1.0f;
        }
    }
    if (_lastDrift > 0.0f && (_driftIntervalTimer > _driftMaxInterval || finished)) {
        _driftTotalAmount += _lastDrift;
        _BestDrift = std::max(_BestDrift, _lastDrift);
        DropDrift();
        _driftIntervalTimer = 0.0f;
    }
}

void StuntScoring::CheckHangTime(IStuntCar* car, float deltaTime) {
    if (_cancelledScoreTimer == 0.0f && car) {
        if (car->InAir() && car->BodySpeed() > kHangTimeMinSpeed) {
            _lastHangTime += deltaTime;
            if (RaisesEvents(car))
                GameMessenger::Broadcast(GameMessageType::UpdateHangTime,
                                         Points(static_cast<double>(_lastHangTime) * _hangTimeScore));
            return;  // the jump goes on
        }
        if (_lastHangTime > kMinHangTime) _hangTimeAmount += _lastHangTime * _missionScoreMultiplier;
    }
    _lastHangTime = 0.0f;
}

void StuntScoring::AddOvertake(IStuntCar* car) {
    if (!car) return;
    const float kmh = car->VeloKmh();
    if (kmh <= kOvertakeMinKmh) return;
    // A later overtake in the same frame replaces the pending one.
    _clearLastOvertake = false;
    _lastOvertakeScore = kmh / kOvertakeMinKmh * static_cast<float>(_overtakeBaseScore);
}

void StuntScoring::CheckOvertakes(IStuntCar* car) {
    if (_cancelledScoreTimer == 0.0f && !_clearLastOvertake) {
        _overtakeAmountScore += _lastOvertakeScore * _missionScoreMultiplier;
        // The feed shows the total rounded, halves to the even neighbour (the default rounding mode).
        if (RaisesEvents(car))
            GameMessenger::Broadcast(GameMessageType::UpdateOverTake,
                                     Points(std::nearbyint(static_cast<double>(_overtakeAmountScore))));
    }
    if (_clearLastOvertake)
        _lastOvertakeScore = 0.0f;
    else
        _clearLastOvertake = true;
}

std::optional<float> StuntScoring::CheckCollision(IStuntCar* car, float deltaTime) {
    if (car && car->InCollision()) {
        if (_carCollided) return std::nullopt;  // the same contact goes on
        _carCollided = true;
        const float factor = car->LastCollisionFactor();
        _collidedFactor += factor;
        _cancelledScoreTimer = kCollisionHoldSeconds;
        return factor;
    }
    _carCollided = false;
    _cancelledScoreTimer = std::max(0.0f, _cancelledScoreTimer - deltaTime);
    return std::nullopt;
}

int StuntScoring::getDriftScore() const {
    return Points(static_cast<double>(_driftTotalAmount) * _driftBaseScore);
}

int StuntScoring::getMissionDriftTotalScore() const {
    return Points(static_cast<double>(_driftTotalAmount) * _driftBaseScore * 2.0);
}

int StuntScoring::getHangTimeScore() const {
    return Points(static_cast<double>(_hangTimeAmount) * _hangTimeScore);
}

int StuntScoring::getOvertakesScore() const { return Points(_overtakeAmountScore); }

int StuntScoring::getStuntScore() const {
    return Points(static_cast<double>(getDriftScore()) + getOvertakesScore() + getHangTimeScore());
}

int StuntScoring::getPenalizationScore(bool inMission) const {
    if (!inMission) return 0;
    return -Points(static_cast<double>(_collidedFactor) * getStuntScore());
}

int StuntScoring::getBonusScore(bool inMission) const {
    return std::max(0, Points(static_cast<double>(getStuntScore()) + getPenalizationScore(inMission)));
}

int StuntScoring::getTotalScore(int missionScore, bool inMission) const {
    const int doublings = std::clamp(_doubleCoinsMultiplier, 0, 2);
    return Points((static_cast<double>(missionScore) + getBonusScore(inMission)) * static_cast<double>(1 << doublings));
}
