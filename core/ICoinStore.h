#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/CarTypes.h"

/// What the player's state needs of the coin store. The garage's store implements it and registers
/// itself with `SetCurrent`, so core/ never depends on garage/; with none registered the state code
/// behaves as when no store is in the scene.
class ICoinStore {
public:
    /// One per-level upgrade product of the store's catalogue.
    struct UpgradeLevelProduct {
        eCar car = eCar::carGolf;
        eUpgradeIndex index = eUpgradeIndex::UpgradeSpeed;
        eUpgradeLevel level = eUpgradeLevel::BaseLevel;
        bool bought = false;
    };

    virtual ~ICoinStore() = default;

    /// True when the player owns the car.
    virtual bool IsCarOwned(eCar car) const = 0;
    /// The car's price in the remote price table, or none.
    virtual std::optional<float> RemoteCarPrice(eCar car) const = 0;
    /// The silver (coin1) balance.
    virtual float SilverBalance() const = 0;
    /// Adds to the silver balance without saving (the purchase that follows saves).
    virtual void AddSilverWithoutSaving(float amount) = 0;
    /// Zeroes every product and currency and saves.
    virtual void Reset() = 0;
    /// True when the stored record of the product `id` holds a stock above 0 (legacy products too).
    virtual bool IsStoredProductBought(const std::string& id) const = 0;
    /// The per-level upgrade products in catalogue order.
    virtual std::vector<UpgradeLevelProduct> UpgradeLevels() const = 0;

    /// The registered store, or none.
    static ICoinStore* Current();
    /// Registers (or, with none, unregisters) the store.
    static void SetCurrent(ICoinStore* store);
};
