#pragma once
#include <vector>

#include "core/CarTypes.h"

// The records of the upgrade file "LevelUpgrades.bin". The JSON keys are the field names, in this
// order. Records read from the file hold exactly its values; the constructors' first entries are
// only for records made in code.

/// One upgrade kind of one car: the level in use and the levels owned, in the order they were added.
struct UpgradeState {
    eUpgradeIndex index = eUpgradeIndex::UpgradeSpeed;
    eUpgradeLevel equipped = eUpgradeLevel::BaseLevel;
    std::vector<eUpgradeLevel> level;

    UpgradeState() = default;
    /// A kind at a level: equipped and owned.
    UpgradeState(eUpgradeIndex kind, eUpgradeLevel lvl) : index(kind), equipped(lvl), level{lvl} {}
    bool operator==(const UpgradeState&) const = default;
};

/// One car's upgrade kinds (at most one state per kind).
struct UpgradeNode {
    eCar car = eCar::carGolf;
    std::vector<UpgradeState> upgrades;

    UpgradeNode() = default;
    explicit UpgradeNode(eCar c) : car(c) {}
    bool operator==(const UpgradeNode&) const = default;
};

/// The root of the file: one node per car.
struct LevelUpgrades {
    std::vector<UpgradeNode> nodes;

    bool operator==(const LevelUpgrades&) const = default;
};
