#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "core/EncryptedDataFile.h"
#include "tests/core/StateFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class DataFilesTest : public StateFixture {};

std::string Cipher(const std::string& text, const std::string& key = Crypto::Password) {
    const auto bytes = Crypto::EncryptToBytes(text, key, Crypto::IV);
    return std::string(bytes.begin(), bytes.end());
}

// Both stores, opened as at start-up.
struct Store {
    const char* name;
    std::function<std::filesystem::path()> path;
    std::function<void()> open;
    std::function<size_t()> nodes;
};

const Store kStores[] = {
    {"missions", [] { return MissionsData::Path(); },
     [] { MissionsData::InitMissionsDataStorage({{eMission::Park, 2}, {eMission::DragRace, 1}}); },
     [] { return MissionsData::Data()->nodes.size(); }},
    {"upgrades", [] { return LevelUpgradeResolve::Path(); }, [] { LevelUpgradeResolve::InitUpgrades(); },
     [] { return LevelUpgradeResolve::Data()->nodes.size(); }},
};

}  // namespace

TEST_F(DataFilesTest, ADamagedFileIsSetAsideAndRebuilt) {
    const std::string valid = Cipher("{\"nodes\":[{\"car\":1,\"MissionType\":1}]}");
    const std::string otherKey = Crypto::ToBase64(Crypto::Bytes(32, 7));
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"ragged length", valid.substr(0, valid.size() - 1)},
        {"truncated by a block", valid.substr(0, valid.size() - 16)},
        {"another key", Cipher("{\"nodes\":[]}", otherKey)},
        {"not JSON", Cipher("hello")},
        {"wrong shape", Cipher("{\"nodes\":5}")},
        {"wrong member type", Cipher("{\"nodes\":[{\"MissionType\":\"x\",\"car\":\"x\"}]}")},
    };
    for (const auto& store : kStores) {
        for (const auto& d : damaged) {
            SetUp();
            ASSERT_TRUE(engine::DataFolder::WriteAtomic(store.path(), d.bytes));
            testsupport::LogCapture log;
            store.open();
            const std::string where = std::string(store.name) + ": " + d.what;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "damaged")) << where;
            EXPECT_EQ(engine::DataFolder::Read(EncryptedDataFile::BadPath(store.path())), d.bytes)
                << where << ": the player's bytes are kept";
            EXPECT_GT(store.nodes(), 0u) << where << ": rebuilt as on a first run";
            EXPECT_NE(Plain(store.path()).find("{\"nodes\":[{"), std::string::npos) << where;
        }
    }
}

TEST_F(DataFilesTest, AnEmptyFileIsRebuiltWithoutSettingItAside) {
    for (const auto& store : kStores) {
        ASSERT_TRUE(engine::DataFolder::WriteAtomic(store.path(), ""));
        store.open();
        EXPECT_GT(store.nodes(), 0u) << store.name;
        EXPECT_FALSE(engine::DataFolder::Exists(EncryptedDataFile::BadPath(store.path()))) << store.name;
    }
}

TEST_F(DataFilesTest, AProcessKilledDuringSavesLeavesAReadableFile) {
    MissionsData::InitMissionsDataStorage({{eMission::Park, 40}});
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Save as fast as possible, telling the parent after each completed save.
        for (int i = 1;; ++i) {
            MissionsData::UpdateMission(eMission::Park, i % 40, eMissionState::completed, ePrize::gold,
                                        static_cast<float>(i));
            const char done = 1;
            if (write(ready[1], &done, 1) != 1) _exit(1);
        }
    }
    close(ready[1]);
    char done = 0;
    for (int saves = 0; saves < 25; ++saves) ASSERT_EQ(read(ready[0], &done, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    // Whatever the moment of the kill, the file is one whole save: at least the 25 reported ones.
    const auto reread = MissionsData::FromJson(Plain(MissionsData::Path()));
    ASSERT_TRUE(reread);
    int completed = 0;
    for (const auto& state : reread->nodes.at(0).States) completed += state.State == eMissionState::completed;
    EXPECT_GE(completed, 25);
    MissionsData::Unload();
    MissionsData::InitMissionsDataStorage({{eMission::Park, 40}});
    EXPECT_FALSE(engine::DataFolder::Exists(EncryptedDataFile::BadPath(MissionsData::Path())));
}
