/*
 * Runs the coin store: it builds products for cars, accessories and upgrade levels, restores their
 * stock from the preferences, and sells or gives them. Stock carries the state throughout, as the
 * balance of a currency and as the mark of an item the player has. `BuildAndLoad` has to run
 * first, because the lookups search the lists it fills. Purchases then pass through `RunPurchase`
 * and grants through `Give`, and `SaveStorage` writes the entire inventory. Cloud saves take
 * another path, through a serializer and back onto the same products.
 */
#include "garage/MyStore.h"

#include <algorithm>

#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "garage/CarPriceCodec.h"
#include "garage/FeedbackAccesoriesController.h"

using KvLib::Store::Currency;
using KvLib::Store::Product;
using KvLib::Store::TransactionVirtual;

namespace {

MyStore* g_instance = nullptr;
// Called once per store while the catalogue is built. If it is not set by then, the catalogue has
// no cars, so it must be set before `Start`.
std::function<std::vector<StoreCarData>()> g_carSource;
std::function<void(const std::string&)> g_carGiven;

// Null for upgrade kits and `none`. `BuildCatalogue` joins the result to a std::string, which must
// not be given null, so a new kind needs its code here before it enters the table there.
const char* KindCode(eAccesory kind) {
    switch (kind) {
        case eAccesory::paint: return "PA";
        case eAccesory::spoiler: return "SP";
        case eAccesory::wheel: return "WH";
        case eAccesory::exhaust: return "EX";
        default: return nullptr;
    }
}

const char* CurrencyId(eCurrency currency) { return currency == eCurrency::coin2 ? "coin2" : "coin1"; }

// The suffix is part of the product id, and stock is stored under that id, so a changed format
// would no longer find levels saved earlier.
std::string LevelSuffix(eUpgradeLevel level) {
    return level == eUpgradeLevel::BaseLevel ? "LVBase" : "LV" + std::to_string(static_cast<int>(level));
}

// An item without any price does not count as free; only a first price of exactly 0 does.
bool FirstPriceIsFree(const std::vector<StorePrice>& prices) { return !prices.empty() && prices.front().Price() == 0; }

}  // namespace

void MyStore::Reflect(engine::TypeBuilder<MyStore>& type) { type.Field("_carPrices", &MyStore::_carPrices); }

MyStore* MyStore::Instance() {
    if (!g_instance) g_instance = engine::GameObject::FindObjectOfType<MyStore>();
    return g_instance;
}

void MyStore::SetCarSource(std::function<std::vector<StoreCarData>()> source) { g_carSource = std::move(source); }
void MyStore::SetCarGivenHook(std::function<void(const std::string&)> hook) { g_carGiven = std::move(hook); }

void MyStore::Awake() {
    KvLib::Store::Store::Awake();
    // The store is published before `Start` builds the catalogue, so whoever asks
    // `ICoinStore::Current` in between can meet a store without products.
    ICoinStore::SetCurrent(this);
}

void MyStore::Start() { BuildAndLoad(); }

void MyStore::OnDestroy() {
    if (_catalogueReady) SaveStorage();
    if (g_instance == this) g_instance = nullptr;
    // Cleared only when it still points here, so a store that has since taken over stays current.
    if (ICoinStore::Current() == this) ICoinStore::SetCurrent(nullptr);
}

void MyStore::BuildAndLoad() {
    // Lets the store be built ahead of `Start`, whose own call then does nothing.
    if (_catalogueReady) return;
    InitializeLists();
    BuildCatalogue(g_carSource ? g_carSource() : std::vector<StoreCarData>{});
    _currencies = {std::make_shared<Currency>("coin1", 0.0f, ""), std::make_shared<Currency>("coin2", 0.0f, "")};
    AddCurrency(_currencies);

    _storagePrefs = gameObject() ? gameObject()->GetComponentInChildren<KvLib::Store::StoragePrefs>(true) : nullptr;
    if (!_storagePrefs) {
        // A store object without its storage component still keeps the player's coins.
        _ownStoragePrefs = std::make_unique<KvLib::Store::StoragePrefs>();
        _storagePrefs = _ownStoragePrefs.get();
    }
    // Needs the products, the currencies and the storage from the steps above, since it asks the
    // storage for each of them by id.
    LoadFromStorage();
    _catalogueReady = true;
    // Comes after the load, because stored data read later could set a free item's stock back to
    // zero.
    CheckInitialStoreStock();
}

