/*
 * Checks how the player list is filled from two sources: the car configuration selected on this
 * device and the split fields of a "P" message. Both look for a matching record first and
 * overwrite it, so the list grows only when nothing matches. A received message matches by network
 * id, while the local record stops being reused once it has been given one. Refused messages leave
 * the list as it was, and a second manager gives way to the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CarConfigurations.h"
#include "core/Configuration.h"
#include "engine/storage/PlayerPrefs.h"
#include "multiplayer/PlayersManager.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class PlayersManagerTest : public testsupport::GameWorldFixture {
protected:
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        // Accepts every car type, so selecting a car does not depend on real templates. The lookup
        // is static and outlives the test, which is why TearDown puts an empty one back.
        CarConfigurations::SetTemplateLookup([](eCar) { return true; });
        players = Make<PlayersManager>("PlayersManager");
    }
    void TearDown() override {
        CarConfigurations::SetTemplateLookup({});
        engine::PlayerPrefs::DeleteAll();
    }
    static void Select(eCar car, int paint, int wheel, int spoiler, int exhaust) {
        CarConfigurations& configuration = Configuration::Instance().Car;
        configuration.setCar(car);
        configuration.setPaint(car, paint);
        configuration.setWheel(car, wheel);
        configuration.setSpoiler(car, spoiler);
        configuration.setExhaust(car, exhaust);
    }
    PlayersManager* players = nullptr;
};

TEST_F(PlayersManagerTest, LocalPlayerIsUpdatedInPlaceUntilItConnects) {
    Select(eCar::carMustang, 1, 2, 3, 4);
    players->CreateLocalPlayer();
    Select(eCar::carCamaro, 5, 6, 7, 8);
    players->CreateLocalPlayer();
    ASSERT_EQ(players->Players().size(), 1u);
    // This reference is used only before the next CreateLocalPlayer call, because appending to the
    // list may move its records.
    const Player& local = players->Players()[0];
    EXPECT_EQ(local.Id(), "0");
    EXPECT_TRUE(local.Local());
    EXPECT_EQ(local.NetworkId(), "");
    EXPECT_EQ(local.CarType(), eCar::carCamaro);
    EXPECT_EQ(std::vector<int>({local.PaintIndex(), local.WheelIndex(), local.SpoilerIndex(), local.ExhaustIndex()}),
              std::vector<int>({5, 6, 7, 8}));

    // Once the device has its network id the local record no longer matches: a second one appears.
    players->Players()[0].SetNetworkId("17");
    players->CreateLocalPlayer();
    EXPECT_EQ(players->Players().size(), 2u);
}

TEST_F(PlayersManagerTest, ReceivedPlayerUpdatesItsRecordOrAppendsOne) {
    // The record starts with id "0" and network id "5". The message carries id "2" but ends in the
    // same "5", so the match is made on the network id and the record's own id is replaced.
    players->AddPlayer(Player("0", eCar::carGolf, 0, 0, 0, 0, true, "5"));
    EXPECT_FALSE(players->CreateReceivedPlayer({"P", "2", "12", "1", "2", "3", "4", "5"}));
    ASSERT_EQ(players->Players().size(), 1u);
    const Player& updated = players->Players()[0];
    EXPECT_EQ(updated.Id(), "2");
    EXPECT_EQ(static_cast<int>(updated.CarType()), 12);
    EXPECT_TRUE(updated.Local()) << "the local flag stays";
    EXPECT_EQ(updated.NetworkId(), "5");

    EXPECT_TRUE(players->CreateReceivedPlayer({"P", "3", "7", "0", "0", "0", "0", "9"}));
    ASSERT_EQ(players->Players().size(), 2u);
    EXPECT_FALSE(players->Players()[1].Local());
    EXPECT_EQ(PlayersManager::CreateMessage(players->Players()[1]), "P/3/7/0/0/0/0/9");
}

TEST_F(PlayersManagerTest, MalformedPlayerMessagesChangeNothing) {
    testsupport::LogCapture log;
    // Each row breaks one rule of the eight-field message and keeps the rest plausible. Numbers
    // must be whole fields, so "1x" is refused rather than read as 1.
    const std::vector<std::vector<std::string>> refused = {
        {"P", "1", "12", "1", "2", "3"},                 // short
        {"P", "1", "twelve", "1", "2", "3", "4", "5"},   // not a number
        {"P", "1", "12", "1x", "2", "3", "4", "5"},      // trailing text
        {"P", "1", "999", "1", "2", "3", "4", "5"},      // no such car
        {"P", "1", "-1", "1", "2", "3", "4", "5"},
        {"P", "1", "", "1", "2", "3", "4", "5"},
    };
    for (const auto& fields : refused) {
        EXPECT_FALSE(players->CreateReceivedPlayer(fields)) << fields[2] << " " << fields[3];
        // One manager serves all the rows, so a record left behind by any of them would also fail
        // the rows after it.
        EXPECT_TRUE(players->Players().empty());
    }
}

TEST_F(PlayersManagerTest, NetworkIdEndsAtTheDatagramsZeroPadding) {
    players->AddPlayer(Player("0", eCar::carGolf, 0, 0, 0, 0, false, "42"));
    // The explicit length of 5 keeps the zero bytes in the string; without it the text would stop
    // at "42" and the padding would go untested.
    EXPECT_FALSE(players->CreateReceivedPlayer({"P", "4", "3", "0", "0", "0", "0", std::string("42\0\0\0", 5)}));
    EXPECT_EQ(players->Players().size(), 1u);
    EXPECT_EQ(players->Players()[0].Id(), "4");
}

TEST_F(PlayersManagerTest, FirstManagerStaysAndALaterOneDestroysItself) {
    Make<PlayersManager>("Another");
    Step();
    EXPECT_EQ(PlayersManager::Instance(), players);
    EXPECT_EQ(engine::GameObject::Find("Another"), nullptr);
}

}  // namespace
