/*
 * Checks how stock moves when items are given, taken, bought or granted for free, and how a
 * product's state is written as text and read back. The store tests share a fixture holding one
 * product and one currency; they set balances and read results on those objects directly.
 * Purchases and grants are transaction objects run with Excecute, which returns the outcome and
 * also passes it to an optional callback, so several tests compare the two reports. The text tests
 * need no store at all.
 */
#include <gtest/gtest.h>

#include "garage/Store.h"
#include "garage/TransactionFree.h"
#include "garage/TransactionVirtual.h"
#include "garage/TransactionVirtualMultiple.h"

using namespace KvLib::Store;

namespace {

// GoogleTest builds a new fixture for each test, so both items start at stock 0 every time. The
// fourth Product argument and the second Currency argument are that starting stock.
struct StoreFixture : ::testing::Test {
    Store store;
    std::shared_ptr<Product> car = std::make_shared<Product>("carGolf", "carGolf", "", 0.0f);
    std::shared_ptr<Currency> silver = std::make_shared<Currency>("coin1", 0.0f, "");

    void SetUp() override {
        store.InitializeLists();
        // The store works on these same objects, not on copies: a later Give by id shows up in
        // car->stock() and silver->stock().
        store.AddProduct(car);
        store.AddCurrency(silver);
    }
};

}  // namespace

TEST_F(StoreFixture, GiveAndTakeFollowTheirZeroAndStockRules) {
    // A zero amount is refused for a product but accepted for a currency, where it changes
    // nothing.
    EXPECT_FALSE(store.Give(car, 0.0f));
    EXPECT_FALSE(store.Take(car, 0.0f));
    EXPECT_TRUE(store.Give(silver, 0.0f));
    EXPECT_FLOAT_EQ(silver->stock(), 0.0f);
    EXPECT_TRUE(store.Give(silver, -5.0f));  // grants are not checked
    EXPECT_FLOAT_EQ(silver->stock(), -5.0f);

    ASSERT_TRUE(store.Give(car, 2.0f));
    // Asking for 3 of 2 must leave the stock whole; the Take of 2 further down only reaches
    // exactly 0 if nothing was removed here.
    EXPECT_FALSE(store.Take(car, 3.0f));
    ASSERT_TRUE(store.Equip(car));
    ASSERT_TRUE(store.Take(car, 2.0f));
    EXPECT_FLOAT_EQ(car->stock(), 0.0f);
    EXPECT_FALSE(car->equipped()) << "taking the whole stock unequips";
}

TEST_F(StoreFixture, GiveByIdFallsBackToTheCurrency) {
    EXPECT_TRUE(store.Give("coin1", 10.0f));
    EXPECT_FLOAT_EQ(silver->stock(), 10.0f);
    EXPECT_TRUE(store.Give("carGolf", 1.0f));
    EXPECT_FLOAT_EQ(car->stock(), 1.0f);
    // An id that matches neither a product nor a currency is reported as false.
    EXPECT_FALSE(store.Give("nothing", 1.0f));
}

TEST_F(StoreFixture, ProductsWithTheSameIdAreInterchangeable) {
    // Only the id agrees with car; the other arguments differ, so equality and hash must rest on
    // the id alone.
    Product other("carGolf", "x", "y", 5.0f);
    EXPECT_TRUE(car->Equals(other));
    EXPECT_EQ(car->GetHashCode(), other.GetHashCode());
    // The argument was never added to the store. It still removes car, because the match is by id
    // and not by pointer.
    EXPECT_TRUE(store.RemoveProduct(std::make_shared<Product>("carGolf", "", "", 0.0f)));
    EXPECT_EQ(store.FindProduct("carGolf"), nullptr);
    EXPECT_FALSE(store.RemoveProduct(nullptr));
}

TEST_F(StoreFixture, PurchaseTable) {
    struct Case {
        const char* what;
        float balance;
        float price;
        float ownedStock;
        bool buyOnce;
        bool success;
        float balanceAfter;
        float stockAfter;
    };
    // The third row has a balance of 50 and a price of 0, so only ownership can refuse it. The
    // last row pays 100 - 30 = 70 and raises the stock from 1 to 2.
    const Case cases[] = {
        {"exactly enough leaves 0", 100, 100, 0, true, true, 0, 1},
        {"one short changes nothing", 99, 100, 0, true, false, 99, 0},
        {"owned with buy-once fails even for free", 50, 0, 1, true, false, 50, 1},
        {"free item for anyone who lacks it", 0, 0, 0, true, true, 0, 1},
        {"owned without buy-once buys another", 100, 30, 1, false, true, 70, 2},
    };
    for (const auto& c : cases) {
        // All rows run on one fixture, so both stocks are set again before each purchase.
        silver->stock(c.balance);
        car->stock(c.ownedStock);
        int calls = 0;
        // Starts as the opposite of the expected result, so a callback that never runs cannot pass
        // by luck.
        bool reported = !c.success;
        TransactionVirtual t(c.price, 1.0f, car, silver, c.buyOnce);
        const bool result = t.Excecute(store, [&](TransactionVirtual& self, bool ok) {
            ++calls;
            reported = ok;
            // The callback gets the running transaction itself, not a copy.
            EXPECT_EQ(&self, &t);
        });
        EXPECT_EQ(result, c.success) << c.what;
        EXPECT_EQ(reported, c.success) << c.what;
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_FLOAT_EQ(silver->stock(), c.balanceAfter) << c.what;
        EXPECT_FLOAT_EQ(car->stock(), c.stockAfter) << c.what;
    }
}