void MyStore::BuildCatalogue(const std::vector<StoreCarData>& cars) {
    _carData = cars;
    for (const auto& car : cars) {
        const std::string name = eCarName(car.carType);
        _cars.push_back(std::make_shared<ProductCar>(name, name, "", 0.0f, car.carType));
        const std::pair<eAccesory, std::vector<std::shared_ptr<ProductAccesory>>*> kinds[] = {
            {eAccesory::paint, &_paints}, {eAccesory::spoiler, &_spoilers},
            {eAccesory::wheel, &_wheels}, {eAccesory::exhaust, &_exhausts}};
        for (const auto& [kind, list] : kinds) {
            for (const auto& item : car.ItemsOf(kind)) {
                // A paint with key 3 gets the car's name followed by "PA3". The id doubles as the
                // storage key, so a changed item key in the car data starts a separate record.
                const std::string id = name + KindCode(kind) + std::to_string(item.key);
                list->push_back(std::make_shared<ProductAccesory>(id, id, "", 0.0f, car.carType, item.key));
            }
        }
        for (size_t j = 0; j < car.upgradeKits.size(); ++j) {
            const auto& kit = car.upgradeKits[j];
            for (auto level : {eUpgradeLevel::BaseLevel, eUpgradeLevel::Level3, eUpgradeLevel::Level2, eUpgradeLevel::Level1}) {
                // The id uses the kit's position in the list, while the product carries
                // `kit.index` for lookups. Reordering a car's kits would therefore attach saved
                // levels to different kits.
                const std::string id = name + "UP" + std::to_string(j) + LevelSuffix(level);
                // The base level starts with stock 1, so it counts as held without a purchase; the
                // three paid levels start at 0.
                const float stock = level == eUpgradeLevel::BaseLevel ? 1.0f : 0.0f;
                _UpgradeLevels.push_back(std::make_shared<ProductUpgradeLevel>(id, id, "", stock, car.carType, kit.index, level));
            }
        }
    }
    _remoteCarsPrices = CarPricesRemote::FromRemoteConfig();
    _remoteCarsPrices.SetBuiltInPrices(_carPrices);
    _remoteCarsPrices.BuildDictionary();

    auto addAll = [this](const auto& list) {
        for (const auto& product : list) AddProduct(product);
    };
    addAll(_cars);
    addAll(_paints);
    addAll(_spoilers);
    addAll(_wheels);
    addAll(_exhausts);
    addAll(_upgradeKits);
    addAll(_UpgradeLevels);
}

void MyStore::LoadFromStorage() {
    // The product's state as built goes along as the default, so an item that was never stored
    // keeps its starting stock, such as the base level's 1.
    for (const auto& product : m_products) product->Deserialize(_storagePrefs->GetProduct(product->id(), product->Serialize()));
    for (const auto& currency : _currencies)
        currency->Deserialize(_storagePrefs->GetCurrency(currency->id(), currency->Serialize()));
}

void MyStore::CheckInitialStoreStock() {
    for (const auto& car : _carData) {
        // A car with no price entry is not free; the entry must exist and be exactly 0. The check
        // runs on every start and after a cloud restore, so an item made free later also reaches
        // existing players.
        if (auto price = _remoteCarsPrices.GetValue(car.carType); price && price->price == 0.0f)
            if (auto product = FindCar(car.carType)) product->stock(1.0f);
        for (auto kind : {eAccesory::paint, eAccesory::wheel, eAccesory::exhaust, eAccesory::spoiler}) {
            for (const auto& item : car.ItemsOf(kind))
                if (FirstPriceIsFree(item.prices))
                    if (auto product = FindAccesory(car.carType, kind, item.key)) product->stock(1.0f);
        }
        // Free upgrade kits: the catalogue keeps no kit products, only levels, and every kit of the
        // car templates costs something, so there is nothing to mark (see docs/garage.md).
    }
    SaveStorage();
}

