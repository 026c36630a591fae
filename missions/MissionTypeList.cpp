/*
 * Finds templates by scanning for the number each one carries, whereas rewards are indexed
 * directly by position, with out-of-range numbers giving 0.
 */
#include "missions/MissionTypeList.h"

std::shared_ptr<const MissionTemplate> MissionTypeList::GetMission(int id) const {
    for (const auto& mission : _missionlist)
        if (mission->MissionNumber() == id) return mission;
    return nullptr;
}

int MissionTypeList::Reward(int number) const {
    if (number < 0 || number >= static_cast<int>(_missionReward.size())) return 0;
    return _missionReward[static_cast<std::size_t>(number)];
}
