// The garage's "new" badges: which kinds the shown car flags, the seen-items record and its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/Crypto.h"
#include "core/EncryptedDataFile.h"
#include "core/LevelUpgradeResolve.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/FeedbackAccesoriesController.h"
#include "garage/IFeedbackButton.h"
#include "garage/MyStore.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

using engine::PlayerPrefs;
using Flag = FeedbackAccesoriesController::FlaggedAccesories;

namespace {

// One car with a paint at 1000 silver, a spoiler at 50 gold and a speed kit at 800 silver, and one
// free starter car.
std::vector<StoreCarData> Catalogue() {
    // The number in front of each price list is the item's index, so the Mustang's paid paint is
    // item 3, the key the tests later pass to SetFeedbackEntry.
    StoreCarData golf;
    golf.carType = eCar::carGolf;
    golf.paints = {{0, {StorePrice(eCurrency::coin1, 0)}}};
    StoreCarData mustang;
    mustang.carType = eCar::carMustang;
    mustang.paints = {{0, {StorePrice(eCurrency::coin1, 0)}}, {3, {StorePrice(eCurrency::coin1, 1000)}}};
    mustang.spoilers = {{1, {StorePrice(eCurrency::coin2, 50)}}};
    mustang.upgradeKits = {{eUpgradeIndex::UpgradeSpeed, {StorePrice(eCurrency::coin1, 800)}}};
    return {golf, mustang};
}

// Keeps the flags of every call, so a test can check how often it was told as well as the last
// value.
struct Badge : IFeedbackButton {
    std::vector<Flag> told;
    void ManageFeedback(Flag flags) override { told.push_back(flags); }
};

class FeedbackTest : public testsupport::GameWorldFixture {
protected:
    void SetUp() override {
        // The data folder is redirected first, so the files written later land in the temporary
        // directory. Both Unload calls drop static state that an earlier test may have left in
        // memory.
        engine::DataFolder::SetPath(_dir.Path());
        PlayerPrefs::DeleteAll();
        LevelUpgradeResolve::Unload();
        FeedbackAccesoriesController::Unload();
        MyStore::SetCarSource(Catalogue);
        auto* object = engine::GameObject::Create("Store");
        object->AddComponent<KvLib::Store::StoragePrefs>();
        store = object->AddComponent<MyStore>();
        // The car source and these prices must be in place before Step, because the store builds
        // its catalogue on its first frame.
        store->_carPrices = {CarPrice(eCar::carGolf, eCurrency::coin1, 0), CarPrice(eCar::carMustang, eCurrency::coin1, 0)};
        Step();
        FeedbackAccesoriesController::InitFeedbackSettings();
    }
    void TearDown() override {
        // The controller, the level record and the car source are static and outlive the fixture,
        // so they are reset here or the next test would start with them.
        FeedbackAccesoriesController::Unload();
        LevelUpgradeResolve::Unload();
        MyStore::SetCarSource(nullptr);
        PlayerPrefs::DeleteAll();
    }

    // Replaces both balances instead of adding to them: setting 1000 after 900 leaves 1000, not
    // 1900.
    void Balance(float silver, float gold) {
        store->FindCurrency(eCurrency::coin1)->stock(silver);
        store->FindCurrency(eCurrency::coin2)->stock(gold);
    }
    // Reads the seen-items file back from disk in decrypted form, so a test compares what was
    // really saved and not the copy in memory.
    static std::string Plain() {
        const auto file = EncryptedDataFile::Read(FeedbackAccesoriesController::Path(), "test");
        return file.text;
    }

    // Destroyed after TearDown has run, so the directory still exists while the static state is
    // being unloaded.
    testsupport::TempDir _dir;
    MyStore* store = nullptr;
};

}  // namespace