std::shared_ptr<ProductCar> MyStore::FindCar(eCar car) const {
    for (const auto& product : _cars)
        if (product->CarType() == car) return product;
    return nullptr;
}

std::vector<std::shared_ptr<ProductAccesory>>* MyStore::ListOf(eAccesory kind) {
    // `std::as_const` selects the const overload; without it this function would call itself
    // without end. Casting const away is valid because the store here is not const.
    return const_cast<std::vector<std::shared_ptr<ProductAccesory>>*>(std::as_const(*this).ListOf(kind));
}

const std::vector<std::shared_ptr<ProductAccesory>>* MyStore::ListOf(eAccesory kind) const {
    switch (kind) {
        case eAccesory::paint: return &_paints;
        case eAccesory::spoiler: return &_spoilers;
        case eAccesory::exhaust: return &_exhausts;
        case eAccesory::wheel: return &_wheels;
        case eAccesory::upgradeKit: return &_upgradeKits;
        default: return nullptr;
    }
}

const StoreCarData* MyStore::FindCarData(eCar car) const {
    for (const StoreCarData& data : _carData)
        if (data.carType == car) return &data;
    return nullptr;
}

std::shared_ptr<ProductAccesory> MyStore::FindAccesory(eCar car, eAccesory kind, int key) const {
    const auto* list = ListOf(kind);
    if (!list) return nullptr;
    // The loop runs to the end, so when two items of a car share a key the later one wins, unlike
    // the car and level lookups, which return the first match.
    std::shared_ptr<ProductAccesory> found;
    for (const auto& product : *list)
        if (product->CarType() == car && product->Index() == key) found = product;
    return found;
}

std::shared_ptr<ProductUpgradeLevel> MyStore::FindUpgradeLevel(eCar car, eUpgradeIndex kit, eUpgradeLevel level) const {
    for (const auto& product : _UpgradeLevels)
        if (product->CarType() == car && product->Index() == kit && product->Level() == level) return product;
    return nullptr;
}

std::optional<CarPrice> MyStore::FindCarPrice(eCar car) const {
    // Searches the built-in prices only; `RemoteCarPrice` answers from the remote table.
    for (const auto& price : _carPrices)
        if (price.CarType() == car) return price;
    return std::nullopt;
}

MyStore::CurrencyPtr MyStore::FindCurrency(eCurrency currency) const { return FindCurrency(CurrencyId(currency)); }

int MyStore::accesoryesCount(eCar car, eAccesory kind) const {
    // Kits are excluded by name because `ListOf` does return a list for them; the second test
    // keeps `none` from dereferencing null below.
    if (kind == eAccesory::upgradeKit || !ListOf(kind)) return 0;
    return static_cast<int>(std::count_if(ListOf(kind)->begin(), ListOf(kind)->end(),
                                          [&](const auto& product) { return product->CarType() == car; }));
}

bool MyStore::RunPurchase(const ProductPtr& product, float price, eCurrency currency, const Callback& callback) {
    if (!product) {
        // Buy buttons only offer catalogue items; one that went missing fails like a refused purchase.
        Logger::LogMessage("MyStore", "purchase of an item outside the catalogue refused", logType::warning);
        // The callback still hears of the failure, through a transaction without a product, so a
        // waiting screen gets its answer. Nothing changed, so nothing is saved.
        TransactionVirtual refused(price, 1.0f, nullptr, FindCurrency(currency), true);
        if (callback) callback(refused, false);
        return false;
    }
    TransactionVirtual transaction(price, 1.0f, product, FindCurrency(currency), true);
    const bool outcome = transaction.Excecute(*this, callback);
    // Saved whatever the outcome, and only after the transaction has finished with stock and
    // coins.
    SaveStorage();
    return outcome;
}

bool MyStore::BuyCar(eCar car, int price, eCurrency currency, const Callback& callback) {
    return RunPurchase(FindCar(car), static_cast<float>(price), currency, callback);
}

bool MyStore::BuyAccesory(eCar car, eAccesory kind, int key, StorePrice price, const Callback& callback) {
    return RunPurchase(FindAccesory(car, kind, key), static_cast<float>(price.Price()), price.Currency(), callback);
}

