/*
 * Looks up and removes mission numbers in an optional list; without a list nothing is new, and
 * removing an unmarked number changes nothing.
 */
#include "missions/NewMissionsMode.h"

#include <algorithm>

bool NewMissionsMode::IsNew(int n) const {
    return _missionNumber && std::find(_missionNumber->begin(), _missionNumber->end(), n) != _missionNumber->end();
}

void NewMissionsMode::RemoveLevelCompleted(int n) {
    if (!_missionNumber) return;
    auto found = std::find(_missionNumber->begin(), _missionNumber->end(), n);
    if (found != _missionNumber->end()) _missionNumber->erase(found);
}
