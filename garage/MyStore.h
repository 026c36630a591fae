#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CarTypes.h"
#include "core/ICoinStore.h"
#include "core/eCurrency.h"
#include "garage/CarPrice.h"
#include "garage/CarPricesRemote.h"
#include "garage/ProductAccesory.h"
#include "garage/ProductCar.h"
#include "garage/ProductUpgradeLevel.h"
#include "garage/StoragePrefs.h"
#include "garage/Store.h"
#include "garage/StoreCarData.h"
#include "garage/StoreInventorySerializer.h"
#include "garage/StorePrice.h"
#include "garage/TransactionVirtual.h"

/// The game's coin store: every car, paint, spoiler, wheel, exhaust and upgrade level of the car
/// templates, and the silver and gold balances.
///
/// On its first frame it builds the catalogue, restores it from stored settings, marks the free
/// items as owned and saves. Every grant and every purchase saves at once (the whole inventory: the
/// store never tracks what changed). It also produces and applies the inventory bytes of the cloud
/// save.
namespace engine {
template <class T> class TypeBuilder;
}

class MyStore : public KvLib::Store::Store, public ICoinStore {
public:
    using ProductPtr = std::shared_ptr<KvLib::Store::Product>;
    using Callback = KvLib::Store::TransactionVirtual::ExcecuteDelegate;

    MyStore() = default;
    /// Its scene fields: the built-in car prices (`_carPrices`).
    static void Reflect(engine::TypeBuilder<MyStore>& type);

    /// The cached store; else an active store found in the loaded scenes (then cached); else null.
    static MyStore* Instance();

    /// Where the car templates come from: the vehicle layer installs a reader of the car templates of
    /// the template registry; tests set their own. Without one the catalogue has no cars.
    static void SetCarSource(std::function<std::vector<StoreCarData>()> source);
    /// Called with the car's member name when a car is given (analytics "cars_purchased").
    static void SetCarGivenHook(std::function<void(const std::string&)> hook);

    /// Built-in car prices (scene data), used for cars the remote table does not name.
    std::vector<CarPrice> _carPrices;

    // Lookups.
    std::shared_ptr<ProductCar> FindCar(eCar car) const;
    /// The car template's catalogue data (items, kits and prices) the store was built from, or null.
    const StoreCarData* FindCarData(eCar car) const;
    /// The last accessory product of that car, kind and key; none for upgradeKit, none or unknown.
    std::shared_ptr<ProductAccesory> FindAccesory(eCar car, eAccesory kind, int key) const;
    std::shared_ptr<ProductUpgradeLevel> FindUpgradeLevel(eCar car, eUpgradeIndex kit, eUpgradeLevel level) const;
    std::optional<CarPrice> FindCarPrice(eCar car) const;
    CurrencyPtr FindCurrency(eCurrency currency) const;
    using KvLib::Store::Store::FindCurrency;
    int accesoryesCount(eCar car, eAccesory kind) const;

    // Purchases: buy once, one unit; the callback runs inside; then the store saves, whatever the outcome.
    bool BuyCar(eCar car, int price, eCurrency currency, const Callback& callback);
    bool BuyAccesory(eCar car, eAccesory kind, int key, StorePrice price, const Callback& callback);
    bool BuyUpgrade(eCar car, eAccesory kind, eUpgradeIndex kit, eUpgradeLevel level, StorePrice price,
                    const Callback& callback);
    bool BuyProduct(const std::string& id, float price, eCurrency currency, const Callback& callback);

    // Grants.
    /// Adds to the balance, saves, then refreshes the garage's "new" badges: the balance may now
    /// cover an item's price.
    void GiveCoins(float amount, eCurrency currency);
    void AddCoins(float amount, eCurrency currency);
    void GiveCar(eCar car);
    void GiveAccesory(eCar car, eAccesory kind, int key);
    void GiveUpgrade(eCar car, eUpgradeIndex kit, eUpgradeLevel level);
    /// An accessory of that kind the player does not own yet, for the given car, without giving it.
    ProductPtr GiveRandomAccesory(eAccesory kind, const StoreCarData& car);

    // Persistence.
    void SaveStorage();
    /// Puts `product` in place of the stored one with the same id and writes that one product.
    void UpdateAccesory(const ProductPtr& product, eAccesory kind);
    /// Zeroes every stock and both balances (equipped flags untouched) and saves.
    void Reset() override;
    /// Inventory bytes of everything with a stock above 0.
    std::string getByteSave();
    /// Applies cloud inventory bytes, grants the free items again and saves. Bytes that do not
    /// decode completely change nothing and give false.
    bool setByte(const std::string& bytes);

    /// Marks the cars and items that cost nothing as owned, then saves; safe to run any number of times.
    void CheckInitialStoreStock();

    CarPricesRemote& RemoteCarsPrices() { return _remoteCarsPrices; }
    const std::vector<std::shared_ptr<ProductUpgradeLevel>>& UpgradeLevelList() const { return _UpgradeLevels; }
    KvLib::Store::StoragePrefs* StoragePrefs() const { return _storagePrefs; }
    const std::vector<std::shared_ptr<ProductAccesory>>& Paints() const { return _paints; }
    const std::vector<std::shared_ptr<ProductAccesory>>& Spoilers() const { return _spoilers; }
    const std::vector<std::shared_ptr<ProductAccesory>>& Wheels() const { return _wheels; }
    const std::vector<std::shared_ptr<ProductAccesory>>& Exhausts() const { return _exhausts; }
    const std::vector<std::shared_ptr<ProductCar>>& Cars() const { return _cars; }
    /// True once the first frame has built and loaded the catalogue.
    bool IsCatalogueReady() const { return _catalogueReady; }

    // ICoinStore: what the player's state needs of the store.
    bool IsCarOwned(eCar car) const override;
    std::optional<float> RemoteCarPrice(eCar car) const override;
    float SilverBalance() const override;
    void AddSilverWithoutSaving(float amount) override;
    bool IsStoredProductBought(const std::string& id) const override;
    std::vector<UpgradeLevelProduct> UpgradeLevels() const override;

    /// Builds, loads and saves the catalogue now (the first frame does this; tests call it directly).
    void BuildAndLoad();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildCatalogue(const std::vector<StoreCarData>& cars);
    void LoadFromStorage();
    std::vector<std::shared_ptr<ProductAccesory>>* ListOf(eAccesory kind);
    const std::vector<std::shared_ptr<ProductAccesory>>* ListOf(eAccesory kind) const;
    bool RunPurchase(const ProductPtr& product, float price, eCurrency currency, const Callback& callback);

    std::vector<StoreCarData> _carData;
    std::vector<std::shared_ptr<ProductCar>> _cars;
    std::vector<std::shared_ptr<ProductAccesory>> _paints, _spoilers, _wheels, _exhausts, _upgradeKits;
    std::vector<std::shared_ptr<ProductUpgradeLevel>> _UpgradeLevels;
    std::vector<CurrencyPtr> _currencies;
    mutable CarPricesRemote _remoteCarsPrices;
    KvLib::Store::StoragePrefs* _storagePrefs = nullptr;
    std::unique_ptr<KvLib::Store::StoragePrefs> _ownStoragePrefs;  // when the object carries none
    bool _catalogueReady = false;
};