// The accessory kind is ignored, since car, kit and level already identify the product.
bool MyStore::BuyUpgrade(eCar car, eAccesory, eUpgradeIndex kit, eUpgradeLevel level, StorePrice price,
                         const Callback& callback) {
    return RunPurchase(FindUpgradeLevel(car, kit, level), static_cast<float>(price.Price()), price.Currency(), callback);
}

bool MyStore::BuyProduct(const std::string& id, float price, eCurrency currency, const Callback& callback) {
    return RunPurchase(FindProduct(id), price, currency, callback);
}

void MyStore::GiveCoins(float amount, eCurrency currency) {
    AddCoins(amount, currency);
    // A larger balance can bring more items within reach, so the badges are recomputed once the
    // coins are in. `AddCoins` alone leaves them as they were.
    FeedbackAccesoriesController::SetAccesoriesFeedback();
}

void MyStore::AddCoins(float amount, eCurrency currency) {
    Give(FindCurrency(currency), amount);
    SaveStorage();
}

void MyStore::GiveCar(eCar car) {
    auto product = FindCar(car);
    if (!product) {
        Logger::LogMessage("MyStore", "GiveCar: car " + eCarName(car) + " is not in the catalogue", logType::warning);
        return;
    }
    Give(ProductPtr(product), 1.0f);
    // The hook runs after the stock has changed but before the save, so anything it changes in the
    // store is written along with the car.
    if (g_carGiven) g_carGiven(eCarName(car));
    SaveStorage();
}

void MyStore::GiveAccesory(eCar car, eAccesory kind, int key) {
    if (auto product = FindAccesory(car, kind, key)) {
        Give(ProductPtr(product), 1.0f);
        SaveStorage();
    } else {
        Logger::LogMessage("MyStore", "GiveAccesory: item not in the catalogue", logType::warning);
    }
}

void MyStore::GiveUpgrade(eCar car, eUpgradeIndex kit, eUpgradeLevel level) {
    if (auto product = FindUpgradeLevel(car, kit, level)) {
        Give(ProductPtr(product), 1.0f);
        SaveStorage();
    } else {
        Logger::LogMessage("MyStore", "GiveUpgrade: level not in the catalogue", logType::warning);
    }
}

// Chooses an item but does not change its stock; granting it is left to the caller. Null means
// that the car has no item of this kind with stock 0.
MyStore::ProductPtr MyStore::GiveRandomAccesory(eAccesory kind, const StoreCarData& car) {
    std::vector<StoreCarData::Item> candidates = car.ItemsOf(kind);
    while (!candidates.empty()) {
        const int pick = engine::Random::Global().Range(0, static_cast<int>(candidates.size()));
        auto product = FindAccesory(car.carType, kind, candidates[static_cast<size_t>(pick)].key);
        if (product && product->stock() == 0.0f) return product;
        // Dropping each rejected candidate from this local copy ends the loop after at most one
        // round per item. With three items of which two are held, the third turns up by the third
        // round.
        candidates.erase(candidates.begin() + pick);
    }
    SaveStorage();
    return nullptr;
}

void MyStore::SaveStorage() {
    // Before `BuildAndLoad` attaches a storage there is nowhere to write, and the call returns
    // quietly.
    if (!_storagePrefs) return;
    for (const auto& product : m_products) _storagePrefs->SetProduct(product->id(), product->Serialize());
    for (const auto& currency : _currencies) _storagePrefs->SetCurrency(currency->id(), currency->Serialize());
    _storagePrefs->Save();
}

void MyStore::UpdateAccesory(const ProductPtr& product, eAccesory kind) {
    if (!product) return;
    if (auto accesory = std::dynamic_pointer_cast<ProductAccesory>(product)) {
        // The product is swapped in both the list of its kind and `m_products`, so that lookups by
        // key and by id lead to the same object.
        if (auto* list = ListOf(kind); list && kind != eAccesory::upgradeKit)
            for (auto& entry : *list)
                if (entry->Equals(*product)) entry = accesory;
    }
    for (auto& entry : m_products)
        if (entry->Equals(*product)) entry = product;
    // Only this entry is set, without `Save`; the next `SaveStorage` completes the write.
    if (_storagePrefs) _storagePrefs->SetProduct(product->id(), product->Serialize());
}

