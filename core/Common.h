#pragma once
#include <optional>
#include <vector>

#include "core/CarTypes.h"

/// Named constants shared across the game (stored-setting keys, quest ids, multipliers, defaults of
/// remote values), plus the car order of the menus, which the template registry fills at start.
class Common {
public:
    // Speeds.
    static constexpr float cVeloToVeloKHM = 5.5f;  // default car speed -> displayed km/h factor
    static constexpr int cVelocityRadar = 200;     // displayed speed above which a radar counts

    // Leaderboard scores of the timed modes.
    static constexpr int MissionVelocityTimeMultiplier = 150;  // per second of the velocity mode
    static constexpr int MissionBillsCoinsMultiplier = 100;    // per bill of the bills mode

    // Built-in values of the rotation settings that remote configuration may override.
    static constexpr int HoursToMissionsRotation = 6;
    static constexpr int MaxMissionsFreerideActives = 5;
    static constexpr int HoursToGiftsRotation = 6;
    static constexpr int MaxSecretGiftsActives = 3;

    // Cloud save: seconds before an operation gives up.
    static constexpr int cTimeToTimeOut = 15;

    // Quest ids. Two of them are historical texts; they are stored with the player's quests, so they
    // never change.
    static constexpr const char* IDQuest_ramp = "LocoPorLasRampas";
    static constexpr const char* IDQuest_5gear = "IDQuest_5gear";
    static constexpr const char* IDQuest_drift = "IDQuest_drift";
    static constexpr const char* IDQuest_pandemonium = "IDQuest_pandemonium";
    static constexpr const char* IDQuest_furyroad = "IDQuest_furyroad";
    static constexpr const char* IDQuest_highspeed = "ATodaVelocidad";
    static constexpr const char* IDQuest_carmaggedon = "IDQuest_carmaggedon";
    static constexpr const char* IDQuest_longride = "IDQuest_longride";
    static constexpr const char* IDQuest_hanghigh = "IDQuest_hanghigh";

    // Stored-setting keys.
    static constexpr const char* keyCar = "Car";
    static constexpr const char* keyCarPaint = "CP";
    static constexpr const char* keyCarSpoiler = "CS";
    static constexpr const char* keyCarExhaust = "CE";
    static constexpr const char* keyCarWheel = "CW";
    static constexpr const char* keyCarUpgrade = "CU";
    static constexpr const char* keyControls = "Controls";
    static constexpr const char* keyControlSide = "ControlSide";
    static constexpr const char* keyAutomatic = "Automatic";
    static constexpr const char* keyLastGiftDate = "LastGiftDate";
    static constexpr const char* keyLastMissionFreerideDate = "LastMissionFreerideDate";
    static constexpr const char* keyLastGGPSSave = "LastGPSSave";
    static constexpr const char* keyGPSPlayedTime = "GPSPlayedTime";
    static constexpr const char* keyFilenameCloud = "FilenameSaved";
    static constexpr const char* freeRideTimeToRate = "FreeRideTimeToRate";
    static constexpr const char* volumeKey = "volume_level";

    // Keys of the three free-ride modes (reward, in progress, mode).
    static constexpr const char* velocityMissionRewardKey = "velocityMissionRewardKey";
    static constexpr const char* billMissionRewardKey = "billMissionRewardKey";
    static constexpr const char* driftMissionRewardKey = "driftMissionRewardKey";
    static constexpr const char* velocityMissionPlayingKey = "velocityMissionPlayingKey";
    static constexpr const char* billMissionPlayingKey = "billMissionPlayingKey";
    static constexpr const char* driftMissionPlayingKey = "driftMissionPlayingKey";
    static constexpr const char* velocityMissionKey = "velocityMissionKey";
    static constexpr const char* billMissionKey = "billMissionKey";
    static constexpr const char* driftMissionKey = "driftMissionKey";

    // Per-car gift lists: prefix and separator.
    static constexpr const char* ConstantGiftR = "R";
    static constexpr char ConstantGiftNumeral = '#';

    /// The order in which the menus present the cars. Absent until the template registry first runs
    /// (it publishes the order it was given); main thread only.
    static std::optional<std::vector<eCar>> CarOrder;

    /// One upgrade: its kind and level.
    struct UpgradeInfo {
        UpgradeInfo(eUpgradeIndex index, eUpgradeLevel level) : _uIndex(index), _uLevel(level) {}
        eUpgradeIndex _uIndex;
        eUpgradeLevel _uLevel;
    };
};
