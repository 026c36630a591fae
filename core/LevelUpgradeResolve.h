#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/UpgradeTree.h"

/// The upgrade tree: per car and kind, the owned levels and the equipped one, kept in the encrypted
/// file "LevelUpgrades.bin" and rewritten whole on every change.
///
/// On the first run the tree is built from the older schemes: one coin-store product per car and kind
/// that granted the top level, the stored mask of switched-on kinds ("CU" + car name) and the store's
/// per-level products. The coin store is reached through ICoinStore.
class LevelUpgradeResolve {
public:
    /// Loads the store at start-up.
    static void InitUpgrades();
    /// Loads the file; false when it was missing, empty or damaged and had to be rebuilt.
    static bool LoadFile();
    /// Writes the file; with `initialize` the tree is first rebuilt from the older schemes.
    static void SaveFile(bool initialize);
    /// The tree built from the legacy products and masks (47 nodes, car 46 first).
    static LevelUpgrades MoveToJson();
    /// Merges the coin store's bought per-level products into the loaded tree.
    static void CheckProductsBought();
    /// The car's legacy mask ("CU" + member name).
    static int getUpgrades(eCar pCar);

    /// A copy of the car's node; an empty node for the car when there is none (not added).
    static UpgradeNode GetNodeUpgrade(eCar car);
    /// The node's first state of the kind, or none.
    static const UpgradeState* GetStateUpgrade(const UpgradeNode& node, eUpgradeIndex upgradeIndex);
    /// Equips a level (owning it when new) and writes the file.
    static void SaveLevelEquipped(eCar car, eUpgradeIndex upIndex, eUpgradeLevel upLevel);
    /// The equipped level; BaseLevel when the car or kind has no entry.
    static eUpgradeLevel GetLevelEquipped(eCar car, eUpgradeIndex upIndex);
    static eUpgradeLevel GetLevelEquipped(const UpgradeNode& node, eUpgradeIndex upIndex);
    /// The highest owned level; BaseLevel when none.
    static eUpgradeLevel GetMaxLevel(eCar car, eUpgradeIndex index);
    /// A deep copy of `clone` whose owned lists start with the equipped level, without repeats of it.
    static UpgradeNode CloneNode(eCar car, const UpgradeNode& clone);
    /// A copy of the car's node with every kind at its best owned level; four base-level kinds for a
    /// car without any. The tree is not changed.
    static UpgradeNode NodeMaxLevelEquipped(eCar car);
    /// Equips a level on the given node only (nothing is stored).
    static void SetUpgrade(UpgradeNode& node, eUpgradeIndex upIndex, eUpgradeLevel upLevel);

    /// The file's path in the data folder.
    static std::filesystem::path Path();
    /// The loaded tree, or none before loading.
    static const LevelUpgrades* Data();
    /// Forgets the loaded tree (a new process, for tests).
    static void Unload();

    /// Compact JSON of a tree, keys in file order.
    static std::string ToJson(const LevelUpgrades& data);
    /// Reads a tree; nothing when the text is not a valid upgrade document.
    static std::optional<LevelUpgrades> FromJson(std::string_view text);
};