TEST_F(StoreFixture, PurchaseOfAMissingProductOrCurrencyFailsCleanly) {
    silver->stock(100);
    TransactionVirtual noProduct(10, 1, nullptr, silver, true);
    // No callback is given, so the return value alone carries the failure.
    EXPECT_FALSE(noProduct.Excecute(store, nullptr));
    TransactionVirtual noCurrency(10, 1, car, nullptr, true);
    EXPECT_FALSE(noCurrency.Excecute(store, nullptr));
    EXPECT_FLOAT_EQ(silver->stock(), 100);
    EXPECT_FLOAT_EQ(car->stock(), 0);
}

TEST_F(StoreFixture, MultiplePurchasesAreIndependentAndCallBackOnce) {
    auto a = std::make_shared<Product>("a", "a", "", 0.0f);
    auto b = std::make_shared<Product>("b", "b", "", 1.0f);  // owned: its buy-once purchase fails
    auto c = std::make_shared<Product>("c", "c", "", 0.0f);
    store.AddProduct({a, b, c});
    silver->stock(100);
    // The failing purchase of b sits in the middle: c is still bought after it, and 100 - 10 - 10
    // leaves 80. One failure is enough to make the overall outcome false.
    TransactionVirtualMultiple multiple({TransactionVirtual(10, 1, a, silver, true), TransactionVirtual(10, 1, b, silver, true),
                                         TransactionVirtual(10, 1, c, silver, true)});
    int calls = 0;
    bool outcome = true;
    multiple.Excecute(store, [&](TransactionVirtualMultiple&, bool ok) {
        ++calls;
        outcome = ok;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(outcome);
    EXPECT_FLOAT_EQ(a->stock(), 1);
    EXPECT_FLOAT_EQ(c->stock(), 1);
    EXPECT_FLOAT_EQ(silver->stock(), 80);

    TransactionVirtualMultiple empty({});
    // calls is still 1 from the first batch, so any callback here would make it 2.
    empty.Excecute(store, [&](TransactionVirtualMultiple&, bool) { ++calls; });
    EXPECT_EQ(calls, 1) << "an empty purchase never calls back";
}

TEST_F(StoreFixture, FreeGrantRespectsBuyOnce) {
    int calls = 0;
    TransactionFree grant(1, car, true);
    EXPECT_TRUE(grant.Excecute(store, [&](TransactionFree&, bool) { ++calls; }));
    // The first grant raised the stock to 1, so buy-once refuses this one. The refusal is reported
    // too, which brings calls to 2.
    EXPECT_FALSE(grant.Excecute(store, [&](TransactionFree&, bool) { ++calls; }));
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(car->stock(), 1);
}

TEST(ProductText, SerializeAndDeserializeKeepOrderAndFields) {
    Product p("carGolfPA3", "carGolfPA3", "", 0.0f);
    p.stock(2.5f);
    p.equipped(true);
    const auto keys = p.Serialize();
    ASSERT_EQ(keys.Count(), 2u);
    EXPECT_EQ(keys.Entries()[0], (StringDictionary::Entry{"Stock", "2.5"}));
    EXPECT_EQ(keys.Entries()[1], (StringDictionary::Entry{"Equipped", "True"}));

    Product q("carGolfPA3", "", "", 7.0f);
    EXPECT_FALSE(q.Deserialize(std::nullopt));
    StringDictionary partial;
    // Serialize writes "True", but reading ignores the letter case.
    partial.Set("Equipped", "TRUE");
    partial.Set("Stock", "not a number");
    // Each field is read on its own: a bad stock neither fails the call nor stops Equipped from
    // being applied.
    EXPECT_TRUE(q.Deserialize(partial));
    EXPECT_FLOAT_EQ(q.stock(), 7.0f) << "an unreadable stock keeps the field";
    EXPECT_TRUE(q.equipped());
}

TEST(ProductText, StockTextTable) {
    struct Case {
        float value;
        const char* text;
    };
    // 12345678 is below 2^24, so a float holds it exactly, and the text must show all eight digits
    // without an exponent.
    const Case cases[] = {{0, "0"}, {1, "1"}, {500, "500"}, {-100, "-100"}, {2.5f, "2.5"}, {12345678, "12345678"}};
    for (const auto& c : cases) {
        const Currency currency("coin1", c.value, "");
        EXPECT_EQ(*currency.Serialize().Get("Stock"), c.text) << c.value;
        // Starts at 99, which no row uses, so a stock that was not read back would show.
        Currency back("coin1", 99.0f, "");
        back.Deserialize(currency.Serialize());
        EXPECT_FLOAT_EQ(back.stock(), c.value);
    }
}
