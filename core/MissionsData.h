#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MissionProgress.h"

/// The mission progress store: per mode, each mission's state, best medal and best time, kept in the
/// encrypted file "MissionsData.bin" and rewritten whole after every change.
///
/// Older versions kept the same values in stored settings ("M" mode "N" number "S"/"P"/"T"); those
/// keys seed a new file, and a file without the drag-race mode gains it on load.
class MissionsData {
public:
    /// Opens the store for the catalogue `list`: loads the file, or builds it when missing.
    static void InitMissionsDataStorage(std::vector<MissionCatalogueEntry> list);
    /// Writes the file; with `newone` the record is first rebuilt from the catalogue and legacy keys.
    static void SaveFile(bool newone);
    /// Loads the file; false when it does not exist. An empty or damaged file is rebuilt.
    static bool LoadFile();
    /// A record built from the catalogue and the legacy keys.
    static DataMissions MoveToJson();

    /// Records a result: the state as given, the better medal, the time when above 0; saves at once.
    static void UpdateMission(eMission missionType, int missionNumber, eMissionState State, ePrize Prize,
                              float BestTime);
    /// A copy of the first stored node of the mode; an empty node of that mode when there is none.
    static MissionNode GetNodeMission(eMission MissionType);
    /// The stored record of a mission, appended (unsaved) when missing; none when the mode has no node.
    /// The record stays valid until the store is reloaded.
    static MissionState* GetStateMission(eMission MissionType, int missionNumber);
    /// True when every stored mission is completed (true for an empty store).
    static bool IsAllMissionsComplete();
    /// Number of the first available mission of the mode in stored order; 0 when none.
    static int GetMissionAvailable(eMission type);
    /// Missions of the mode in the catalogue; 0 when the catalogue lacks it.
    static int GetMissionsAmmount(eMission mode);
    /// Completed missions in the mode's node; 0 without a node.
    static int GetQuantityMissionsComplete(eMission mode);
    /// Completed share (0..1) of the mode's stored missions; 0 without a node or missions.
    static float GetCompletionPercentage(eMission mode);

    /// Legacy stored values (0 when absent).
    static int getMissionState(eMission pMission, int pNumber);
    static int getMissionPrize(eMission pMission, int pNumber);
    static float GetMissionTime(eMission pMission, int pNumber);
    /// Legacy keys: "M1N0S", "M1N0P", "M1N0T".
    static std::string generateStateKey(eMission pMission, int pNumber);
    static std::string generatePrizeKey(eMission pMission, int pNumber);
    static std::string generateTimeKey(eMission pMission, int pNumber);

    /// The file's path in the data folder.
    static std::filesystem::path Path();
    /// The loaded record, or none before InitMissionsDataStorage.
    static const DataMissions* Data();
    /// Forgets the loaded record and catalogue (a new process, for tests).
    static void Unload();

    /// Compact JSON of a record, keys in file order.
    static std::string ToJson(const DataMissions& data);
    /// Reads a record; nothing when the text is not a valid progress document.
    static std::optional<DataMissions> FromJson(std::string_view text);
};
