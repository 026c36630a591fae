#pragma once
#include <vector>

#include "core/CarTypes.h"
#include "garage/StorePrice.h"
#include "vehicle/RecordCodec.h"

/// One upgrade kit of a car: how much it raises the car's values at full level, and its price.
struct CarUpgrade {
    eUpgradeIndex _upgradeIndex = eUpgradeIndex::UpgradeSpeed;
    int _maxSpeed = 10;       ///< final drive ratio falls by 0.5 % per unit at full level
    int _acceleration = 10;   ///< percent of power and torque added at full level
    int _strength = 10;       ///< percent of crash strength added at full level
    int _grip = 10;           ///< percent of grip added at full level; also widens the stance
    eUpgradeLevel _level = eUpgradeLevel::BaseLevel;  ///< as authored; the arithmetic ignores it
    std::vector<StorePrice> _storePrices;             ///< the first entry is the kit's base price

    template <class V>
    static void Members(V&& visit) {
        visit("_upgradeIndex", &CarUpgrade::_upgradeIndex);
        visit("_maxSpeed", &CarUpgrade::_maxSpeed);
        visit("_acceleration", &CarUpgrade::_acceleration);
        visit("_strength", &CarUpgrade::_strength);
        visit("_grip", &CarUpgrade::_grip);
        visit("_level", &CarUpgrade::_level);
        visit("_storePrices", &CarUpgrade::_storePrices);
    }
};

template <>
struct engine::FieldCodec<CarUpgrade> : RecordCodec<CarUpgrade> {};
