/*
 * Checks the language XML files under assets from two sides. The first test reads them directly
 * with pugixml and compares keys and placeholders with the English file, without going through the
 * manager's loader. The second loads them through LanguageManager and accepts nothing but debug
 * lines in the log, then looks up a few known texts.
 */
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "core/Logger.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/LanguageManager.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets";

// Problems are appended to error rather than ending the read, so one run names the nameless and
// duplicate entries of a file together. A parse failure returns an empty map. Because of the
// appending, a caller that reuses the string has to clear it between files.
std::map<std::string, std::string> ReadTexts(const std::filesystem::path& file, std::string& error) {
    std::map<std::string, std::string> texts;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        error = parsed.description();
        return texts;
    }
    for (const pugi::xml_node& child : document.document_element().children(  )) {
        // Children may also be text nodes, which carry no attributes and would be reported as
        // texts without a name.
        if (child.type() != pugi::node_element) continue;
        const std::string name = child.attribute("name").value();
        if (name.empty()) error += "a text without a name; ";
        // emplace does not overwrite, so the first text of a duplicated name is kept and the later
        // one is reported.
        if (!texts.emplace(name, child.text().get()).second) error += "duplicate " + name + "; ";
    }
    return texts;
}

// A multiset ignores order but keeps repeats: "{0} of {1}" matches "{1} / {0}", while "{0} {0}"
// does not match "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

}  // namespace

// Every language resource must parse and hold exactly the English keys, each with a text that keeps
// the English placeholders: a missing key shows as an empty label, a lost {0} drops a number.
TEST(LanguageFiles, EveryLanguageHasExactlyTheEnglishKeys) {
    std::string error;
    const auto english = ReadTexts(kAssets / "languages/en.xml", error);
    ASSERT_TRUE(error.empty()) << error;
    // English is the reference, so this check is fatal: with no English keys the loop over them
    // would pass without comparing a thing.
    ASSERT_FALSE(english.empty());

    for (const Language& row : LanguageManager::DefaultLanguages()) {
        error.clear();
        const auto texts = ReadTexts(kAssets / row.filename, error);
        EXPECT_TRUE(error.empty()) << row.filename << ": " << error;
        for (const auto& [key, text] : english) {
            const auto it = texts.find(key);
            if (it == texts.end()) {
                ADD_FAILURE() << row.filename << " lacks " << key;
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << row.filename << " " << key;
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << row.filename << " " << key;
        }
        // The loop above finds missing keys; this opposite direction finds extra ones, and
        // together they prove that both key sets are equal.
        for (const auto& [key, text] : texts) {
            EXPECT_TRUE(english.count(key)) << row.filename << " has " << key << ", which English lacks";
        }
    }
}

using LanguageFilesLoad = testsupport::GameWorldFixture;

TEST_F(LanguageFilesLoad, TheManagerLoadsAllSeventeenWithoutComplaint) {
    // SetCurrentLanguage writes the choice to PlayerPrefs, so they are cleared before and after to
    // keep it from reaching other tests.
    engine::PlayerPrefs::DeleteAll();
    Make<Logger>("Logger")->debug = true;
    LanguageManager& manager = *Make<LanguageManager>("Languages");
    testsupport::LogCapture log;
    manager.LoadResources();
    ASSERT_EQ(manager.Languages().size(), 17u);
    // Checking the level of each captured line makes a warning about a single file fail the test,
    // even when the count of languages is right.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Debug) << line.text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "TQV - LanguageManager - Parse data completed for thai language"));

    // Spot checks that the files are the languages they claim to be.
    const std::pair<GameLanguages, const char*> samples[] = {
        {GameLanguages::english, "Mission"}, {GameLanguages::german, "Mission"},
        {GameLanguages::spanish, "Misión"}, {GameLanguages::japanese, "ミッション"},
    };
    for (const auto& [language, expected] : samples) {
        manager.SetCurrentLanguage(language);
        EXPECT_EQ(manager.GetValue("lbl_mission"), expected) << LanguageManager::GameLanguageName(language);
    }
    engine::PlayerPrefs::DeleteAll();
}
