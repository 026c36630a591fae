/*
 * SavedGamesFiles is driven through a full round trip and through its failure answers, in a
 * temporary data folder. Saving writes the game bytes and a text file holding played time and
 * description; OpenGameData reads the text back and LoadGameData the bytes. Answers come through
 * callbacks after a delay, so each test makes its requests, steps the world and only then looks at
 * what was heard.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/DateTimeText.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "platform/SavedGamesFiles.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

namespace {

class SavedGamesFilesTest : public testsupport::GameWorldFixture {
protected:
    void SetUp() override {
        // The folder is set before the component exists, so it cannot touch a data folder left by
        // another test.
        engine::DataFolder::SetPath(dir.Path());
        files = Make<SavedGamesFiles>("SavedGamesFiles");
        files->_time = 0.5f;
    }
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    testsupport::TempDir dir;
    SavedGamesFiles* files = nullptr;
};

}  // namespace

TEST_F(SavedGamesFilesTest, SavesAndReadsBackAfterTheDelay) {
    // The literal is split because a hex escape would swallow the digits after it. The length is
    // given because the text holds a zero byte, which would otherwise end the string early: 1 + 14
    // + 2 = 17 bytes.
    const std::string bytes("\x0E" "20260101000000\x00\x01", 17);
    std::optional<bool> saved;
    files->SaveGame(bytes, std::chrono::hours(26) + std::chrono::seconds(5), "20260101000000|Phone", [&](bool ok) { saved = ok; });
    // Twenty steps of a sixtieth of a second are about 0.33 s, short of the 0.5 s delay; twenty
    // more make about 0.67 s.
    Step(20);
    EXPECT_FALSE(saved.has_value()) << "answered only after half a second";
    Step(20);
    ASSERT_EQ(saved, true);
    // 26 hours and 5 seconds are written as 1 day, 2 hours and 5 seconds, with "#" between time
    // and description.
    EXPECT_EQ(*engine::DataFolder::Read(SavedGamesFiles::TextFile()), "1.02:00:05#20260101000000|Phone");

    std::optional<bool> found;
    TimeSpan played{};
    std::string description;
    files->OpenGameData([&](bool ok, TimeSpan time, const std::string& text) {
        found = ok;
        played = time;
        description = text;
    });
    // The outer optional tells whether the callback ran, the inner one whether a file was read.
    std::optional<std::optional<std::string>> loaded;
    files->LoadGameData([&](const std::optional<std::string>& read) { loaded = read; });
    Step(40);
    EXPECT_EQ(found, true);
    EXPECT_EQ(played, std::chrono::hours(26) + std::chrono::seconds(5));
    EXPECT_EQ(description, "20260101000000|Phone");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, bytes);
    // Written by rename: no temporary file is left beside them.
    for (const auto& entry : std::filesystem::directory_iterator(SavedGamesFiles::TextFile().parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(SavedGamesFilesTest, MissingOrUnreadableFilesAnswerNotFound) {
    std::filesystem::create_directories(SavedGamesFiles::TextFile().parent_path());
    std::optional<bool> found;
    // Starting at -1 shows that the zero expected below came from the answer.
    TimeSpan played{-1};
    std::string description;
    files->OpenGameData([&](bool ok, TimeSpan time, const std::string& text) {
        found = ok;
        played = time;
        description = text;
    });
    std::optional<std::optional<std::string>> loaded;
    files->LoadGameData([&](const std::optional<std::string>& read) { loaded = read; });
    Step(40);
    EXPECT_EQ(found, false);
    EXPECT_EQ(played, TimeSpan::zero());
    // With no file to read, the description is still a date text that DateTimeText can parse.
    EXPECT_TRUE(DateTimeText::FromUsGeneral(description).has_value()) << description;
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->has_value());

    // A played time that does not read counts as zero; the description is kept.
    engine::DataFolder::WriteAtomic(SavedGamesFiles::TextFile(), "soon#20260101000000|Phone");
    // Cleared so that the answer to the first request cannot pass for the second.
    found.reset();
    files->OpenGameData([&](bool ok, TimeSpan time, const std::string& text) {
        found = ok;
        played = time;
        description = text;
    });
    Step(40);
    EXPECT_EQ(found, true);
    EXPECT_EQ(played, TimeSpan::zero());
    EXPECT_EQ(description, "20260101000000|Phone");
}
