/*
 * Checks the folder that holds the game's saved files: which names it accepts, that a write either
 * replaces a file whole or leaves the old one, where the folder lies by default, and that one
 * process at a time can hold it. DataFolder keeps its path in static state, so the fixture points
 * it at a temporary folder before each test. Failures are provoked for real, through a file-size
 * limit, folder permissions, a blocked target and a second process, and the folder is then listed
 * to see what remains.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::DataFolder;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    // The path is shared by the whole process, so setting it here also undoes what an earlier test
    // left, such as the nested folder of SetPathCreatesTheFolder.
    void SetUp() override { DataFolder::SetPath(dir.Path()); }

    // Every entry of the folder, so a test can see that no temp file was left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
        return names;
    }

    testsupport::TempDir dir;
};

// Sets an environment variable for the scope, putting the old value back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied because the pointer from getenv may not outlast the setenv
        // below. An unset variable leaves _old empty, which the destructor turns back into unset.
        if (const char* old = std::getenv(name)) _old = old;
        // A null value means the variable is removed for the scope, which differs from setting it
        // to "".
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST_F(DataFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // Two dots in a row are refused even inside a plain name such as "save..bak". The last entry
    // needs its explicit length of 3: taken as a C string it would end at the NUL and become the
    // harmless name "a".
    const std::string_view refused[] = {"..", "../prefs.sqlite", "a/b", "/etc/passwd", "a\\b", "",
                                        ".",  "x/../y",          "save..bak", std::string_view("a\0b", 3)};
    for (const std::string_view name : refused) {
        // A fresh capture for each name, so an error logged for one cannot satisfy the check for
        // the next.
        testsupport::LogCapture log;
        EXPECT_TRUE(DataFolder::File(name).empty()) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused")) << name;
    }
    for (const char* name : {"MissionsData.bin", ".hidden", "LevelUpgrades.bin.bak"})
        EXPECT_EQ(DataFolder::File(name), dir.Path() / name) << name;
}

TEST_F(DataFolderTest, WriteReplacesTheFileAndLeavesNothingElse) {
    const fs::path file = DataFolder::File("MissionsData.bin");
    // The order matters: the empty string follows nine binary bytes, so leftovers of a longer file
    // would show, and the last entry is 3 MiB to go well beyond a small write. The length 9 keeps
    // both NULs.
    const std::string contents[] = {"first", std::string("\0binary\xff\0", 9), "", std::string(3 << 20, 'z')};
    for (const auto& bytes : contents) {
        ASSERT_TRUE(DataFolder::WriteAtomic(file, bytes));
        EXPECT_EQ(DataFolder::Read(file), bytes);
        EXPECT_EQ(Entries(), std::vector<std::string>{"MissionsData.bin"});
    }
}

TEST_F(DataFolderTest, AFailedWriteKeepsThePreviousFileAndNoTempFile) {
    const fs::path file = DataFolder::File("LevelUpgrades.bin");
    ASSERT_TRUE(DataFolder::WriteAtomic(file, "old"));

    // A full disk, injected through the file-size limit: writes past it fail (EFBIG) even for root.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ kills the process; ignored, it lets the write return an error instead.
    // Only the soft limit is lowered, so it can be raised again without privileges. The 8192 bytes
    // written below cross the 4096 limit partway.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testsupport::LogCapture log;
    const bool written = DataFolder::WriteAtomic(file, std::string(8192, 'n'));
    // Limit and handler go back before the checks, so a failing expectation can still write its
    // output.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LevelUpgrades.bin"));
    EXPECT_EQ(DataFolder::Read(file), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"LevelUpgrades.bin"});
}

TEST_F(DataFolderTest, FailuresAtEachStepReportFalseAndLeaveNoTempFile) {
    // The rename step fails when the target is a folder with something in it.
    const fs::path blocked = DataFolder::File("blocked");
    fs::create_directory(blocked);
    std::ofstream(blocked / "inside") << "x";
    testsupport::LogCapture log;
    EXPECT_FALSE(DataFolder::WriteAtomic(blocked, "bytes"));
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_EQ(Entries(), std::vector<std::string>{"blocked"});
    // The temp file cannot even be made in a folder that does not exist, or for a refused name.
    EXPECT_FALSE(DataFolder::WriteAtomic(dir.Path() / "missing" / "f.bin", "bytes"));
    // File returns an empty path for a refused name, so WriteAtomic is given an empty path here
    // and must not create anything.
    EXPECT_FALSE(DataFolder::WriteAtomic(DataFolder::File("../escape"), "bytes"));
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "escape"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"blocked"});
}

TEST_F(DataFolderTest, AReadOnlyFolderKeepsThePreviousFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the file-size test covers this";
    const fs::path file = DataFolder::File("FeedbackAccesories.bin");
    ASSERT_TRUE(DataFolder::WriteAtomic(file, "old"));
    // Mode 0500 lets the owner list and enter the folder but not create or rename entries in it.
    // The old file itself stays writable, so a write straight into it would succeed and fail this
    // test.
    chmod(dir.Path().c_str(), 0500);
    testsupport::LogCapture log;
    const bool written = DataFolder::WriteAtomic(file, "new");
    chmod(dir.Path().c_str(), 0700);
    EXPECT_FALSE(written);
    EXPECT_EQ(DataFolder::Read(file), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"FeedbackAccesories.bin"});
}

TEST_F(DataFolderTest, ExistsReadAndDelete) {
    const fs::path file = DataFolder::File("ReferralPending.bin");
    testsupport::LogCapture log;
    EXPECT_FALSE(DataFolder::Exists(file));
    EXPECT_EQ(DataFolder::Read(file), std::nullopt);
    EXPECT_TRUE(log.Lines().empty()) << "a missing file is an ordinary case, not an error";
    EXPECT_TRUE(DataFolder::Delete(file)) << "already gone counts as deleted";
    ASSERT_TRUE(DataFolder::WriteAtomic(file, "x"));
    EXPECT_TRUE(DataFolder::Exists(file));
    EXPECT_TRUE(DataFolder::Delete(file));
    EXPECT_FALSE(DataFolder::Exists(file));
    EXPECT_EQ(DataFolder::Read(dir.Path()), std::nullopt) << "a folder is not a file to read";
    // Both entries are empty paths. Unlike a missing file, whose deletion counts as done, deleting
    // an empty path reports false.
    for (const fs::path& refused : {fs::path(), DataFolder::File("..")}) {
        EXPECT_FALSE(DataFolder::Exists(refused));
        EXPECT_FALSE(DataFolder::Delete(refused));
        EXPECT_EQ(DataFolder::Read(refused), std::nullopt);
    }
}

TEST_F(DataFolderTest, SetPathCreatesTheFolder) {
    // Neither "a" nor "b" exists yet, so SetPath has to create both levels.
    const fs::path nested = dir.Path() / "a" / "b";
    DataFolder::SetPath(nested);
    EXPECT_TRUE(fs::is_directory(DataFolder::Path()));
    EXPECT_EQ(DataFolder::Path(), nested);
    EXPECT_EQ(DataFolder::File("x"), nested / "x");
}

TEST(DataFolderDefault, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/p", "/xdg/data/citydrive"},
        {nullptr, "/home/p", "/home/p/.local/share/citydrive"},
        {"", "/home/p", "/home/p/.local/share/citydrive"},
        {"relative/data", "/home/p", "/home/p/.local/share/citydrive"},  // a relative value is ignored
    };
    for (const auto& c : cases) {
        // The old values come back at the end of each pass, so the cases don't affect one another.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::DefaultPath(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

// One running game per data folder: while another process holds it, taking it fails with a sentence
// that names the folder and the holder; once that process is gone (even killed) it can be taken.
TEST_F(DataFolderTest, TheFolderIsHeldByOneProcessAtATime) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child inherits the path set in SetUp, so both processes compete for the same folder. It
    // takes the lock itself after the fork, and its byte through the pipe tells the parent that
    // the attempt is over.
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const char held = DataFolder::Lock() ? 1 : 0;
        if (write(ready[1], &held, 1) != 1) _exit(1);
        // Keeps the holder alive until it is killed. It leaves through _exit in any case, so it
        // never runs the fixture's destructors or the remaining tests.
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 1);
    std::string why;
    EXPECT_FALSE(DataFolder::Lock(&why));
    EXPECT_NE(why.find("is in use by another copy of the game (process " + std::to_string(holder) + ")"),
              std::string::npos)
        << why;
    EXPECT_NE(why.find(dir.Path().string()), std::string::npos) << why;
    kill(holder, SIGKILL);
    // SIGKILL gives the holder no chance to release anything itself. Waiting for it makes sure it
    // has ended before the lock is tried again.
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(DataFolder::Lock(&why)) << why;
    EXPECT_TRUE(DataFolder::Lock()) << "taking it again in the same process";
}
