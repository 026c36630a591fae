/*
 * Drives the garage store through building its catalogue, buying, granting, saving and loading
 * cloud bytes, and checks the remote price table and the car information list on their own. The
 * fixture sets the car source before a store object is made, since the store builds its products
 * on the first Step. PlayerPrefs is the state that links stores: changes are written there and a
 * new store reads them back, so the fixture clears it before and after each of its tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "core/CarInformationList.h"
#include "garage/MyStore.h"
#include "garage/IFeedbackButton.h"
#include "garage/StockText.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/RemoteConfigManager.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::PlayerPrefs;

namespace {

// Two small cars: the starter car with a free first paint, and a second car with two paints, a
// spoiler, a wheel, an exhaust and one upgrade kit.
std::vector<StoreCarData> TwoCars() {
    // The index in front of each price list ends up in the product id: the Golf's paint 1 becomes
    // carGolfPA1. The single upgrade kit yields four products, one for the base and one for each
    // of three levels.
    StoreCarData golf;
    golf.carType = eCar::carGolf;
    golf.paints = {{0, {StorePrice(eCurrency::coin1, 0)}}, {1, {StorePrice(eCurrency::coin1, 500)}}};
    golf.upgradeKits = {{eUpgradeIndex::UpgradeSpeed, {StorePrice(eCurrency::coin1, 1000)}}};
    StoreCarData mustang;
    mustang.carType = eCar::carMustang;
    mustang.paints = {{3, {StorePrice(eCurrency::coin1, 700)}}, {4, {StorePrice(eCurrency::coin2, 5)}}};
    mustang.spoilers = {{1, {StorePrice(eCurrency::coin1, 900)}}};
    mustang.wheels = {{2, {StorePrice(eCurrency::coin1, 0)}}};
    mustang.exhausts = {{0, {StorePrice(eCurrency::coin1, 300)}}};
    return {golf, mustang};
}

class MyStoreTest : public testsupport::GameWorldFixture {
protected:
    void SetUp() override {
        PlayerPrefs::DeleteAll();
        MyStore::SetCarSource(TwoCars);
    }
    void TearDown() override {
        MyStore::SetCarSource(nullptr);
        // The controller's listeners and record are static, so they would otherwise carry over
        // into the next test.
        FeedbackAccesoriesController::Unload();
        PlayerPrefs::DeleteAll();
    }

    /// A store object as the scenes carry it, built on its first frame.
    MyStore* MakeStore() {
        auto* object = engine::GameObject::Create("Store");
        object->AddComponent<KvLib::Store::StoragePrefs>();
        object->AddComponent<KvLib::Store::StoreInventorySerializer>();
        auto* store = object->AddComponent<MyStore>();
        // Set between AddComponent and Step because the first frame uses these prices. The Golf at
        // 0 is owned from the start, the Mustang at 25000 is not.
        store->_carPrices = {CarPrice(eCar::carGolf, eCurrency::coin1, 0), CarPrice(eCar::carMustang, eCurrency::coin1, 25000)};
        Step();
        return store;
    }

    float Silver(MyStore& store) { return store.FindCurrency(eCurrency::coin1)->stock(); }
};

}  // namespace

TEST_F(MyStoreTest, AFreshInstallOwnsOnlyFreeThingsAndBaseLevels) {
    MyStore* store = MakeStore();
    ASSERT_TRUE(store->IsCatalogueReady());
    struct Case {
        const char* id;
        float stock;
    };
    // A price of 0 gives a starting stock of 1, and any other price gives 0. That holds for each
    // item by itself: carMustangWH2 is free and so is owned, although the Mustang is not. Of the
    // kit's products, the base level alone starts owned.
    const Case cases[] = {
        {"carGolf", 1},          {"carMustang", 0},        {"carGolfPA0", 1},         {"carGolfPA1", 0},
        {"carMustangPA3", 0},    {"carMustangSP1", 0},     {"carMustangWH2", 1},      {"carMustangEX0", 0},
        {"carGolfUP0LVBase", 1}, {"carGolfUP0LV3", 0},     {"carGolfUP0LV1", 0},
    };
    for (const auto& c : cases) {
        auto product = store->FindProduct(c.id);
        ASSERT_NE(product, nullptr) << c.id;
        EXPECT_FLOAT_EQ(product->stock(), c.stock) << c.id;
        // The key is prefix, id and entry name joined, such as prdcarGolfPA0Stock. Unowned
        // products are written too, as "0", so the first build leaves an entry for each product
        // checked here.
        EXPECT_EQ(PlayerPrefs::GetString(std::string("prd") + c.id + "Stock"), c.stock > 0 ? "1" : "0") << c.id;
    }
    EXPECT_EQ(PlayerPrefs::GetString("crrycoin1Stock"), "0");
    EXPECT_EQ(PlayerPrefs::GetString("crrycoin2Stock"), "0");
    // Product order: cars, paints, spoilers, wheels, exhausts, then upgrade levels (base, 3, 2, 1).
    std::vector<std::string> order;
    for (const auto& p : store->products()) order.push_back(p->id());
    // The whole list is compared, so an added, missing or moved product fails. Paints of all cars
    // come before the first spoiler; products are grouped by kind and not by car.
    EXPECT_EQ(order, (std::vector<std::string>{"carGolf", "carMustang", "carGolfPA0", "carGolfPA1", "carMustangPA3",
                                               "carMustangPA4", "carMustangSP1", "carMustangWH2", "carMustangEX0",
                                               "carGolfUP0LVBase", "carGolfUP0LV3", "carGolfUP0LV2", "carGolfUP0LV1"}));
}

TEST_F(MyStoreTest, PurchasesSaveWhateverTheOutcome) {
    MyStore* store = MakeStore();
    struct Case {
        const char* what;
        float balance;
        int price;
        bool success;
        float balanceAfter;
    };
    // The rows share one store and depend on their order: the second buys the car, which is what
    // makes the third an attempt on a car already owned.
    const Case cases[] = {
        {"one short", 24999, 25000, false, 24999},
        {"exactly enough", 25000, 25000, true, 0},
        {"already owned", 90000, 25000, false, 90000},
    };
    for (const auto& c : cases) {
        store->FindCurrency(eCurrency::coin1)->stock(c.balance);
        int calls = 0;
        // Starts as the opposite of the expected result, so a callback that never runs cannot pass
        // by chance.
        bool reported = !c.success;
        store->BuyCar(eCar::carMustang, c.price, eCurrency::coin1, [&](KvLib::Store::TransactionVirtual&, bool ok) {
            ++calls;
            reported = ok;
        });
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(reported, c.success) << c.what;
        EXPECT_FLOAT_EQ(Silver(*store), c.balanceAfter) << c.what;
        // The balance was set directly on the currency, yet the stored text matches it after a
        // refused purchase too: the first row leaves 24999 both in memory and in PlayerPrefs.
        EXPECT_EQ(PlayerPrefs::GetString("crrycoin1Stock"), KvLib::Store::StockText::Write(c.balanceAfter)) << c.what;
    }
    EXPECT_TRUE(store->IsCarOwned(eCar::carMustang));
}

TEST_F(MyStoreTest, ItemsOutsideTheCatalogueFailCleanly) {
    MyStore* store = MakeStore();
    testsupport::LogCapture log;
    bool reported = true;
    // The price is 0, so the refusal cannot come from a lack of coins; the car is simply not in
    // the catalogue. The callback is still told of the failure.
    EXPECT_FALSE(store->BuyCar(eCar::carBus, 0, eCurrency::coin1, [&](auto&, bool ok) { reported = ok; }));
    EXPECT_FALSE(reported);
    // A null callback is accepted, also on the failing path.
    EXPECT_FALSE(store->BuyProduct("noSuchThing", 0, eCurrency::coin1, nullptr));
    store->GiveCar(eCar::carBus);  // logs, changes nothing
    // Upgrade kits are not accessories for this lookup, so even the Golf, which has a kit, gives
    // null here, and the count for that kind below is 0.
    EXPECT_EQ(store->FindAccesory(eCar::carGolf, eAccesory::upgradeKit, 0), nullptr);
    EXPECT_EQ(store->FindAccesory(eCar::carGolf, eAccesory::none, 0), nullptr);
    EXPECT_EQ(store->accesoryesCount(eCar::carMustang, eAccesory::paint), 2);
    EXPECT_EQ(store->accesoryesCount(eCar::carMustang, eAccesory::upgradeKit), 0);
}

TEST_F(MyStoreTest, GrantsAreSavedAtOnceAndSurviveANewStore) {
    MyStore* store = MakeStore();
    struct Badge : IFeedbackButton {
        int refreshes = 0;
        void ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories) override { ++refreshes; }
    } badge;
    FeedbackAccesoriesController::AddListener(&badge);
    store->GiveCoins(1500, eCurrency::coin1);
    store->GiveCoins(-100, eCurrency::coin1);  // not checked: subtracts
    store->AddCoins(7, eCurrency::coin2);      // no badge refresh
    store->GiveAccesory(eCar::carMustang, eAccesory::spoiler, 1);
    // The two GiveCoins calls account for both refreshes; AddCoins and GiveAccesory cause none.
    EXPECT_EQ(badge.refreshes, 2);

    engine::Object::Destroy(store->gameObject());
    // Runs a frame after Destroy, so the old store is gone before its successor is built.
    Step();
    MyStore* again = MakeStore();
    // 1500 - 100 = 1400. The new store shares no objects with the old one, so the value has come
    // through PlayerPrefs.
    EXPECT_FLOAT_EQ(Silver(*again), 1400);
    EXPECT_FLOAT_EQ(again->FindCurrency(eCurrency::coin2)->stock(), 7);
    EXPECT_FLOAT_EQ(again->FindAccesory(eCar::carMustang, eAccesory::spoiler, 1)->stock(), 1);
}

TEST_F(MyStoreTest, RandomAccessoryPicksOnlyUnownedItems) {
    MyStore* store = MakeStore();
    const auto cars = TwoCars();
    const StoreCarData& mustang = cars[1];
    store->GiveAccesory(eCar::carMustang, eAccesory::paint, 3);
    // The pick is random, so a single draw could be right by luck. With paint 3 owned, paint 4 is
    // the one valid answer in all twenty draws.
    for (int i = 0; i < 20; ++i) {
        auto pick = store->GiveRandomAccesory(eAccesory::paint, mustang);
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->id(), "carMustangPA4");
    }
    store->GiveAccesory(eCar::carMustang, eAccesory::paint, 4);
    // With both paints owned nothing is left to pick, and null is the answer, so callers must
    // check for it.
    EXPECT_EQ(store->GiveRandomAccesory(eAccesory::paint, mustang), nullptr);
    EXPECT_EQ(store->GiveRandomAccesory(eAccesory::none, mustang), nullptr);
}

TEST_F(MyStoreTest, CloudBytesRoundTripThroughResetAndUnknownIdsAreSkipped) {
    MyStore* store = MakeStore();
    store->GiveCoins(500, eCurrency::coin1);
    store->GiveCar(eCar::carMustang);
    const std::string saved = store->getByteSave();

    store->Reset();
    EXPECT_FLOAT_EQ(Silver(*store), 0);
    // Reset empties the saved inventory as well: the eight zero bytes are a product count and a
    // currency count of 0.
    EXPECT_EQ(store->getByteSave(), std::string(8, '\0'));

    ASSERT_TRUE(store->setByte(saved));
    EXPECT_FLOAT_EQ(Silver(*store), 500);
    EXPECT_TRUE(store->IsCarOwned(eCar::carMustang));
    EXPECT_FLOAT_EQ(store->FindProduct("carGolfPA0")->stock(), 1) << "free items come back";

    KvLib::Store::StoreInventorySerializer stranger;
    KvLib::Store::StringDictionary stock;
    stock.Set("Stock", "1");
    stranger.SetProduct("carRetired", stock);
    testsupport::LogCapture log;
    // Loading succeeds although its one product id is unknown. The bytes hold no currency entry
    // either, and the balance stays at 500 instead of dropping to 0.
    ASSERT_TRUE(store->setByte(stranger.SerializeToByteArray()));
    EXPECT_FLOAT_EQ(Silver(*store), 500);
}

TEST_F(MyStoreTest, UnreadableCloudBytesChangeNothing) {
    MyStore* store = MakeStore();
    store->GiveCoins(500, eCurrency::coin1);
    testsupport::LogCapture log;
    // A lone balance of 500 already takes 28 bytes, so ten bytes are sure to end in the middle of
    // the data.
    const std::string truncated = store->getByteSave().substr(0, 10);
    EXPECT_FALSE(store->setByte(truncated));
    EXPECT_FLOAT_EQ(Silver(*store), 500);
    EXPECT_FLOAT_EQ(store->FindProduct("carGolf")->stock(), 1);
}

TEST(CarPricesRemoteTest, TableCases) {
    const std::vector<CarPrice> builtIn = {CarPrice(eCar::carGolf, eCurrency::coin1, 0),
                                           CarPrice(eCar::carMustang, eCurrency::coin1, 25000),
                                           CarPrice(eCar::carCamaro, eCurrency::coin1, 40000)};
    // An empty price means GetValue must return nothing for that car; the currency is then not
    // compared.
    struct Case {
        const char* what;
        const char* json;
        eCar car;
        std::optional<float> price;
        eCurrency currency;
    };
    // In these lists car_type 10 is the Mustang and 9 the Camaro, while currency_type 0 is coin1
    // and 1 is coin2. Member names match in any letter case, as the second row shows. Two bad
    // entries end differently: a negative price falls back to the built-in 40000, but a currency
    // that is not a coin removes the car from the table despite its built-in price.
    const Case cases[] = {
        {"built-in price when the list is empty", R"({"list_car_prices": []})", eCar::carMustang, 25000.0f, eCurrency::coin1},
        {"a remote entry replaces price and currency", R"({"LIST_CAR_PRICES":[{"Car_Type":10,"currency_type":1,"price":30}]})",
         eCar::carMustang, 30.0f, eCurrency::coin2},
        {"a remote price 0 makes the car free", R"({"list_car_prices":[{"car_type":9,"currency_type":0,"price":0}]})",
         eCar::carCamaro, 0.0f, eCurrency::coin1},
        {"malformed JSON keeps the built-in prices", R"({"list_car_prices":[{"car_type":9,)", eCar::carCamaro, 40000.0f,
         eCurrency::coin1},
        {"a negative price is refused", R"({"list_car_prices":[{"car_type":9,"currency_type":0,"price":-5}]})",
         eCar::carCamaro, 40000.0f, eCurrency::coin1},
        {"a car with no price at all", R"({"list_car_prices": []})", eCar::carBus, std::nullopt, eCurrency::coin1},
        {"a non-coin currency leaves the car out", R"({"list_car_prices":[{"car_type":9,"currency_type":7,"price":1}]})",
         eCar::carCamaro, std::nullopt, eCurrency::coin1},
        {"an unknown car is ignored", R"({"list_car_prices":[{"car_type":99,"currency_type":0,"price":1}]})",
         eCar::carMustang, 25000.0f, eCurrency::coin1},
        {"the first of two entries wins",
         R"({"list_car_prices":[{"car_type":10,"currency_type":0,"price":1},{"car_type":10,"currency_type":0,"price":2}]})",
         eCar::carMustang, 1.0f, eCurrency::coin1},
    };
    testsupport::LogCapture log;
    for (const auto& c : cases) {
        CarPricesRemote table = CarPricesRemote::FromJson(c.json);
        // Must come before the first GetValue, which merges the built-in and remote prices into
        // the table.
        table.SetBuiltInPrices(builtIn);
        auto entry = table.GetValue(c.car);  // builds the table on first use
        ASSERT_EQ(entry.has_value(), c.price.has_value()) << c.what;
        if (!entry) continue;
        EXPECT_FLOAT_EQ(entry->price, *c.price) << c.what;
        EXPECT_EQ(entry->currency_type, c.currency) << c.what;
    }
}

TEST_F(MyStoreTest, TheRemoteMultiplierScalesBuiltInAndRemotePrices) {
    testsupport::TempDir dir;
    LocalRemoteConfigService::Options options;
    options.file = dir.Path() / "remote_config.json";
    // The price list is a JSON document stored as a string inside the outer one, hence the escaped
    // quotes. The multiplier is text as well and is parsed when read.
    std::ofstream(options.file) << R"({"CarPriceMultiplier": "1.5",
        "car_prices_values": "{\"list_car_prices\":[{\"car_type\":9,\"currency_type\":0,\"price\":100}]}"})";
    auto* manager = engine::GameObject::Create("Services")->AddComponent<RemoteConfigManager>(
        std::make_unique<LocalRemoteConfigService>(options));
    manager->Initialize();
    // The values arrive some time after Initialize, so the loop runs frames until the multiplier
    // shows up, with at most 5000 waits of a millisecond or more. The exact comparison works
    // because 1.5 has an exact float form.
    for (int i = 0; i < 5000 && CarPricesRemote::ReadMultiplier() != 1.5f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    // Stops the test if the wait ran out, since the prices below would then be checked without the
    // multiplier.
    ASSERT_FLOAT_EQ(CarPricesRemote::ReadMultiplier(), 1.5f);
    CarPricesRemote table = CarPricesRemote::FromRemoteConfig();
    table.SetBuiltInPrices({CarPrice(eCar::carMustang, eCurrency::coin1, 25000)});
    // 25000 * 1.5 = 37500 for the built-in price, and 100 * 1.5 = 150 for the Camaro, which has a
    // remote price alone.
    EXPECT_FLOAT_EQ(table.GetValue(eCar::carMustang)->price, 37500.0f);
    EXPECT_FLOAT_EQ(table.GetValue(eCar::carCamaro)->price, 150.0f);
}

TEST(CarInformationListTest, FirstEntryOfACarWinsAndMissingCarsGiveNothing) {
    CarInformationList list;
    // The Golf is listed twice with different names, so the name shows which entry was found.
    list._carInfoList = {{eCar::carGolf, "cars/golf.png", "Golfo"}, {eCar::carGolf, "cars/other.png", "Other"}};
    ASSERT_NE(list.GetInfoCar(eCar::carGolf), nullptr);
    EXPECT_EQ(list.GetInfoCar(eCar::carGolf)->_name, "Golfo");
    EXPECT_EQ(list.GetInfoCar(eCar::carBus), nullptr);
}
