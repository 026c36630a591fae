#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/DateTime.h"
#include "core/MissionTypes.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "missions/MissionTemplate.h"
#include "missions/MissionTypeList.h"
#include "missions/NewMissionsMode.h"
#include "missions/eDifficult.h"

class DeviceClock;
class Mission;

/// The mission chosen for the current run; numbers count from 0 within the mode.
struct sMissionInfo {
    eMission MissionType = eMission::Freeride;
    int Number = 0;
};

/// The mission catalogue of every mode and the record of the mission chosen for the current run.
///
/// One catalogue lives for the whole process (start-up holds it and hands it to the run controller).
/// It loads mission templates by mode and number on first use and keeps them, creates and removes
/// the running mission object, opens the next mission after a win, keeps the marks of new missions,
/// draws the rotating set of free-ride event missions and picks the mode of a random mission.
/// Its contents are data: "missions/MissionScriptable.json" under assets/.
class MissionScriptable {
public:
    /// What the random mode needs of the selected car.
    struct SelectedCar {
        bool isTruck = false;
        bool classAS = false;  // car class A or S
    };

    MissionScriptable();
    ~MissionScriptable();

    /// The catalogue document at `path` under assets/; none (with the reason) when missing or bad.
    static std::unique_ptr<MissionScriptable> Load(std::string_view path = "missions/MissionScriptable.json",
                                                   std::string* error = nullptr);
    /// Reads a catalogue document; none (with the reason) when it is not one.
    static std::unique_ptr<MissionScriptable> FromJson(const nlohmann::json& document, std::string* error = nullptr);

    /// The name a mode's templates carry ("Park", "Checkpoint", ...); empty for free ride and random.
    static std::string_view ModeName(eMission mode);
    /// The asset path of a template: the mode's path prefix, its name, the number in decimal.
    std::string TemplatePath(eMission type, int number) const;

    /// Opens the progress store for this catalogue and resets the per-process run values; at start-up
    /// and after a cloud restore.
    void LoadStates();
    /// Replaces the running mission by the selected one (free ride has none).
    void CreateMission();
    /// Builds `mission` in the scene as the running mission: reset, spawn point found, traffic applied.
    /// Returns the new mission, or null when there is nothing to build.
    Mission* instantiateMission(const MissionTemplate* mission);
    /// Hides the running mission (and destroys it with `destroy`) and forgets it.
    void DeActivateCurrentMission(bool destroy);
    /// The template of mission `number` of mode `type`, loaded once and kept; null when the mode is not
    /// in the catalogue, the number is out of its range or the template is missing (not kept, so a
    /// later call tries again).
    std::shared_ptr<const MissionTemplate> LoadBundleMission(eMission type, int number);
    /// The first catalogue entry of the mode, or null.
    MissionTypeList* GetMissionsFromType(eMission type);
    const MissionTypeList* GetMissionsFromType(eMission type) const;
    /// Missions of the mode; 0 when the mode is not in the catalogue.
    int GetMaxMissionNumber(eMission type) const;
    /// Where mission `number` of `type` starts; the origin when there is no such template.
    engine::Vector3 GetMissionStartPosition(eMission type, int number);
    /// Where the mode's first available mission starts.
    engine::Vector3 GetMissionStartPosition(eMission type);
    /// Records the selected mission's win: completed, and the next mission of the mode opened.
    void UnblockNextMission();
    /// Opens mission `m` of mode `t` when it is blocked and is the first or follows a completed one.
    void setState(eMission t, const MissionTemplate& m);
    /// The current draw of free-ride event missions (drift first, then bills, then velocity); a new
    /// draw once the rotation time has passed.
    const std::vector<std::shared_ptr<const MissionTemplate>>& getMissionsFreerideActives();
    /// Gives every mode a list of new-mission marks; `force` first clears every mark.
    void LoadlevelsHighlight(bool force);
    /// Modes with at least one mission marked new.
    int CountModesToHighlight() const;
    /// The marks of mode `mode`; null when the catalogue has no entry at its index.
    NewMissionsMode* NewMissions(eMission mode);
    /// The mode of a random mission for the selected car.
    eMission GenerateRandomMissionType();
    bool checkTruckSelected() const;
    bool checkClassAS() const;
    /// True for free ride and its event missions (drift, bills, velocity).
    bool GetIsFreeride() const;
    /// Stores whether this run has traffic and tells the city.
    void setHaveIaCars(bool haveIaCars);
    bool getHaveIaCars() const { return _haveIaCars; }
    eDifficult getIaCarsDifficult() const { return _iacarDifficult; }
    void setIaCarsDifficult(eDifficult value) { _iacarDifficult = value; }
    bool getIsRandomMission() const { return _isRandomMission; }
    void setIsRandomMission(bool value) { _isRandomMission = value; }
    /// Forgets every loaded template.
    void ClearMissions();

    std::vector<MissionTypeList>& MissionsSerializedList() { return _missionList; }
    std::vector<NewMissionsMode>& NewMissionsModes() { return newMissionsModes; }
    /// The running mission object, or null.
    Mission* MissionInstance() const;
    int HoursToMissionsRotation() const { return _HoursToMissionsRotation; }
    int MaxMissionsFreerideActives() const { return _maxMissionsFreerideActives; }
    /// Sets the size of a free-ride draw from the remote value, clamped to 0..64.
    void SetMaxMissionsFreerideActives(std::int64_t remote);

    sMissionInfo MissionInfo;
    eMission LastType = eMission::Freeride;
    int RestartedTimes = 0;
    bool AccesFromFreeride = false;
    bool MissionPlayerDataSaved = false;
    /// Start-up's switches of the random mode: Extreme (for class A and S cars) and Race.
    bool ModoExtreme = false;
    bool ModoRace = true;
    /// Start-up's switch that keeps free ride out of the 3D menu until a mission has been won.
    bool NoFreeride = false;

    /// Where the catalogue reads the selected car; none means an ordinary class C car.
    static void SetSelectedCarSource(std::function<SelectedCar()> source);
    /// Where "HoursToMissionRotation" is read (the ads service's integer properties); none gives the
    /// default.
    static void SetIntPropertySource(std::function<int(const std::string& key, int byDefault)> source);
    /// The clock the rotation is measured on; null restores the device clock.
    static void SetDeviceClock(const DeviceClock* clock);

private:
    std::vector<MissionTypeList> _missionList;
    std::map<eMission, std::string> _paths;
    std::vector<NewMissionsMode> newMissionsModes;
    engine::Ref<Mission> _missionInstance;
    std::vector<std::shared_ptr<const MissionTemplate>> _missionsFreerideActives;
    int _HoursToMissionsRotation = 1;
    int _maxMissionsFreerideActives = 2;
    DateTime _lastDateMissionsRotation = DateTimeMinValue();
    bool _haveIaCars = true;
    eDifficult _iacarDifficult = eDifficult::easy;
    bool _isRandomMission = false;
};
