#pragma once
#include <memory>
#include <vector>

#include "core/MissionTypes.h"
#include "missions/MissionTemplate.h"

/// One mode of the mission catalogue: its mission count (numbered 0 to count - 1), the coin reward
/// shown for each number, and the templates loaded so far.
struct MissionTypeList {
    MissionTypeList() = default;
    MissionTypeList(eMission type, int count) : _type(type), _cantMissions(count) {}

    /// The first loaded template with that mission number, or null.
    std::shared_ptr<const MissionTemplate> GetMission(int id) const;
    /// The reward shown for mission `number`; 0 when the list has none for it.
    int Reward(int number) const;

    eMission _type = eMission::Freeride;
    int _cantMissions = 0;
    std::vector<std::shared_ptr<const MissionTemplate>> _missionlist;
    std::vector<int> _missionReward;
};
