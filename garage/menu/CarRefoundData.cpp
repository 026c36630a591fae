/*
 * Adds up what one car's withdrawn items return and, with TakeBack, removes them from the player.
 * Refound picks the car or the accessory route, and both lead to the search per kind, which
 * rebuilds product ids, reads their stored state and sums the listed prices. Ownership comes from
 * the stored products; the saved car configuration is touched only where it names an item taken
 * back.
 */
#include "garage/menu/CarRefoundData.h"

#include <memory>

#include "core/Configuration.h"
#include "garage/MyStore.h"
#include "garage/ProductAccesory.h"
#include "garage/ProductCar.h"
#include "garage/StoragePrefs.h"
#include "vehicle/CarAccesories.h"

namespace {

// The car's saved item of `kind`, and how to set it.
int SavedKey(eCar car, eAccesory kind) {
    const CarConfigurations& saved = Configuration::Instance().Car;
    switch (kind) {
        case eAccesory::spoiler: return saved.getSpoiler(car);
        case eAccesory::exhaust: return saved.getExhaust(car);
        case eAccesory::wheel: return saved.getWheel(car);
        case eAccesory::paint: return saved.getPaint(car);
        // Other kinds have no saved item; -1 matches no key from FillFrom, whose keys start at 1.
        default: return -1;
    }
}

void SetSavedKey(eCar car, eAccesory kind, int key) {
    CarConfigurations& saved = Configuration::Instance().Car;
    switch (kind) {
        case eAccesory::spoiler: saved.setSpoiler(car, key); break;
        case eAccesory::exhaust: saved.setExhaust(car, key); break;
        case eAccesory::wheel: saved.setWheel(car, key); break;
        case eAccesory::paint: saved.setPaint(car, key); break;
        default: break;
    }
}

eAccesory KindOf(const std::string& code) {
    if (code == "SP") return eAccesory::spoiler;
    if (code == "EX") return eAccesory::exhaust;
    if (code == "WH") return eAccesory::wheel;
    if (code == "PA") return eAccesory::paint;
    return eAccesory::none;
}

// The product's stored state read into `product`; nothing stored reads as not owned.
void ReadStored(const MyStore& store, KvLib::Store::Product& product) {
    // Without storage the product keeps the state it was built with.
    if (const KvLib::Store::StoragePrefs* storage = store.StoragePrefs())
        product.Deserialize(storage->GetProduct(product.id(), product.Serialize()));
}

void Add(CarRefoundData::Total& total, const StorePrice& price) {
    // Every currency other than coin1 counts as gold: a coin1 price of 500 raises "silver" by 500.
    total[price.Currency() == eCurrency::coin1 ? "silver" : "gold"] += price.Price();
}

template <class List>
void FillFrom(std::vector<CarRefoundData::AccesoryData>& out, const List& items) {
    out.clear();
    // Position 0 is left out; it is the key a car falls back to when its item is taken back. Four
    // items give the ids 1, 2 and 3, and an empty list gives none. An item without prices gets a
    // default StorePrice.
    for (std::size_t i = 1; i < items.size(); ++i)
        out.push_back({static_cast<int>(i), items[i]._storePrices.empty() ? StorePrice() : items[i]._storePrices.front()});
}

}  // namespace

CarRefoundData::Total CarRefoundData::EmptyTotal() { return {{"silver", 0}, {"gold", 0}, {"accesories", 0}}; }

CarRefoundData::Total CarRefoundData::SearchAccesoriesBought(MyStore& store, const char* code,
                                                             const std::vector<AccesoryData>& list, Mode mode) const {
    Total total = EmptyTotal();
    const eAccesory kind = KindOf(code);
    for (const AccesoryData& entry : list) {
        // The id joins car name, code and key, so spoiler 3 ends in "SP3". It must equal the id
        // the item was stored under, or the item reads as not owned.
        const std::string id = eCarName(carType) + code + std::to_string(entry._id);
        auto product = std::make_shared<ProductAccesory>(id, id, "", 0.0f, carType, entry._id);
        ReadStored(store, *product);
        if (!product->IsBought()) continue;
        Add(total, entry.storePrice);
        total["accesories"] += 1;
        if (mode != Mode::TakeBack) continue;
        // Stock and equipped flag are cleared before UpdateAccesory, so the store is handed the
        // final state. The saved key returns to 0 only if it names this item; another fitted item
        // stays on the car.
        product->stock(0.0f);
        product->equipped(false);
        if (SavedKey(carType, kind) == entry._id) SetSavedKey(carType, kind, 0);
        store.UpdateAccesory(product, kind);
    }
    return total;
}

CarRefoundData::Total CarRefoundData::SearchSpoilersForRefound(MyStore& store, Mode mode) const {
    return SearchAccesoriesBought(store, "SP", _spoilerData, mode);
}
CarRefoundData::Total CarRefoundData::SearchExhaustsForRefound(MyStore& store, Mode mode) const {
    return SearchAccesoriesBought(store, "EX", _exhaustData, mode);
}
CarRefoundData::Total CarRefoundData::SearchWheelsForRefound(MyStore& store, Mode mode) const {
    return SearchAccesoriesBought(store, "WH", _wheelData, mode);
}
CarRefoundData::Total CarRefoundData::SearchPaintsForRefound(MyStore& store, Mode mode) const {
    return SearchAccesoriesBought(store, "PA", _paintData, mode);
}

CarRefoundData::Total CarRefoundData::SearchAccesoriesBought(MyStore& store, Mode mode) const {
    Total total = EmptyTotal();
    // A braced list is evaluated from left to right, so all four searches, with their changes
    // under TakeBack, are done before the first sum is added.
    for (const Total& part : {SearchExhaustsForRefound(store, mode), SearchPaintsForRefound(store, mode),
                              SearchSpoilersForRefound(store, mode), SearchWheelsForRefound(store, mode)})
        for (const auto& [key, value] : part) total[key] += value;
    return total;
}

CarRefoundData::Total CarRefoundData::SearchCarRefound(MyStore& store, Mode mode) const {
    const std::string id = eCarName(carType);
    ProductCar car(id, id, "", 0.0f, carType);
    ReadStored(store, car);
    // Ownership of the car is tested first: for a car that is not owned, its accessories are
    // neither counted nor taken back.
    if (!car.IsBought()) return EmptyTotal();
    Total total = SearchAccesoriesBought(store, mode);
    // Without a remote price entry only the accessories are returned. The car's price adds coins
    // but does not raise the "accesories" count.
    if (const auto price = store.RemoteCarsPrices().GetValue(carType))
        Add(total, StorePrice(price->Currency_type(), static_cast<int>(price->Price())));
    return total;
}

CarRefoundData::Total CarRefoundData::Refound(MyStore& store, Mode mode) const {
    return _carRefound ? SearchCarRefound(store, mode) : SearchAccesoriesBought(store, mode);
}

void CarRefoundData::SetValuesViaEditor(const CarAccesories& target) {
    // Each call clears its list first, so running this step again replaces the entries instead of
    // doubling them.
    FillFrom(_paintData, target.Paints());
    FillFrom(_wheelData, target.Wheels());
    FillFrom(_spoilerData, target.Spoilers());
    FillFrom(_exhaustData, target.Exhausts());
}
