#pragma once
#include <vector>

#include "core/CarTypes.h"

/// The gift markers of accessories, per car: what a mystery find in the city pointed the player to.
/// The stored list of a car ("R" + two-digit car number) holds entries of the accessory kind (one
/// digit), the item key (at least two digits) and "#". A marker changes no ownership.
///
/// One per process, created on first use. Main thread only.
class GiftManager {
public:
    struct sGift {
        eCar Car = eCar::carGolf;
        eAccesory Accesory = eAccesory::none;
        int Index = 0;
        bool operator==(const sGift&) const = default;
    };

    static GiftManager& Instance();

    /// Loads the car's stored gift list, replacing the entries held for that car: the menu loads a
    /// car each time it shows it, and appending would mark its gifts once more every time.
    /// Pieces that are not a kind digit followed by a key number are skipped.
    void GetGiftsFromPreferences(eCar car);
    void AddAccesory(eCar car, eAccesory kind, int key);
    bool Exist(eCar car, eAccesory kind, int key) const;
    bool isGiftFromCategory(eCar car, eAccesory kind) const;
    bool isGift(eCar car) const;
    /// Removes the first entry matching all three.
    void Delete(eCar car, eAccesory kind, int key);
    /// Removes the entry from the car's stored list (every occurrence) and then from the held list.
    void DeleteGiftInPreferences(eCar car, eAccesory kind, int key);

    const std::vector<sGift>& Gifts() const { return _lista; }
    void Clear() { _lista.clear(); }

private:
    std::vector<sGift> _lista;
};
