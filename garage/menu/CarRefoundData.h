#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/CarTypes.h"
#include "garage/StorePrice.h"
#include "vehicle/RecordCodec.h"

class CarAccesories;
class MyStore;

/// The compensation record of one car: the car itself when it was withdrawn from the game
/// (`_carRefound`), and its withdrawn paints, spoilers, exhausts and wheels with the price each one
/// returns. The game's data lists these records on `UserRefound`.
///
/// The searches read the player's stored products of these ids (a withdrawn item may be gone from
/// the catalogue) and add up what the player owns. Counting changes nothing; taking back also
/// makes each owned item unowned and resets the car's saved item of that kind when it was one of
/// them.
class CarRefoundData {
public:
    /// One withdrawn item: its key in the car's catalogue and the price it returns.
    struct AccesoryData {
        int _id = 0;
        StorePrice storePrice;

        template <class V>
        static void Members(V&& visit) {
            visit("_id", &AccesoryData::_id);
            visit("storePrice", &AccesoryData::storePrice);
        }
    };
    /// "silver", "gold" and "accesories" (the number of items).
    using Total = std::map<std::string, int>;
    /// Whether a search only counts or also takes the items back.
    enum class Mode { Count, TakeBack };

    eCar carType = eCar::carGolf;
    bool _carRefound = false;
    std::vector<AccesoryData> _spoilerData, _exhaustData, _wheelData, _paintData;

    template <class V>
    static void Members(V&& visit) {
        visit("carType", &CarRefoundData::carType);
        visit("_carRefound", &CarRefoundData::_carRefound);
        visit("_spoilerData", &CarRefoundData::_spoilerData);
        visit("_exhaustData", &CarRefoundData::_exhaustData);
        visit("_wheelData", &CarRefoundData::_wheelData);
        visit("_paintData", &CarRefoundData::_paintData);
    }

    /// A total of zeros.
    static Total EmptyTotal();
    /// The owned items of one kind (`code` "SP", "EX", "WH" or "PA") of `list`.
    Total SearchAccesoriesBought(MyStore& store, const char* code, const std::vector<AccesoryData>& list, Mode mode) const;
    Total SearchSpoilersForRefound(MyStore& store, Mode mode) const;
    Total SearchExhaustsForRefound(MyStore& store, Mode mode) const;
    Total SearchWheelsForRefound(MyStore& store, Mode mode) const;
    Total SearchPaintsForRefound(MyStore& store, Mode mode) const;
    /// The four kinds added up, in the order exhausts, paints, spoilers, wheels.
    Total SearchAccesoriesBought(MyStore& store, Mode mode) const;
    /// A withdrawn car: nothing when it is not owned; else its listed accessories plus its price
    /// entry (cut to whole coins). The car itself stays owned.
    Total SearchCarRefound(MyStore& store, Mode mode) const;
    /// What this record returns: the car's total when the car is withdrawn, else its accessories'.
    Total Refound(MyStore& store, Mode mode) const;

    /// The authoring step: one entry per item of `target` except the first of each list, with the
    /// item's position as `_id` and its first price.
    void SetValuesViaEditor(const CarAccesories& target);
};

template <>
struct engine::FieldCodec<CarRefoundData::AccesoryData> : RecordCodec<CarRefoundData::AccesoryData> {};
template <>
struct engine::FieldCodec<CarRefoundData> : RecordCodec<CarRefoundData> {};
