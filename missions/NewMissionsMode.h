#pragma once
#include <optional>
#include <vector>

#include "core/MissionTypes.h"

/// The missions of one mode marked new in the menus. The marks live in memory only: one removed on
/// completion comes back with the catalogue at the next launch.
struct NewMissionsMode {
    /// True when mission `n` is marked new.
    bool IsNew(int n) const;
    /// Removes the first mark of mission `n`.
    void RemoveLevelCompleted(int n);

    eMission _missionType = eMission::Freeride;
    /// The marked numbers; none once the marks were cleared (then rebuilt as an empty list).
    std::optional<std::vector<int>> _missionNumber;
};
