#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Close(); }
    void TearDown() override { PlayerPrefs::Close(); }
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    }
    std::filesystem::path File() const { return dir.Path() / "prefs.sqlite"; }

    testsupport::TempDir dir;
};

using Stored = std::variant<int, float, std::string>;
struct Entry {
    std::string key;
    Stored value;
};

void Write(const Entry& e) {
    if (auto* i = std::get_if<int>(&e.value)) PlayerPrefs::SetInt(e.key, *i);
    if (auto* f = std::get_if<float>(&e.value)) PlayerPrefs::SetFloat(e.key, *f);
    if (auto* s = std::get_if<std::string>(&e.value)) PlayerPrefs::SetString(e.key, *s);
}

// Reads the entry back with its own type; NaN compares by being NaN, floats bit for bit otherwise.
bool ReadsBack(const Entry& e) {
    if (auto* i = std::get_if<int>(&e.value)) return PlayerPrefs::GetInt(e.key, *i ^ 1) == *i;
    if (auto* f = std::get_if<float>(&e.value)) {
        const float got = PlayerPrefs::GetFloat(e.key, 12345.0f);
        if (std::isnan(*f)) return std::isnan(got);
        return got == *f && std::signbit(got) == std::signbit(*f);
    }
    const auto& s = std::get<std::string>(e.value);
    return PlayerPrefs::GetString(e.key, s + "#") == s;
}

const std::vector<Entry>& Awkward() {
    static const std::vector<Entry> entries = {
        {"coins", 0},
        {"max", std::numeric_limits<int>::max()},
        {"min", std::numeric_limits<int>::min()},
        {"volume_level", 0.75f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"negzero", -0.0f},
        {"inf", std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"currentLanguage", std::string("Español")},
        {"empty", std::string()},
        {"nul", std::string("a\0b", 3)},
        {"quote's", std::string("'); DROP TABLE prefs; --")},
        {"'); DROP TABLE prefs; --", 7},
        {"M1N2S", 3},
        {"ключ", std::string("значение")},
        {std::string("k\0ey", 4), 9},
        {"", std::string("empty key")},
        {"long", std::string(100000, 'x')},
    };
    return entries;
}

}  // namespace

TEST_F(PlayerPrefsTest, AwkwardKeysAndValuesSurviveReopening) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    for (const auto& e : Awkward()) Write(e);
    for (const auto& e : Awkward()) EXPECT_TRUE(ReadsBack(e)) << "before reopening: " << e.key;
    Reopen();
    for (const auto& e : Awkward()) EXPECT_TRUE(ReadsBack(e)) << "after reopening: " << e.key;
}

TEST_F(PlayerPrefsTest, TypesAreKeptApartAndMissingKeysGiveTheDefault) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "7");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "live" : "reopened");
        EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
        EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
        EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
        EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
        EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
        EXPECT_TRUE(PlayerPrefs::HasKey("s"));
        Reopen();
    }
    // Writing another type replaces the key: the old type reads as missing.
    PlayerPrefs::SetString("i", "now text");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, DeletionsAreDurable) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never there");
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::SetInt("b", 3);  // the store still takes writes after a delete-all
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
}