void MyStore::Reset() {
    // This clears free items too; they get their stock back when `CheckInitialStoreStock` next
    // runs.
    for (const auto& product : m_products) product->stock(0.0f);
    for (const auto& currency : _currencies) currency->stock(0.0f);
    SaveStorage();
}

std::string MyStore::getByteSave() {
    auto* serializer = gameObject() ? gameObject()->GetComponent<KvLib::Store::StoreInventorySerializer>() : nullptr;
    KvLib::Store::StoreInventorySerializer local;
    if (!serializer) serializer = &local;
    // The component may still hold entries from an earlier call, which would otherwise end up in
    // these bytes.
    serializer->Clear();
    for (const auto& product : m_products)
        if (product->stock() > 0.0f) serializer->SetProduct(product->id(), product->Serialize());
    for (const auto& currency : _currencies)
        if (currency->stock() > 0.0f) serializer->SetCurrency(currency->id(), currency->Serialize());
    return serializer->SerializeToByteArray();
}

bool MyStore::setByte(const std::string& bytes) {
    auto* serializer = gameObject() ? gameObject()->GetComponent<KvLib::Store::StoreInventorySerializer>() : nullptr;
    KvLib::Store::StoreInventorySerializer local;
    if (!serializer) serializer = &local;
    serializer->Clear();
    // Decoding finishes before any product is touched, so unreadable bytes leave the inventory as
    // it was.
    if (!serializer->DeserializeFromByteArray(bytes)) {
        Logger::LogMessage("MyStore", "cloud inventory bytes could not be read; nothing applied", logType::error);
        return false;
    }
    // Only ids found in the bytes are applied. `getByteSave` leaves out items with stock 0, so an
    // item absent from the save keeps its present stock instead of being cleared.
    for (const auto& [id, data] : serializer->products()) {
        if (auto product = FindProduct(id))
            product->Deserialize(data);
        else
            Logger::LogMessage("MyStore", "Product is null: " + id, logType::debug);
    }
    for (const auto& [id, data] : serializer->currencies()) {
        if (auto currency = FindCurrency(id))
            currency->Deserialize(data);
        else
            Logger::LogMessage("MyStore", "Product is null: " + id, logType::debug);
    }
    // Marks free items again after the restored values, and its closing save is what writes the
    // restored inventory to the preferences.
    CheckInitialStoreStock();
    return true;
}

bool MyStore::IsCarOwned(eCar car) const {
    auto product = FindCar(car);
    return product && product->IsBought();
}

std::optional<float> MyStore::RemoteCarPrice(eCar car) const {
    auto entry = _remoteCarsPrices.GetValue(car);
    // Empty means that no price is known, which differs from a price of 0, a free car.
    if (!entry) return std::nullopt;
    return entry->price;
}

float MyStore::SilverBalance() const {
    auto silver = FindCurrency(eCurrency::coin1);
    return silver ? silver->stock() : 0.0f;
}

// The amount stays in memory until a later `SaveStorage`, so a caller that uses this has to see
// that one follows.
void MyStore::AddSilverWithoutSaving(float amount) { Give(FindCurrency(eCurrency::coin1), amount); }

bool MyStore::IsStoredProductBought(const std::string& id) const {
    // Judges the stored record, not the live product, so it also works for ids outside the
    // catalogue. The probe starts with stock 0 and serves as the default for an id without a
    // record.
    Product probe(id, id, "", 0.0f);
    KvLib::Store::StoragePrefs fallback;
    const KvLib::Store::StoragePrefs& storage = _storagePrefs ? *_storagePrefs : fallback;
    probe.Deserialize(storage.GetProduct(id, probe.Serialize()));
    return probe.IsBought();
}

std::vector<ICoinStore::UpgradeLevelProduct> MyStore::UpgradeLevels() const {
    std::vector<UpgradeLevelProduct> out;
    out.reserve(_UpgradeLevels.size());
    // Returns a snapshot in catalogue order: by car, then kit, then base level, 3, 2, 1. Later
    // purchases do not alter it.
    for (const auto& product : _UpgradeLevels)
        out.push_back({product->CarType(), product->Index(), product->Level(), product->IsBought()});
    return out;
}
