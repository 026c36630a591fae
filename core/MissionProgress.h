#pragma once
#include <deque>

#include "core/MissionTypes.h"

// The records of the mission progress file "MissionsData.bin". The JSON keys are the field names,
// in this order. Lists are deques so that a record handed out by MissionsData::GetStateMission stays
// valid while later missions are appended.

/// One mission's progress.
struct MissionState {
    int Number = 0;
    eMissionState State = eMissionState::bloqued;
    ePrize Prize = ePrize::unranked;
    float BestTime = 0.0f;

    bool operator==(const MissionState&) const = default;
};

/// One mode's missions.
struct MissionNode {
    eMission MissionType = eMission::Freeride;
    std::deque<MissionState> States;

    bool operator==(const MissionNode&) const = default;
};

/// The root of the file: one node per mode.
struct DataMissions {
    std::deque<MissionNode> nodes;

    bool operator==(const DataMissions&) const = default;
};

/// One entry of the mission catalogue as the progress store needs it: a mode and its mission count.
/// The catalogue (missions/) hands these to MissionsData::InitMissionsDataStorage.
struct MissionCatalogueEntry {
    eMission _type = eMission::Freeride;
    int _cantMissions = 0;
};
