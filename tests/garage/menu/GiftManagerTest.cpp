/*
 * Feeds stored gift lists to the GiftManager singleton and checks which entries count and what
 * deleting one leaves behind. Entries are separated by '#': one digit for the kind and two for the
 * key, so "312" is wheel 12.
 */
#include "engine/storage/PlayerPrefs.h"
#include "garage/GiftManager.h"
#include "tests/garage/menu/MenuWorld.h"

namespace menutest {
namespace {

using Gifts = std::vector<GiftManager::sGift>;

// The stored list is outside input: only well-formed entries mark a gift.
TEST_F(MenuWorld, GiftMarkersAreReadOncePerCarAndMalformedEntriesSkipped) {
    struct Case {
        const char* stored;
        Gifts expected;
    };
    // "0" is too short, "x12" is not a number and "912" has no valid kind. The good entry after
    // two bad ones still counts, even without a closing '#'.
    const Case cases[] = {
        {"003#312#", {{eCar::carBeetle, eAccesory::paint, 3}, {eCar::carBeetle, eAccesory::wheel, 12}}},
        {"", {}},
        {"0#x12#212", {{eCar::carBeetle, eAccesory::exhaust, 12}}},
        {"912#", {}},
    };
    GiftManager& gifts = GiftManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The singleton keeps its gifts between cases.
        gifts.Clear();
        engine::PlayerPrefs::SetString("R01", c.stored);
        gifts.GetGiftsFromPreferences(eCar::carBeetle);
        gifts.GetGiftsFromPreferences(eCar::carBeetle);  // the menu shows the car again
        EXPECT_EQ(gifts.Gifts(), c.expected);
        EXPECT_EQ(gifts.isGift(eCar::carBeetle), !c.expected.empty());
    }
}

TEST_F(MenuWorld, DeletingAGiftRemovesItFromTheStoredList) {
    // Paint 3 is listed twice, and one deletion must remove both entries.
    engine::PlayerPrefs::SetString("R01", "003#312#003#");
    GiftManager& gifts = GiftManager::Instance();
    gifts.GetGiftsFromPreferences(eCar::carBeetle);
    gifts.DeleteGiftInPreferences(eCar::carBeetle, eAccesory::paint, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("R01"), "312#");
    gifts.GetGiftsFromPreferences(eCar::carBeetle);
    EXPECT_FALSE(gifts.Exist(eCar::carBeetle, eAccesory::paint, 3));
    EXPECT_TRUE(gifts.isGiftFromCategory(eCar::carBeetle, eAccesory::wheel));
}

}  // namespace
}  // namespace menutest