TEST_F(PlayerPrefsTest, WithoutAFileValuesLiveInMemoryUntilClose) {
    PlayerPrefs::SetInt("score", 10);
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 10);
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("score"));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PlayerPrefsTest, AFileThatIsNotADatabaseIsLeftAloneAndTheGameRunsInMemory) {
    const std::string garbage = "this is not a database, but it is the player's file\n";
    std::ofstream(File(), std::ios::binary) << garbage;
    testsupport::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(dir.Path()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.sqlite"));
    PlayerPrefs::SetInt("coins", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    PlayerPrefs::Close();
    std::ifstream in(File(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST_F(PlayerPrefsTest, AMissingFolderFailsToOpenWithAnError) {
    testsupport::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(dir.Path() / "no" / "such" / "folder"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefs"));
    PlayerPrefs::SetFloat("f", 1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.0f);
}

TEST_F(PlayerPrefsTest, AFullDiskLosesOnlyTheWriteThatDidNotFit) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    PlayerPrefs::SetInt("coins", 5);
    // A full disk, through the file-size limit (it holds for root too); writes past it fail with EFBIG.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 256 << 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testsupport::LogCapture log;
    PlayerPrefs::SetString("big", std::string(1 << 20, 'b'));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefs")) << "the failure is reported";
    EXPECT_EQ(PlayerPrefs::GetString("big").size(), 1u << 20) << "the session keeps the value";
    PlayerPrefs::SetInt("after", 1);  // the store recovers once there is room again
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("big"));
}

// Unchanged values are not written again, but a value whose write failed must be, even when the
// session already holds it: otherwise a save after the disk frees up would silently skip it.
TEST_F(PlayerPrefsTest, AFailedWriteIsRetriedWithTheSameValue) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 256 << 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string big(1 << 20, 'b');
    {
        testsupport::LogCapture quiet;
        PlayerPrefs::SetString("big", big);
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    PlayerPrefs::SetString("big", big);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("big"), big);
}

TEST_F(PlayerPrefsTest, RowsOfUnknownShapeAreSkippedAndTheRestLoads) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    PlayerPrefs::SetInt("good", 1);
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('future', 9, 1);"
                           "INSERT INTO prefs VALUES('wide', 0, 9000000000);"
                           "INSERT INTO prefs VALUES('textint', 0, 'abc');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    testsupport::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    for (const char* key : {"future", "wide", "textint"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, key)) << key;
    }
}

// A child writes in a loop and reports each write that returned through a pipe; it is killed at an
// arbitrary moment. Every reported write must be there after reopening, with nothing torn.
TEST_F(PlayerPrefsTest, EveryWriteThatReturnedSurvivesSigkill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        if (!PlayerPrefs::Open(dir.Path())) _exit(2);
        for (int i = 0;; ++i) {
            PlayerPrefs::SetInt("i" + std::to_string(i % 500), i);
            PlayerPrefs::SetString("s" + std::to_string(i % 500), std::string(static_cast<size_t>(i % 700), 'a'));
            PlayerPrefs::SetFloat("last", static_cast<float>(i));
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
    }
    close(fds[1]);
    int last = -1, got = 0;
    // Let it run past the 500-key cycle so rows are being replaced when it dies.
    while (last < 1500 && read(fds[0], &got, sizeof got) == sizeof got) last = got;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // The child may have run ahead of our reading: what it reported before dying is still in the pipe.
    while (read(fds[0], &got, sizeof got) == sizeof got) last = got;
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own with status " << status;
    ASSERT_GE(last, 1500);

    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_GE(PlayerPrefs::GetFloat("last", -1.0f), static_cast<float>(last));
    int wrong = 0;
    for (int k = 0; k < 500; ++k) {
        // The newest reported write of this slot, or the one in flight when the child died.
        const int reported = last - ((last - k) % 500 + 500) % 500;
        const int value = PlayerPrefs::GetInt("i" + std::to_string(k), -1);
        const std::string text = PlayerPrefs::GetString("s" + std::to_string(k), "?");
        auto written = [&](int i) { return text == std::string(static_cast<size_t>(i % 700), 'a'); };
        const bool ok = (value == reported || value == reported + 500) && (written(reported) || written(reported + 500));
        wrong += ok ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
}

namespace {

// A full disk for this process: every write that would grow or change a file fails.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _handler = signal(SIGXFSZ, SIG_IGN);
        rlimit none = _saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        signal(SIGXFSZ, _handler);
    }

private:
    rlimit _saved{};
    void (*_handler)(int) = nullptr;
};

int ErrorLines(const testsupport::LogCapture& log) {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.level == LogLevel::Error;
    return count;
}

}  // namespace

// With no room at start the player's settings are still the ones shown; the failure is said once,
// however many writes follow, and nothing stored is lost.
TEST_F(PlayerPrefsTest, AFullDiskAtStartKeepsThePlayersValuesAndSaysSoOnce) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    PlayerPrefs::SetInt("coins", 1234);
    PlayerPrefs::SetInt("session_counter", 7);
    PlayerPrefs::Close();
    {
        FullDisk full;
        testsupport::LogCapture log;
        PlayerPrefs::Open(dir.Path());
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1234) << "never a fresh profile over the real one";
        for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("coins", 2000 + i);
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2049);
        EXPECT_EQ(ErrorLines(log), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "File too large")) << "the system's reason is given: "
                                                                        << (log.Lines().empty() ? "" : log.Lines()[0].text);
        PlayerPrefs::Close();
    }
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1234);
    EXPECT_EQ(PlayerPrefs::GetInt("session_counter"), 7);
}

// A store that cannot even be opened for writing (here: an older rollback-journal file that would
// have to be converted, on a full disk) is read and kept read-only for the session.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeWrittenIsReadOnlyForTheSession) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
                           "INSERT INTO prefs VALUES('coins', 0, 1234);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        FullDisk full;
        testsupport::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(dir.Path()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "kept read-only for this session")) << "said once, with the reason";
        EXPECT_EQ(ErrorLines(log), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1234);
        PlayerPrefs::SetInt("coins", 5);
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5) << "the session goes on in memory";
        PlayerPrefs::Close();
    }
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1234);
}

// A wipe and its rebuild in one batch: a process killed inside the batch leaves the old values on
// disk; a batch that ends (or a close with one open) commits everything.
TEST_F(PlayerPrefsTest, ABatchIsOnDiskWholeOrNotAtAll) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    PlayerPrefs::SetInt("coins", 500);
    PlayerPrefs::SetString("name", "old");
    PlayerPrefs::Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!PlayerPrefs::Open(dir.Path())) _exit(2);
        PlayerPrefs::BeginBatch();
        PlayerPrefs::DeleteAll();
        for (int i = 0; i < 200; ++i) PlayerPrefs::SetInt("k" + std::to_string(i), i);
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 500);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "old");
    EXPECT_FALSE(PlayerPrefs::HasKey("k0"));

    // Nested batches: reads see the changes at once, the outermost end commits them.
    PlayerPrefs::BeginBatch();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::BeginBatch();
    PlayerPrefs::SetInt("k1", 1);
    PlayerPrefs::EndBatch();
    EXPECT_EQ(PlayerPrefs::GetInt("k1"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::SetInt("k2", 2);
    PlayerPrefs::EndBatch();
    PlayerPrefs::EndBatch();  // one end too many changes nothing
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("k1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("k2"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

    PlayerPrefs::BeginBatch();
    PlayerPrefs::SetInt("k3", 3);
    Reopen();  // closed with the batch open
    EXPECT_EQ(PlayerPrefs::GetInt("k3"), 3);
    PlayerPrefs::SetInt("k4", 4);  // and later writes commit on their own again
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("k4"), 4);
}
