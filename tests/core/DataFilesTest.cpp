/*
 * Runs the mission and upgrade stores on real files and checks what survives damage, a full disk,
 * a kill during a save and numbers out of range. Most cases follow one path: open a store, save
 * some progress, unload it, spoil the file, open it again and compare file, memory and log with
 * what was saved. A damaged file must be set aside under its BadPath and replaced from the backup
 * copy, or rebuilt when no usable copy exists. The stores keep their data in static state, so a
 * test has to unload them before an open can show what is on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/EncryptedDataFile.h"
#include "tests/core/StateFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class DataFilesTest : public StateFixture {
protected:
    // A new install in the same folder: every file of the last case removed.
    void Fresh() {
        // The error code overload keeps a failed listing or removal from throwing out of the test.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(_dir.Path(), ec))
            std::filesystem::remove_all(entry.path(), ec);
        // Runs the fixture's set-up again after the files are gone. Without a fresh folder a bad
        // file from the last case would still hold the first BadPath name, and the next one would
        // get a numbered name instead.
        SetUp();
    }
};

// Encrypts text the way the stores' files are encrypted. The vector stays the build's own, so a
// case that passes another key differs from a valid file in the key alone.
std::string Cipher(const std::string& text, const std::string& key = Crypto::Password) {
    const auto bytes = Crypto::EncryptToBytes(text, key, Crypto::IV);
    return std::string(bytes.begin(), bytes.end());
}

// Both stores, opened as at start-up.
struct Store {
    const char* name;
    // A function and not a stored path: the table is built before any test has set up its folder,
    // so the path has to be asked for at each use.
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
    // The node carries a member for each store, so the same bytes serve both. The 37 characters
    // encrypt to 48 bytes; the cases below cut that to 47, a ragged length, and to 32, which loses
    // the padded last block.
    const std::string valid = Cipher("{\"nodes\":[{\"car\":1,\"MissionType\":1}]}");
    // 32 bytes, a proper AES-256 size, so the case fails on the decrypted content and not on the
    // key's length.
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
            Fresh();
            // Written straight to the path with no backup copy beside it, so the store has nothing
            // to restore from and must rebuild.
            ASSERT_TRUE(engine::DataFolder::WriteAtomic(store.path(), d.bytes));
            testsupport::LogCapture log;
            store.open();
            const std::string where = std::string(store.name) + ": " + d.what;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "damaged")) << where;
            EXPECT_EQ(engine::DataFolder::Read(EncryptedDataFile::BadPath(store.path())), d.bytes)
                << where << ": the player's bytes are kept";
            EXPECT_GT(store.nodes(), 0u) << where << ": rebuilt as on a first run";
            // The rebuilt data must also have been saved: the file decrypts again and holds at
            // least one node.
            EXPECT_NE(Plain(store.path()).find("{\"nodes\":[{"), std::string::npos) << where;
        }
    }
}

// Zero bytes hold nothing of the player's, so unlike a damaged file this one leaves no bad file
// behind.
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
            // The loop has no end of its own; the parent's kill stops it. The number wraps at 40
            // to stay within the 40 missions of the catalogue.
            MissionsData::UpdateMission(eMission::Park, i % 40, eMissionState::completed, ePrize::gold,
                                        static_cast<float>(i));
            const char done = 1;
            // The byte is sent only after UpdateMission has returned, so each byte the parent
            // reads stands for one finished save. _exit leaves without running the test
            // framework's remaining code in the child.
            if (write(ready[1], &done, 1) != 1) _exit(1);
        }
    }
    // With the parent's write end closed, a child that dies early makes read return 0 and the test
    // fails instead of hanging.
    close(ready[1]);
    char done = 0;
    for (int saves = 0; saves < 25; ++saves) ASSERT_EQ(read(ready[0], &done, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    // Proves that the kill ended the child, and not its own _exit after a failed write.
    ASSERT_TRUE(WIFSIGNALED(status));

    // Whatever the moment of the kill, the file is one whole save: at least the 25 reported ones.
    const auto reread = MissionsData::FromJson(Plain(MissionsData::Path()));
    // Read from the file on purpose: the parent's memory still holds the state from before the
    // fork.
    ASSERT_TRUE(reread);
    int completed = 0;
    for (const auto& state : reread->nodes.at(0).States) completed += state.State == eMissionState::completed;
    // The first 25 saves hit missions 1 to 25, all different because the wrap comes only at 40.
    // Further saves may have finished before the kill, so the count can be higher.
    EXPECT_GE(completed, 25);
    // Unloading makes the next open go through the normal start-up path, which must not judge the
    // file damaged.
    MissionsData::Unload();
    MissionsData::InitMissionsDataStorage({{eMission::Park, 40}});
    EXPECT_FALSE(engine::DataFolder::Exists(EncryptedDataFile::BadPath(MissionsData::Path())));
}

namespace {

// Flips one bit of the file at `at` (counted from the end when negative).
void FlipByte(const std::filesystem::path& file, long at) {
    auto bytes = engine::DataFolder::Read(file).value();
    // With 48 bytes, -1 is index 47 and -2 is index 46. The offset is not checked against the
    // size, so callers must stay within the file.
    const size_t index = at >= 0 ? static_cast<size_t>(at) : bytes.size() - static_cast<size_t>(-at);
    // Exclusive or with a non-zero value changes the byte whatever it held, so the file is sure to
    // differ.
    bytes[index] = static_cast<char>(bytes[index] ^ 0x10);
    ASSERT_TRUE(engine::DataFolder::WriteAtomic(file, bytes));
}

// Some progress in each store, saved as the game saves it.
void MakeProgress(const Store& store) {
    if (std::string(store.name) == "missions") {
        // These numbers exist in the catalogue that kStores opens with: Park has missions 0 and 1,
        // DragRace only 0.
        MissionsData::UpdateMission(eMission::Park, 1, eMissionState::completed, ePrize::gold, 41.3f);
        MissionsData::UpdateMission(eMission::DragRace, 0, eMissionState::completed, ePrize::silver, 12.5f);
    } else {
        LevelUpgradeResolve::SaveLevelEquipped(eCar::carBeetle, eUpgradeIndex::UpgradeGrip, eUpgradeLevel::Level2);
    }
}

void Unload() {
    MissionsData::Unload();
    LevelUpgradeResolve::Unload();
}

// A full disk for this process: every write that would grow a file fails (the file-size limit holds
// for root too, where a small tmpfs would need mounting rights).
class FullDisk {
public:
    // The signal is ignored before the limit drops. By default SIGXFSZ ends the process; ignored,
    // the write returns an error that the code under test can handle.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _handler = signal(SIGXFSZ, SIG_IGN);
        rlimit none = _saved;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first, so there is no moment with the limit at zero and the old
        // signal handling in force.
        setrlimit(RLIMIT_FSIZE, &_saved);
        signal(SIGXFSZ, _handler);
    }

private:
    rlimit _saved{};
    void (*_handler)(int) = nullptr;
};

}  // namespace

TEST_F(DataFilesTest, OneFlippedByteRecoversFromTheCopyWithNothingLost) {
    for (const auto& store : kStores) {
        // The first byte, one in the third 16-byte block and the last. In CBC a changed byte
        // garbles its own block and one bit of the next, so the first two offsets spoil the text,
        // while the last one hits the block that holds the padding.
        for (long at : {0L, 40L, -1L}) {
            Fresh();
            store.open();
            MakeProgress(store);
            // Taken after the last save of MakeProgress, so the backup copy has to be as new as
            // the file itself; a copy one save behind would fail the comparison.
            const std::string saved = Plain(store.path());
            Unload();
            FlipByte(store.path(), at);
            // Read before the open, which replaces the file; the bad file must hold exactly these
            // bytes.
            const auto damaged = engine::DataFolder::Read(store.path());

            // Starts here so that only messages from the repairing open can satisfy the check.
            testsupport::LogCapture log;
            store.open();
            const std::string where = std::string(store.name) + " byte " + std::to_string(at);
            EXPECT_EQ(Plain(store.path()), saved) << where << ": the good copy took the file's place";
            EXPECT_EQ(engine::DataFolder::Read(EncryptedDataFile::BadPath(store.path())), damaged) << where;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "last good copy")) << where;
            // What the store holds is what was saved, not a rebuild.
            const std::string loaded = std::string(store.name) == "missions"
                                           ? MissionsData::ToJson(*MissionsData::Data())
                                           : LevelUpgradeResolve::ToJson(*LevelUpgradeResolve::Data());
            EXPECT_EQ(loaded, saved) << where;
        }
    }
}

TEST_F(DataFilesTest, TwoDamagesInARowKeepBothBadFiles) {
    for (const auto& store : kStores) {
        Fresh();
        store.open();
        MakeProgress(store);
        const std::string saved = Plain(store.path());
        std::vector<std::string> damaged;
        // Two different offsets give two different damaged files, so the checks below can tell
        // which one landed under which name.
        for (long at : {3L, -2L}) {
            Unload();
            FlipByte(store.path(), at);
            damaged.push_back(engine::DataFolder::Read(store.path()).value());
            // Each open puts the good copy back, so the second flip again spoils a whole file. The
            // first repair must also leave a usable copy, or the second could not succeed.
            store.open();
            EXPECT_EQ(Plain(store.path()), saved) << store.name;
        }
        auto second = EncryptedDataFile::BadPath(store.path());
        // The first bad file keeps its name and the later one gets "-2", so neither overwrites the
        // other.
        second += "-2";
        EXPECT_EQ(engine::DataFolder::Read(EncryptedDataFile::BadPath(store.path())), damaged[0]) << store.name;
        EXPECT_EQ(engine::DataFolder::Read(second), damaged[1]) << store.name;
    }
}

TEST_F(DataFilesTest, ADamagedFileAndCopyAreBothKeptAndTheStoreRebuilt) {
    for (const auto& store : kStores) {
        Fresh();
        store.open();
        MakeProgress(store);
        Unload();
        FlipByte(store.path(), 0);
        // FlipByte throws when there is no file to read, so this line also requires that saving
        // has made a backup copy.
        FlipByte(EncryptedDataFile::BackupPath(store.path()), 0);
        const auto damaged = engine::DataFolder::Read(store.path());
        testsupport::LogCapture log;
        store.open();
        EXPECT_EQ(engine::DataFolder::Read(EncryptedDataFile::BadPath(store.path())), damaged) << store.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be used either")) << store.name;
        EXPECT_GT(store.nodes(), 0u) << store.name;
    }
}

TEST_F(DataFilesTest, AFullDiskAtStartOrInTheMiddleOfASaveLosesNothing) {
    MissionsData::InitMissionsDataStorage({{eMission::Park, 3}});
    MissionsData::UpdateMission(eMission::Park, 0, eMissionState::completed, ePrize::gold, 30.0f);
    const std::string first = Plain(MissionsData::Path());
    MissionsData::Unload();
    {
        // At start: the file loads as it is, nothing is rebuilt over it.
        FullDisk full;
        // Opening must not depend on being able to write: with no room at all, the data in memory
        // still equals the saved file.
        MissionsData::InitMissionsDataStorage({{eMission::Park, 3}});
        EXPECT_EQ(MissionsData::ToJson(*MissionsData::Data()), first);
        // In the middle of a save: the write fails, the file on disk stays whole, the session keeps the
        // result.
        testsupport::LogCapture log;
        MissionsData::UpdateMission(eMission::Park, 1, eMissionState::completed, ePrize::silver, 31.0f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot write MissionsData.bin"));
    }
    // Mission 1 is missing from this text: the failed save must not have touched the file, while
    // the next check finds the result in memory.
    EXPECT_EQ(Plain(MissionsData::Path()), first);
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Park, 1)->State, eMissionState::completed);
    // Once there is room the next save writes everything the session holds.
    MissionsData::UpdateMission(eMission::Park, 2, eMissionState::completed, ePrize::bronze, 32.0f);
    MissionsData::Unload();
    MissionsData::InitMissionsDataStorage({{eMission::Park, 3}});
    // All three count: mission 0 from before the full disk, mission 1 whose own save failed, and
    // mission 2, whose save wrote out the whole session.
    EXPECT_EQ(MissionsData::GetQuantityMissionsComplete(eMission::Park), 3);
}

// The game is killed at a random moment of its saves, again and again, each run going on from what
// the last one left: every result whose save had returned is there at the next start.
TEST_F(DataFilesTest, SigkillDuringMissionSavesRepeatedLosesNoCompletedResult) {
    // The catalogue names a single mission, yet the saves run through ever higher numbers, so the
    // store has to add and keep states beyond it.
    const std::vector<MissionCatalogueEntry> catalogue = {{eMission::Park, 1}};
    // The seed is fixed, so the save counts and delays repeat from run to run; the exact point of
    // the kill still depends on scheduling.
    std::mt19937 random(29);
    int reported = -1;  // the highest mission number whose save returned
    for (int round = 0; round < 6; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            // The child inherits the parent's loaded store through fork. Dropping it makes the
            // child start from the file, as a newly started game would.
            MissionsData::Unload();
            MissionsData::InitMissionsDataStorage(catalogue);
            for (int i = reported + 1;; ++i) {
                // The half second is exact in a float, so the time can be compared for equality
                // later, and it ties each result to its mission number.
                MissionsData::UpdateMission(eMission::Park, i, eMissionState::completed, ePrize::gold,
                                            static_cast<float>(i) + 0.5f);
                // Sent after the save returned. A pipe write this small is not split, so the
                // parent never sees half a number.
                if (write(ready[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(ready[1]);
        // Between 1 and 20 reported saves, followed by up to 1999 microseconds, so that kills fall
        // at different points of a save.
        const int saves = 1 + static_cast<int>(random() % 20);
        int got = 0;
        for (int n = 0; n < saves; ++n) ASSERT_EQ(read(ready[0], &got, sizeof got), static_cast<ssize_t>(sizeof got));
        usleep(static_cast<useconds_t>(random() % 2000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Collects the numbers sent between the last counted read and the kill. It ends because no
        // write end is left: the parent closed its own and the child is dead.
        while (read(ready[0], &got, sizeof got) == sizeof got) {}
        // If the last round ended at 7, this child starts at 8; three counted reads give 10, and a
        // drained 12 makes 12 the new mark. A save that finished unreported is simply done again
        // in the next round.
        reported = std::max(reported, got);
        close(ready[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        MissionsData::Unload();
        MissionsData::InitMissionsDataStorage(catalogue);
        // Starts from 0 in every round, so results of earlier rounds are checked again after each
        // new kill.
        for (int i = 0; i <= reported; ++i) {
            const MissionState* state = MissionsData::GetStateMission(eMission::Park, i);
            ASSERT_EQ(state->State, eMissionState::completed) << "round " << round << " mission " << i;
            ASSERT_EQ(state->BestTime, static_cast<float>(i) + 0.5f) << "round " << round << " mission " << i;
        }
        EXPECT_FALSE(engine::DataFolder::Exists(EncryptedDataFile::BadPath(MissionsData::Path())));
    }
}

// Values a hostile or damaged file can hold: each refuses the whole document (no undefined
// conversion, nothing that would save back unreadable); the edge values that fit load and save back
// the same.
TEST_F(DataFilesTest, NumbersOutOfRangeRefuseTheDocument) {
    // Several rows sit right at a limit: 2147483648 is one more than a 32-bit int holds, 3.4e38
    // fits a float while 1e39 does not, and cars stop at 47. An allowed index is not simply a
    // range, since 3 is refused while 8 loads.
    const struct {
        const char* store;
        const char* text;
        bool loads;
    } cases[] = {
        {"missions", R"({"nodes":[{"States":[{"Number":1e20}]}]})", false},
        {"missions", R"({"nodes":[{"States":[{"Number":2147483648}]}]})", false},
        {"missions", R"({"nodes":[{"States":[{"Number":-1}]}]})", false},
        {"missions", R"({"nodes":[{"States":[{"Number":1.5}]}]})", false},
        {"missions", R"({"nodes":[{"States":[{"State":3}]}]})", false},
        {"missions", R"({"nodes":[{"States":[{"Prize":-1}]}]})", false},
        {"missions", R"({"nodes":[{"MissionType":12}]})", false},
        {"missions", R"({"nodes":[{"MissionType":18446744073709551615}]})", false},
        {"missions", R"({"nodes":[{"States":[{"BestTime":1e39}]}]})", false},
        {"missions", R"({"nodes":[{"States":[{"BestTime":-1}]}]})", false},
        {"missions", R"({"nodes":[{"States":[{"BestTime":null}]}]})", false},
        {"missions", R"({"nodes":[{"States":[{"Number":100000,"State":2,"Prize":3,"BestTime":3.4e38}]}]})", true},
        {"missions", R"({"nodes":[{"MissionType":11,"States":[{"Number":0,"BestTime":0}]}]})", true},
        {"upgrades", R"({"nodes":[{"car":1e20}]})", false},
        {"upgrades", R"({"nodes":[{"car":48}]})", false},
        {"upgrades", R"({"nodes":[{"car":-1}]})", false},
        {"upgrades", R"({"nodes":[{"car":1,"upgrades":[{"index":3}]}]})", false},
        {"upgrades", R"({"nodes":[{"car":1,"upgrades":[{"index":1,"equipped":4}]}]})", false},
        {"upgrades", R"({"nodes":[{"car":1,"upgrades":[{"index":1,"level":[1e20]}]}]})", false},
        {"upgrades", R"({"nodes":[{"car":1,"upgrades":[{"index":1,"level":[2.5]}]}]})", false},
        {"upgrades", R"({"nodes":[{"car":47,"upgrades":[{"index":8,"equipped":3,"level":[0,3]}]}]})", true},
    };
    for (const auto& c : cases) {
        const bool missions = std::string(c.store) == "missions";
        std::optional<std::string> saved;
        if (missions) {
            if (auto data = MissionsData::FromJson(c.text)) saved = MissionsData::ToJson(*data);
        } else if (auto tree = LevelUpgradeResolve::FromJson(c.text)) {
            saved = LevelUpgradeResolve::ToJson(*tree);
        }
        // Stays empty when FromJson refused the text, so having a value means the document loaded.
        EXPECT_EQ(saved.has_value(), c.loads) << c.text;
        if (!saved) continue;
        // A document that loads must also survive its own saving, or a store could write a file
        // that it refuses at the next start.
        const bool reloads = missions ? MissionsData::FromJson(*saved).has_value()
                                      : LevelUpgradeResolve::FromJson(*saved).has_value();
        EXPECT_TRUE(reloads) << c.text << " saved as " << *saved;
    }
}
