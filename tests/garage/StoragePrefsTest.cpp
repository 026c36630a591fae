#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "garage/Product.h"
#include "garage/StoragePrefs.h"

using namespace KvLib::Store;

namespace {

struct StoragePrefsTest : ::testing::Test {
    void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
    void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
    StoragePrefs storage;
};

}  // namespace

TEST_F(StoragePrefsTest, KeysArePrefixIdAndEntryConcatenated) {
    Product car("carGolf", "carGolf", "", 1.0f);
    storage.SetProduct(car.id(), car.Serialize());
    EXPECT_EQ(engine::PlayerPrefs::GetString("prdcarGolfStock"), "1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("prdcarGolfEquipped"), "False");
    StringDictionary balance;
    balance.Set("Stock", "500");
    storage.SetCurrency("coin1", balance);
    EXPECT_EQ(engine::PlayerPrefs::GetString("crrycoin1Stock"), "500");
    EXPECT_EQ(storage.BuildProductKey("carGolf", car.Serialize()),
              (std::vector<std::string>{"prdcarGolfStock", "prdcarGolfEquipped"}));
}

TEST_F(StoragePrefsTest, ReadBackRules) {
    Product original("carGolfPA1", "carGolfPA1", "", 0.0f);
    // Nothing stored: no dictionary, so the product keeps its construction values.
    EXPECT_FALSE(storage.GetProduct(original.id(), original.Serialize()).has_value());

    // A stock of 0 is written as "0" and read back as 0, not as the construction value.
    storage.SetProduct(original.id(), original.Serialize());
    Product loaded("carGolfPA1", "carGolfPA1", "", 5.0f);
    EXPECT_TRUE(loaded.Deserialize(storage.GetProduct(loaded.id(), loaded.Serialize())));
    EXPECT_FLOAT_EQ(loaded.stock(), 0.0f);

    // An empty stored text gives the template's value; an empty value is never written.
    engine::PlayerPrefs::SetString("prdcarGolfPA1Stock", "");
    Product fresh("carGolfPA1", "carGolfPA1", "", 3.0f);
    fresh.Deserialize(storage.GetProduct(fresh.id(), fresh.Serialize()));
    EXPECT_FLOAT_EQ(fresh.stock(), 3.0f);
    StringDictionary emptyValue;
    emptyValue.Set("Stock", "");
    storage.SetProduct("x", emptyValue);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("prdxStock"));
}
