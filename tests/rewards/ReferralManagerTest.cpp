/*
 * Checks when ReferralManager raises its ready event and how its pending names survive in an
 * encrypted file. The fixture gives each test a temporary data folder, empty preferences and no
 * services; a test then sets the preference and service stub it needs before it calls Initialize.
 * File tests skip Initialize and set the file path by hand. The last test covers the list's JSON
 * form alone, without a world.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/EncryptedDataFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "rewards/ReferralManager.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

namespace {

class ReferralManagerTest : public testsupport::GameWorldFixture {
protected:
    // Services and ready handlers belong to the class, not to one manager, so they are cleared
    // here as well as in the destructor.
    ReferralManagerTest() {
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        ReferralManager::ResetForTests();
        ReferralManager::Services() = {};
    }
    // The world goes first, so its managers are destroyed while the data folder still exists;
    // members such as data are destroyed only after this body.
    ~ReferralManagerTest() override {
        world.reset();
        ReferralManager::ResetForTests();
        ReferralManager::Services() = {};
        engine::PlayerPrefs::DeleteAll();
    }

    /// A manager whose handler counts the ready events.
    ReferralManager* Manager() {
        // The handler is added before the caller can run Initialize, so an event raised inside
        // that call is counted too. It captures the fixture and must not outlive it.
        auto* manager = Make<ReferralManager>("ReferralManager");
        ReferralManager::AddIntializeHandler([this] { ++readyEvents; });
        return manager;
    }

    testsupport::TempDir data;
    int readyEvents = 0;
};

TEST_F(ReferralManagerTest, ReadyEventIsRaisedOnceOnEveryPath) {
    // Referrals are off by the built-in remote value: ready at once, and later calls do nothing.
    ReferralManager* manager = Manager();
    manager->Initialize();
    manager->Initialize();
    EXPECT_EQ(readyEvents, 1);
    EXPECT_TRUE(ReferralManager::IsReady());
}

TEST_F(ReferralManagerTest, SharedInvitationWaitsForTheServiceThenSavesTheDueNames) {
    engine::PlayerPrefs::SetInt("DynamicLinkShared", 1);
    ReferralManager::NamesCallback pending;
    // The stub keeps the callback instead of calling it, which lets the test choose the moment of
    // the answer and look at the state before it.
    ReferralManager::Services().openedInvitations = [&](ReferralManager::NamesCallback answer) { pending = answer; };
    ReferralManager* manager = Manager();
    manager->_debug = true;  // the built-in remote value switches referrals off
    manager->Initialize();
    EXPECT_EQ(readyEvents, 0) << "not ready before the service has answered";
    ASSERT_TRUE(pending);
    pending({"Ana", "Bo"});
    EXPECT_EQ(readyEvents, 1);
    ASSERT_TRUE(manager->PersistentFileExists());

    // The file holds the state: a fresh manager reads it back.
    ReferralManager* other = Make<ReferralManager>("Other");
    // This manager is never initialized, so it has to be told which file to read.
    other->persistentFile = manager->persistentFile;
    ASSERT_TRUE(other->LoadFile());
    EXPECT_TRUE(other->PendingReferralRewards().IsReferred);
    EXPECT_EQ(other->PendingReferralRewards().PendingNodes.size(), 1u) << "the debug switch adds its one test name";
}

TEST_F(ReferralManagerTest, NoInvitationServiceStillReportsReady) {
    // The same start as the previous test, but with openedInvitations left empty, so no answer can
    // ever raise the event.
    engine::PlayerPrefs::SetInt("DynamicLinkShared", 1);
    ReferralManager* manager = Manager();
    manager->_debug = true;
    manager->Initialize();
    EXPECT_EQ(readyEvents, 1);
}

TEST_F(ReferralManagerTest, UnreadableFilesLeaveTheStateAndKeepTheFileAside) {
    ReferralManager* manager = Make<ReferralManager>("ReferralManager");
    manager->persistentFile = engine::DataFolder::File("ReferralPending.bin");
    manager->PendingReferralRewards().AddPendingRewards({"Keep"});
    // The texts are written through EncryptedDataFile, so what fails is their shape: an array for
    // the object, a string for the flag, a number for a name.
    const std::vector<std::string> damaged = {R"([1, 2])", R"({"IsReferred": "yes"})", R"({"PendingNodes": [3]})"};
    for (const std::string& text : damaged) {
        ASSERT_TRUE(EncryptedDataFile::Write(manager->persistentFile, text, "test"));
        EXPECT_FALSE(manager->LoadFile()) << text;
        EXPECT_EQ(manager->PendingReferralRewards().PendingNodes, std::vector<std::string>{"Keep"}) << text;
        EXPECT_TRUE(std::filesystem::exists(EncryptedDataFile::BadPath(manager->persistentFile))) << text;
    }
}

// GetPendingReward takes the name it returns off the end of the list: "b", then "a", then an empty
// string once nothing is left.
TEST(referralPendingListTest, JsonKeepsKeyOrderAndPendingNamesComeLastFirst) {
    referralPendingList list;
    list.SetReferred(true);
    list.AddPendingRewards({"a", "b"});
    EXPECT_EQ(list.ToJson(), R"({"IsReferred":true,"PendingNodes":["a","b"]})");
    const auto back = referralPendingList::FromJson(list.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PendingNodes, list.PendingNodes);
    EXPECT_EQ(list.GetPendingReward(), "b");
    EXPECT_EQ(list.GetPendingReward(), "a");
    EXPECT_EQ(list.GetPendingReward(), "");
}

}  // namespace
