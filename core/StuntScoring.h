#pragma once
#include <optional>

class IStuntCar;

/// The stunt score of one run: drifts, time in the air, overtakes of traffic, distance and time
/// above 180 km/h, and the share of the bonus that damage takes.
///
/// The run controller owns one, resets it at every run set-up and calls the checks once a frame in
/// the order distance, over-180, drift, hang time, overtakes, collision. Each check raises its event
/// on the game bus (UpdateDrift, UpdateHangTime, UpdateOverTake, distance, over180) for the bonus
/// feed, the HUD and the quests. Every float amount becomes points by truncation toward zero.
/// A null car is "no player car".
class StuntScoring {
public:
    /// Back to the start of a run: every amount and timer 0, the run multiplier 1. The cached
    /// mission score and the coin doublings are not the scoring's to reset.
    void ResetRun();

    /// Adds the car's metres; every time more than 10 have gathered, raises `distance` with their
    /// whole part and returns it (for the stored distance total), else returns 0.
    int CheckDistance(IStuntCar* car);
    /// Adds the car's seconds above 180 km/h; past 1 s raises `over180` with the whole seconds.
    void CheckOver180(IStuntCar* car);
    /// The drift combo and amount. `finished` ends a drift in progress (it is added to the total).
    void CheckDrift(IStuntCar* car, bool finished, float deltaTime);
    /// Time in the air; a landed jump longer than 0.5 s is added.
    void CheckHangTime(IStuntCar* car, float deltaTime);
    /// Adds the overtake taken in the previous frame, unless a contact is being penalised.
    void CheckOvertakes(IStuntCar* car);
    /// Counts each new contact's crash factor and holds every stunt for 2 s after it. Returns the
    /// factor on the first frame of a contact (the camera shakes by it), else none.
    std::optional<float> CheckCollision(IStuntCar* car, float deltaTime);
    /// A traffic car left the car's detector: above 60 km/h it is worth speed / 60 x the base.
    void AddOvertake(IStuntCar* car);

    // Points.
    int getDriftScore() const;
    /// The drift mode's reward: twice the drift points.
    int getMissionDriftTotalScore() const;
    int getHangTimeScore() const;
    int getOvertakesScore() const;
    /// Drift + overtakes + hang time.
    int getStuntScore() const;
    /// Zero or negative: damage takes its share of the stunt points in a mission, none in free ride.
    int getPenalizationScore(bool inMission) const;
    /// Stunt points after the penalty, never below 0.
    int getBonusScore(bool inMission) const;
    /// (mission score + bonus) x 2^doublings, with the doublings clamped to 0..2.
    int getTotalScore(int missionScore, bool inMission) const;

    // Settings of the run.
    float MissionScoreMultiplier() const { return _missionScoreMultiplier; }
    void SetMissionScoreMultiplier(float value) { _missionScoreMultiplier = value; }
    float DriftScoreMultiplier() const { return _driftScoreMultiplier; }
    void SetDriftScoreMultiplier(float value) { _driftScoreMultiplier = value; }

    // State, as the bonus feed and the result screens read it.
    int DriftMultiplier() const { return _driftMultiplier; }
    int DriftDirection() const { return _driftDirection; }
    float CancelledScoreTimer() const { return _cancelledScoreTimer; }
    float DriftBaseScore() const { return _driftBaseScore; }
    float LastDrift() const { return _lastDrift; }
    float DriftTotalAmount() const { return _driftTotalAmount; }
    float BestDrift() const { return _BestDrift; }
    float LastHangTime() const { return _lastHangTime; }
    float HangTimeAmount() const { return _hangTimeAmount; }
    void SetHangTimeAmount(float amount) { _hangTimeAmount = amount; }
    int HangTimeScore() const { return _hangTimeScore; }
    float OvertakeAmountScore() const { return _overtakeAmountScore; }
    float LastOvertakeScore() const { return _lastOvertakeScore; }
    float CollidedFactor() const { return _collidedFactor; }
    /// A revive after a wreck forgives the run's damage.
    void SetCollidedFactor(float factor) { _collidedFactor = factor; }
    int DoubleCoinsMultiplier() const { return _doubleCoinsMultiplier; }
    void SetDoubleCoinsMultiplier(int times) { _doubleCoinsMultiplier = times; }

    /// Whole points of a float amount: truncated toward zero, held inside the int range.
    static int Points(double amount);

private:
    void DropDrift();

    float _missionScoreMultiplier = 1.0f;
    float _driftScoreMultiplier = 0.05f;
    float _driftBaseScore = 1.0f;
    float _driftMaxInterval = 2.0f;
    float _driftIntervalTimer = 0.0f;
    int _driftMultiplier = 0;
    int _driftDirection = 0;
    float _decDriftMultiplierTimer = 0.0f;
    float _lastDrift = 0.0f;
    float _driftTotalAmount = 0.0f;
    float _BestDrift = 0.0f;
    float _lastHangTime = 0.0f;
    float _hangTimeAmount = 0.0f;
    int _hangTimeScore = 100;
    int _overtakeBaseScore = 100;
    float _lastOvertakeScore = 0.0f;
    float _overtakeAmountScore = 0.0f;
    bool _clearLastOvertake = false;
    float _lastDistance = 0.0f;
    float _lastOver180 = 0.0f;
    bool _carCollided = false;
    float _collidedFactor = 0.0f;
    float _cancelledScoreTimer = 0.0f;
    int _doubleCoinsMultiplier = 0;
};
