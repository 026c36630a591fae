#pragma once
#include <string>

#include "missions/IEventMissionScore.h"
#include "missions/Mission.h"

/// What the three free-ride event missions (drift, bills, velocity) share: timed, never lost, no
/// revive, and at their end they pay their own silver coins once and keep their stored counters.
class MissionEvent : public Mission, public IEventMissionScore {
public:
    void Reset() override;
    engine::Vector3 GetObjetivePosition() override;
    engine::Transform* GetObjetiveTransform() override;

    /// Reads the stored active flag of this mission (1 is active) into `_isActive`.
    bool getIsActive();
    /// Sets `_isActive` and stores it as 1 or 0.
    void setIsActive(bool active);
    /// `_ammountOfTimesPlayed` = the stored count of runs of this kind (0 when absent).
    void CheckAmmountOfTimesPlayed();

    int Index() const { return index; }
    bool IsActive() const { return _isActive; }
    int AmmountOfTimesPlayed() const { return _ammountOfTimesPlayed; }
    /// The coins the last completed run paid.
    float TotalCoins() const { return totalCoins; }

    /// The stored keys of a kind ("drift", "bill", "velocity").
    static std::string ActiveKey(const char* kind, int number);
    static std::string PlayingKey(const char* kind);
    static std::string RewardKey(const char* kind);

protected:
    /// The kind's key stem: "drift", "bill" or "velocity".
    virtual const char* Kind() const = 0;
    /// The coins the run has earned, from its own count and the run's stunt scores.
    virtual int Coins() const = 0;

    /// Reads the stored flag and count: the run starts. No revive listener is registered.
    void Start() override;
    /// True in a frame the run is going on; the first such frame only takes the car.
    bool Running();
    /// Ends the run once: counts it, pays its coins and stores the counters.
    void EndRun();

    int index = -1;
    bool _isActive = false;
    int _ammountOfTimesPlayed = 0;
    float totalCoins = 0.0f;
};
