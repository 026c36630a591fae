#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CarTypes.h"

/// One garage item the player has looked at: the item key (0 for upgrade kits) and the kit's flag
/// (0, no kit, for every other kind).
struct AccesoryItem {
    int key = 0;
    eUpgradeIndex _upgradeIndex = static_cast<eUpgradeIndex>(0);

    AccesoryItem() = default;
    AccesoryItem(int pKey, eUpgradeIndex kit) : key(pKey), _upgradeIndex(kit) {}
    bool operator==(const AccesoryItem&) const = default;
};

/// The items of one kind the player has looked at, for one car.
struct AccesoryFeedbackData {
    eAccesory _accesoryType = eAccesory::none;
    std::vector<AccesoryItem> _accesoryItems;

    AccesoryFeedbackData() = default;
    explicit AccesoryFeedbackData(eAccesory kind) : _accesoryType(kind) {}
    bool operator==(const AccesoryFeedbackData&) const = default;
};

/// The items of one car the player has looked at, by kind.
struct CarFeedbackData {
    eCar _carType = eCar::carGolf;
    std::vector<AccesoryFeedbackData> data;

    CarFeedbackData() = default;
    explicit CarFeedbackData(eCar car) : _carType(car) {}
    bool operator==(const CarFeedbackData&) const = default;
};

/// The garage items already seen, per car: the document of "FeedbackAccesories.bin". Its JSON uses
/// the member names as keys and the enumerations' numbers, e.g.
/// {"data":[{"_carType":5,"data":[{"_accesoryType":0,"_accesoryItems":[{"key":3,"_upgradeIndex":0}]}]}]}.
struct FeedbackData {
    std::vector<CarFeedbackData> data;

    bool operator==(const FeedbackData&) const = default;

    /// Compact JSON, keys in the order above.
    std::string ToJson() const;
    /// Reads a document; nothing when the text is not JSON of this shape (wrong types, car or kind
    /// numbers outside their enumerations). Unknown keys are ignored, missing lists read as empty.
    static std::optional<FeedbackData> FromJson(std::string_view text);
};
