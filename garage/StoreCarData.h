#pragma once
#include <vector>

#include "core/CarTypes.h"
#include "garage/StorePrice.h"

/// What the coin store reads of one car template: the car type, the keys and prices of its
/// customisation items and its upgrade kits, in template order. The car templates fill it from
/// their customisation catalogue and upgrade kits, so the store does not depend on how a car is built.
struct StoreCarData {
    struct Item {
        int key = 0;
        std::vector<StorePrice> prices;
    };
    struct Kit {
        eUpgradeIndex index = eUpgradeIndex::UpgradeSpeed;
        std::vector<StorePrice> prices;
    };

    eCar carType = eCar::carGolf;
    std::vector<Item> paints;
    std::vector<Item> spoilers;
    /// The detailed-wheel variants when the car uses them, else its wheel textures.
    std::vector<Item> wheels;
    std::vector<Item> exhausts;
    std::vector<Kit> upgradeKits;

    /// The items of one kind; empty for upgradeKit and none.
    const std::vector<Item>& ItemsOf(eAccesory kind) const;
};