TEST_F(FeedbackTest, FlagsFollowOwnershipPricesSeenItemsAndKitLevels) {
    struct Case {
        const char* what;
        bool owned;
        float silver, gold;
        bool paintSeen;
        eUpgradeLevel kitOwned;
        Flag expected;
    };
    // A flag needs an owned car, a balance that reaches the price, an item not yet seen and, for a
    // kit, a level below Level3. The paint rows set the kit to Level3 because 1000 silver would
    // also cover the kit's 800 and add a second flag. In the second row 799 and 49 each fall one
    // short of the cheapest price in their currency.
    const Case cases[] = {
        {"an unowned car shows nothing", false, 99999, 999, false, eUpgradeLevel::BaseLevel, Flag::none},
        {"too few coins", true, 799, 49, false, eUpgradeLevel::BaseLevel, Flag::none},
        {"the kit's first price covered", true, 800, 0, false, eUpgradeLevel::BaseLevel, Flag::upgradeKit},
        {"a paint at its exact price", true, 1000, 0, false, eUpgradeLevel::Level3, Flag::paint},
        {"gold pays the spoiler", true, 0, 50, false, eUpgradeLevel::BaseLevel, Flag::spoiler},
        {"a seen paint", true, 1000, 0, true, eUpgradeLevel::Level3, Flag::none},
        {"a kit at Level3 never", true, 5000, 0, true, eUpgradeLevel::Level3, Flag::none},
        {"a kit at Level2 still", true, 5000, 0, true, eUpgradeLevel::Level2, Flag::upgradeKit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs an empty record. The copies in memory are dropped before the files are
        // removed, and InitFeedbackSettings then starts from the missing file; otherwise a paint
        // seen in one case would stay seen in the next.
        FeedbackAccesoriesController::Unload();
        LevelUpgradeResolve::Unload();
        std::filesystem::remove(FeedbackAccesoriesController::Path());
        std::filesystem::remove(LevelUpgradeResolve::Path());
        FeedbackAccesoriesController::InitFeedbackSettings();
        // Ownership is simply a stock of 1, so the car can be granted without a purchase that
        // would change the balance.
        store->FindCar(eCar::carMustang)->stock(c.owned ? 1.0f : 0.0f);
        // Levels are saved in rising order from 1 up to the wanted one, so Level2 saves level 1
        // and then level 2. BaseLevel saves nothing.
        if (c.kitOwned != eUpgradeLevel::BaseLevel)
            for (int level = 1; level <= static_cast<int>(c.kitOwned); ++level)
                LevelUpgradeResolve::SaveLevelEquipped(eCar::carMustang, eUpgradeIndex::UpgradeSpeed,
                                                       static_cast<eUpgradeLevel>(level));
        Balance(c.silver, c.gold);
        FeedbackAccesoriesController::SetCar(eCar::carMustang);
        if (c.paintSeen)
            FeedbackAccesoriesController::SetFeedbackEntry(eAccesory::paint, 3, FeedbackAccesoriesController::NoUpgrades);
        // The badge is added after SetCar and SetFeedbackEntry because both notify listeners
        // themselves. Added earlier, it would hold more than the one call expected below.
        Badge badge;
        FeedbackAccesoriesController::AddListener(&badge);
        FeedbackAccesoriesController::SetAccesoriesFeedback();
        // This has to be an ASSERT, since back() on an empty vector is undefined.
        ASSERT_EQ(badge.told.size(), 1u);
        EXPECT_EQ(static_cast<int>(badge.told.back()), static_cast<int>(c.expected));
    }
}

TEST_F(FeedbackTest, SeeingAPaintClearsItsBadgeAndIsWrittenOnce) {
    store->FindCar(eCar::carMustang)->stock(1.0f);
    Balance(1000, 0);
    Badge menu, item;
    FeedbackAccesoriesController::AddListener(&menu);
    FeedbackAccesoriesController::AddListener(&item);
    FeedbackAccesoriesController::AddListener(&menu);  // once only
    FeedbackAccesoriesController::SetCar(eCar::carMustang);
    // 1000 silver also covers the kit's 800.
    ASSERT_EQ(menu.told, std::vector<Flag>{Flag::paint | Flag::upgradeKit});
    // SetCar alone has told both badges. The whole vector is compared, so a second call to the
    // menu badge through its double registration would fail the check above.
    ASSERT_EQ(item.told, std::vector<Flag>{Flag::paint | Flag::upgradeKit});

    // True means the entry was new. The paint flag goes at once without a call to
    // SetAccesoriesFeedback, and the kit flag stays because 1000 silver still covers 800.
    EXPECT_TRUE(FeedbackAccesoriesController::SetFeedbackEntry(eAccesory::paint, 3, FeedbackAccesoriesController::NoUpgrades));
    EXPECT_EQ(menu.told.back(), Flag::upgradeKit);
    // The record nests car, accessory kind and item: 10 is the Mustang, 0 is paint and key 3 is
    // the paint's index. NoUpgrades is stored as _upgradeIndex 0.
    EXPECT_EQ(Plain(), R"({"data":[{"_carType":10,"data":[{"_accesoryType":0,"_accesoryItems":[{"key":3,"_upgradeIndex":0}]}]}]})");

    // The second time nothing is written: the file removed now stays away.
    std::filesystem::remove(FeedbackAccesoriesController::Path());
    EXPECT_FALSE(FeedbackAccesoriesController::SetFeedbackEntry(eAccesory::paint, 3, FeedbackAccesoriesController::NoUpgrades));
    EXPECT_FALSE(std::filesystem::exists(FeedbackAccesoriesController::Path()));
    // The answer comes from the record in memory, as the file is gone by now. Index 3 counts as
    // seen for paint alone; the same index under spoiler is a different entry.
    EXPECT_TRUE(FeedbackAccesoriesController::IsFeedbackPressed(eAccesory::paint, 3, FeedbackAccesoriesController::NoUpgrades));
    EXPECT_FALSE(FeedbackAccesoriesController::IsFeedbackPressed(eAccesory::spoiler, 3, FeedbackAccesoriesController::NoUpgrades));

    FeedbackAccesoriesController::RemoveListener(&item);
    FeedbackAccesoriesController::SetAccesoriesFeedback();
    // The two calls came from SetCar and from the first SetFeedbackEntry. The repeated entry and
    // the call after RemoveListener added none.
    EXPECT_EQ(item.told.size(), 2u);
}

TEST_F(FeedbackTest, AGrantThatLiftsTheBalanceFlagsAtOnce) {
    store->FindCar(eCar::carMustang)->stock(1.0f);
    // 900 silver covers the kit at 800 but not the paint at 1000. The grant of 100 reaches the
    // paint's price exactly, and GiveCoins tells the badge by itself.
    Balance(900, 0);
    Badge badge;
    FeedbackAccesoriesController::AddListener(&badge);
    FeedbackAccesoriesController::SetCar(eCar::carMustang);
    EXPECT_EQ(badge.told.back(), Flag::upgradeKit);
    store->GiveCoins(100, eCurrency::coin1);
    EXPECT_EQ(badge.told.back(), Flag::upgradeKit | Flag::paint);
}

TEST_F(FeedbackTest, NoCarShownFlagsNothingAndRecordsNothing) {
    Balance(99999, 999);
    Badge badge;
    FeedbackAccesoriesController::AddListener(&badge);
    // The grant still notifies the badge although SetCar was never called, but with no flags, even
    // though the balance would cover every price.
    store->GiveCoins(1, eCurrency::coin1);
    EXPECT_EQ(badge.told, std::vector<Flag>{Flag::none});
    EXPECT_FALSE(FeedbackAccesoriesController::SetFeedbackEntry(eAccesory::paint, 3, FeedbackAccesoriesController::NoUpgrades));
}

TEST_F(FeedbackTest, ADestroyedButtonIsNoLongerCalled) {
    {
        // The inner scope ends the badge's life without a RemoveListener call, so the count of 0
        // shows that destruction alone takes it off the list.
        Badge gone;
        FeedbackAccesoriesController::AddListener(&gone);
        EXPECT_EQ(FeedbackAccesoriesController::ListenerCount(), 1u);
    }
    EXPECT_EQ(FeedbackAccesoriesController::ListenerCount(), 0u);
    FeedbackAccesoriesController::SetAccesoriesFeedback();  // would call a dead object
}

TEST_F(FeedbackTest, TheFileRoundTripsAndADamagedOneIsSetAside) {
    // Holds one entry of each shape: paint 3 without an upgrade, and an upgrade kit whose
    // _upgradeIndex 1 reads back as UpgradeSpeed. The members are in the order ToJson writes them,
    // because the loaded data is compared as text.
    const std::string document =
        R"({"data":[{"_carType":5,"data":[{"_accesoryType":0,"_accesoryItems":[{"key":3,"_upgradeIndex":0}]},)"
        R"({"_accesoryType":4,"_accesoryItems":[{"key":0,"_upgradeIndex":1}]}]}]})";
    ASSERT_TRUE(EncryptedDataFile::Write(FeedbackAccesoriesController::Path(), document, "test"));
    // Without this the record in memory could answer the checks below in place of the file.
    FeedbackAccesoriesController::Unload();
    EXPECT_TRUE(FeedbackAccesoriesController::LoadFile());
    EXPECT_EQ(FeedbackAccesoriesController::Data().ToJson(), document);
    // The document names its car by number, so the same number is cast here to select it.
    FeedbackAccesoriesController::SetCar(static_cast<eCar>(5));
    EXPECT_TRUE(FeedbackAccesoriesController::IsFeedbackPressed(eAccesory::paint, 3, FeedbackAccesoriesController::NoUpgrades));
    EXPECT_TRUE(FeedbackAccesoriesController::IsFeedbackPressed(eAccesory::upgradeKit, 0, eUpgradeIndex::UpgradeSpeed));
    EXPECT_FALSE(FeedbackAccesoriesController::IsFeedbackPressed(eAccesory::upgradeKit, 0, eUpgradeIndex::UpgradeGrip));

    // Damaged bytes, and no good copy to fall back on: set aside, and an empty record set.
    std::filesystem::remove(EncryptedDataFile::BackupPath(FeedbackAccesoriesController::Path()));
    // Writes the raw bytes directly, past the encryption that EncryptedDataFile::Write would
    // apply.
    ASSERT_TRUE(engine::DataFolder::WriteAtomic(FeedbackAccesoriesController::Path(), "not a cipher text at all"));
    FeedbackAccesoriesController::Unload();
    // False reports the damage, yet the controller stays usable: the bad file is kept under
    // BadPath and a fresh empty record takes its place on disk.
    EXPECT_FALSE(FeedbackAccesoriesController::LoadFile());
    EXPECT_TRUE(FeedbackAccesoriesController::Data().data.empty());
    EXPECT_TRUE(std::filesystem::exists(EncryptedDataFile::BadPath(FeedbackAccesoriesController::Path())));
    EXPECT_EQ(Plain(), R"({"data":[]})");

    // A text that decrypts but is not this document is refused the same way.
    EXPECT_FALSE(FeedbackData::FromJson(R"({"data":[{"_carType":"five"}]})"));
    // A number that names no known car is refused just like a text in its place. An object without
    // a data member is valid and gives an empty record, while an array at the top level is not.
    EXPECT_FALSE(FeedbackData::FromJson(R"({"data":[{"_carType":99}]})"));
    EXPECT_FALSE(FeedbackData::FromJson("[1,2]"));
    EXPECT_TRUE(FeedbackData::FromJson(R"({})"));
}
