/*
 * Tests LanguageManager against small XML files written to a temporary folder: how the first
 * language is chosen, how texts are looked up, how bad files are handled, and how the instance is
 * replaced. A test usually rewrites the files it needs, asks Manager() for a new manager, starts a
 * log capture, loads, and then checks both values and log lines. The chosen language is kept in
 * PlayerPrefs, which the fixture clears around each of its tests. The locale test needs no fixture
 * and changes the LC_ALL variable instead, which it puts back at the end.
 */
#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "core/Logger.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/LanguageManager.h"

using engine::LogLevel;

namespace {

// Three languages on disk, enough to tell the stored, device and default choices apart, and a
// scene logger with logging on so the manager's lines can be checked.
struct LanguageManagerFixture : testsupport::GameWorldFixture {
    testsupport::TempDir folder;

    void SetUp() override {
        Make<Logger>("Logger")->debug = true;
        engine::PlayerPrefs::DeleteAll();
        // The key only_en has no German or French counterpart, which lets a test show that lookups
        // do not fall back to English.
        Write("en.xml", R"(<texts><t name="hello">Hello</t><t name="only_en">English only</t></texts>)");
        Write("de.xml", R"(<texts><t name="hello">Hallo</t></texts>)");
        Write("fr.xml", R"(<texts><t name="hello">Bonjour</t></texts>)");
    }
    void TearDown() override { engine::PlayerPrefs::DeleteAll(); }

    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // is complete before a manager reads it. Writing an existing name replaces the old
        // content, and binary mode keeps the bytes as given.
        std::ofstream(folder.Path() / name, std::ios::binary) << text;
    }
    static std::vector<Language> Table() {
        return {{GameLanguages::english, "en", "en.xml"},
                {GameLanguages::german, "de", "de.xml"},
                {GameLanguages::french, "fr", "fr.xml"}};
    }
    /// A manager on its own object; the previous one made here is destroyed first.
    LanguageManager* Manager(std::vector<Language> table = Table()) {
        // The old manager has to go at once, before the new one is created: while an earlier
        // manager lives, it stays the registered one. On the first call there is none to destroy.
        if (_last != nullptr) engine::Object::DestroyImmediate(_last->gameObject());
        _last = engine::GameObject::Create("Languages")->AddComponent<LanguageManager>(std::move(table));
        _last->SetResourceFolder(folder.Path());
        return _last;
    }

private:
    // Null until Manager() is first called. Managers that a test creates with Make are not tracked
    // here.
    LanguageManager* _last = nullptr;
};

}  // namespace

TEST_F(LanguageManagerFixture, FirstStartChoosesStoredThenDeviceThenEnglish) {
    struct Case {
        const char* name;
        // With nullopt the key is not written at all, which stands for a first start, unlike
        // storing an empty string.
        std::optional<std::string> stored;
        std::string device;
        GameLanguages expected;
        std::string storedAfter;
        std::string hello;
    };
    // A choice made from the device is stored, be it a match ("fr") or the English default for
    // "xx". A stored code without a row also gives English, but the device's "fr" is not tried and
    // "pt" stays stored.
    const Case cases[] = {
        {"stored choice wins over the device", "de", "fr", GameLanguages::german, "de", "Hallo"},
        {"device language matches a row", std::nullopt, "fr", GameLanguages::french, "fr", "Bonjour"},
        {"device language unknown", std::nullopt, "xx", GameLanguages::english, "en", "Hello"},
        {"stored code no longer known", "pt", "fr", GameLanguages::english, "pt", "Hello"},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetString("currentLanguage", *c.stored);
        auto* manager = Manager();
        manager->SetDeviceLanguageSource([&] { return c.device; });
        bool called = false;
        // The flag is checked without a step in between, so the callback must have run by the time
        // Initialize returns.
        manager->Initialize([&] { called = true; });

        EXPECT_TRUE(called) << c.name;
        EXPECT_EQ(manager->GetCurrentLanguage(), c.expected) << c.name;
        EXPECT_EQ(engine::PlayerPrefs::GetString("currentLanguage"), c.storedAfter) << c.name;
        EXPECT_EQ(manager->GetValue("hello"), c.hello) << c.name;
    }
}

TEST_F(LanguageManagerFixture, MissingKeyIsEmptyEvenWhenEnglishHasIt) {
    auto* manager = Manager();
    manager->Initialize();
    manager->SetCurrentLanguage(GameLanguages::german);
    // The capture starts after the language change, so the warning checked below comes from the
    // lookup and not from loading.
    testsupport::LogCapture log;
    EXPECT_EQ(manager->GetValue("only_en"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There's not exists: only_en key"));

    manager->SetCurrentLanguage(GameLanguages::english);
    EXPECT_EQ(manager->GetValue("only_en"), "English only");

    // A language with no row stores the empty code and then has no texts at all.
    manager->SetCurrentLanguage(GameLanguages::thai);
    // The second argument is what GetString returns for an absent key. Getting something other
    // than "x" proves that the key was written and not merely removed.
    EXPECT_EQ(engine::PlayerPrefs::GetString("currentLanguage", "x"), "");
    EXPECT_EQ(manager->GetValue("hello"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There's not language available for this value"));
}

// Neither Initialize nor LoadResources is called here. A lookup in that state must stay quiet,
// whereas a key missing from loaded texts is logged as a warning.
TEST_F(LanguageManagerFixture, LookupBeforeLoadingIsEmptyWithoutWarning) {
    auto* manager = Manager();
    testsupport::LogCapture log;
    EXPECT_EQ(manager->GetValue("hello"), "");
    // Checking the level instead of a text catches a warning of whatever wording, while lines of
    // other levels are allowed.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

TEST_F(LanguageManagerFixture, BrokenFilesAreSkippedWhileTheOthersLoad) {
    // These calls replace the files from SetUp, so they must come before LoadResources. The table
    // then mixes a malformed, an empty and an absent file with one good English file.
    Write("de.xml", R"(<texts><t name="hello">Hallo</t>)");  // never closed
    Write("fr.xml", "");
    auto table = Table();
    table.push_back({GameLanguages::italian, "it", "missing.xml"});
    auto* manager = Manager(table);
    testsupport::LogCapture log;
    manager->LoadResources();

    // Loaded means that the pass over the table has finished, not that each row succeeded: here
    // the German and Italian rows fail and the flag is still true.
    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Language file de.xml: parse error with message: "));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Language: missing.xml with bad filename reference"));
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Parse data completed for english language"));
    EXPECT_FALSE(log.Contains(LogLevel::Debug, "Parse data completed for german language"));

    manager->SetCurrentLanguage(GameLanguages::english);
    EXPECT_EQ(manager->GetValue("hello"), "Hello");
    manager->SetCurrentLanguage(GameLanguages::german);
    // The hello entry is complete before the point where the file breaks off, yet it must not be
    // kept: a file that fails to parse gives no texts.
    EXPECT_EQ(manager->GetValue("hello"), "") << "nothing of a malformed file is loaded";
}

TEST_F(LanguageManagerFixture, ReadsTextContentAndToleratesOddEntries) {
    // The element names differ from the other test files, and string and item are mixed under one
    // root, so entries must be recognised by their name attribute and not by their tag.
    Write("en.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<resources>
  <string name="nested">Press <b>OK</b> to <![CDATA[go & win]]></string>
  <item name="placeholder">{0} coins</item>
  <string>no name</string>
  <string name="dup">first</string>
  <string name="dup">second</string>
  <!-- a comment -->
</resources>)");
    auto* manager = Manager();
    testsupport::LogCapture log;
    manager->Initialize();
    // Initialize loads the files but also picks a language by itself. Setting English explicitly
    // keeps the checks independent of that pick.
    manager->SetCurrentLanguage(GameLanguages::english);
    // Text is gathered through child elements and CDATA in document order with the tags dropped:
    // "Press ", "OK", " to " and "go & win" join into one string.
    EXPECT_EQ(manager->GetValue("nested"), "Press OK to go & win");
    EXPECT_EQ(manager->GetValue("placeholder"), "{0} coins");
    EXPECT_EQ(manager->GetValue("dup"), "first");
    EXPECT_EQ(manager->GetValue("Placeholder"), "") << "keys compare exactly";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Duplicate key dup"));
}

TEST_F(LanguageManagerFixture, EmptyTableLoadsNothingAndStillAnswers) {
    auto* manager = Manager({});
    testsupport::LogCapture log;
    bool called = false;
    manager->Initialize([&] { called = true; });
    // The callback must run even when there is nothing to load, or code that waits for it would
    // never continue.
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There's no languages available"));
    EXPECT_EQ(manager->GetValue("hello"), "");
}

TEST_F(LanguageManagerFixture, ConversionsRoundTripAndOutOfRangeValues) {
    // The three-row table would have no code for most of the values below, so the default table is
    // used.
    LanguageManager& manager = *Manager(LanguageManager::DefaultLanguages());
    // Each value makes two round trips, one through eLanguage and one through its code string, so
    // two languages sharing a target would show up here. unknown must lie outside 1 to 17, because
    // it converts to En just as english does and could not come back.
    for (int value = 1; value <= 17; ++value) {
        const auto language = static_cast<GameLanguages>(value);
        EXPECT_EQ(LanguageManager::ConvertToGameLanguages(LanguageManager::ConvertFromGameLanguages(language)), language) << value;
        EXPECT_EQ(manager.CodeStringToGameLanguage(manager.GameLanguageToCodeString(language)), language) << value;
    }
    const std::pair<GameLanguages, eLanguage> rows[] = {
        {GameLanguages::arabic, eLanguage::Ar}, {GameLanguages::english, eLanguage::En},
        {GameLanguages::portuguese, eLanguage::Pt}, {GameLanguages::turkish, eLanguage::Tr},
        {GameLanguages::unknown, eLanguage::En}, {static_cast<GameLanguages>(40), eLanguage::En},
    };
    // Values without a counterpart, such as unknown or 40, turn into En instead of failing. The
    // two checks below show the same default in the other direction, for Max and for 18.
    for (const auto& [game, shared] : rows) EXPECT_EQ(LanguageManager::ConvertFromGameLanguages(game), shared);
    EXPECT_EQ(LanguageManager::ConvertToGameLanguages(eLanguage::Max), GameLanguages::english);
    EXPECT_EQ(LanguageManager::ConvertToGameLanguages(static_cast<eLanguage>(18)), GameLanguages::english);
    EXPECT_EQ(manager.CodeStringToGameLanguage("EN"), GameLanguages::english) << "unknown codes give the default";
    EXPECT_EQ(manager.CodeStringToGameLanguage("th"), GameLanguages::thai);
    // This direction has no English default: a language without a row gives an empty code, which
    // is what gets stored when such a language is set.
    EXPECT_EQ(manager.GameLanguageToCodeString(GameLanguages::unknown), "");
}

TEST(LanguageSystem, DesktopLocaleMapsAsTheGameMapsSystemLanguages) {
    const char* saved = std::getenv("LC_ALL");
    // The text is copied because a later setenv may change or free what getenv returned. After
    // that the pointer serves merely to tell whether the variable was set.
    const std::string keep = saved ? saved : "";
    // Setting LC_ALL is enough because it overrides the other locale variables. The rows cover
    // names with and without an encoding suffix, two regions that share Chinese, and sv_SE and C,
    // which fall back to English.
    const std::pair<const char*, GameLanguages> cases[] = {
        {"de_DE.UTF-8", GameLanguages::german}, {"zh_TW.UTF-8", GameLanguages::chinese},
        {"pt_BR", GameLanguages::portuguese}, {"tr_TR", GameLanguages::turkish},
        {"hi_IN", GameLanguages::hindi}, {"ar_SA", GameLanguages::arabic}, {"nl_NL", GameLanguages::dutch},
        {"en_GB", GameLanguages::english}, {"fr_FR", GameLanguages::french}, {"id_ID", GameLanguages::indonesian},
        {"it_IT", GameLanguages::italian}, {"ja_JP", GameLanguages::japanese}, {"ko_KR", GameLanguages::korean},
        {"pl_PL", GameLanguages::polish}, {"ru_RU", GameLanguages::russian}, {"es_ES", GameLanguages::spanish},
        {"th_TH", GameLanguages::thai}, {"zh_CN", GameLanguages::chinese},
        {"sv_SE", GameLanguages::english}, {"C", GameLanguages::english},
    };
    for (const auto& [locale, expected] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(LanguageManager::GetSystemLanguage(), expected) << locale;
    }
    // A variable that was absent is removed again, since setting it to an empty string would not
    // restore the same state. EXPECT failures do not leave the test, so this line runs after them
    // too.
    if (saved) setenv("LC_ALL", keep.c_str(), 1); else unsetenv("LC_ALL");
}

TEST_F(LanguageManagerFixture, FirstManagerRegistersAndTheNextIsFoundWhenItGoes) {
    // Make is used instead of Manager(), which would destroy the first manager before creating the
    // second; both have to be alive here.
    auto* first = Make<LanguageManager>("First");
    auto* second = Make<LanguageManager>("Second");
    EXPECT_EQ(LanguageManager::Instance(), first);
    EXPECT_EQ(ILanguageSource::Current(), first);

    engine::Object::DestroyImmediate(first->gameObject());
    // Current() has to be checked before Instance(). Instance() finds the second manager in the
    // scene and registers it, so from then on Current() returns that one and the empty state in
    // between can no longer be seen.
    EXPECT_EQ(ILanguageSource::Current(), nullptr) << "no source pointing at a destroyed manager";
    EXPECT_EQ(LanguageManager::Instance(), second) << "looked up in the scene";
    EXPECT_EQ(ILanguageSource::Current(), second);

    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(LanguageManager::Instance(), nullptr);
}

// Language files can be replaced on a desktop install: a file nested past the bound or too large is
// refused with its name (the others still load), never walked by recursion; texts nested within the
// bound keep all their text in document order.
TEST_F(LanguageManagerFixture, DeeplyNestedOrHugeFilesAreRefusedWithTheirName) {
    // Opens depth elements inside one text, with the digit i % 10 after each opening tag, and then
    // closes them. The digits show whether text from each level arrives and in the right order.
    auto nested = [](int depth) {
        std::string text = R"(<texts><t name="hello">)";
        for (int i = 0; i < depth; ++i) text += "<b>" + std::to_string(i % 10);
        for (int i = 0; i < depth; ++i) text += "</b>";
        return text + "</t></texts>";
    };
    // The texts and t elements count as levels too: 29 nested elements make 31, which is within
    // the 32 named in the message, while 200000 is far past it. The last text holds 8388609
    // characters, one more than 8 MiB, before its tags are added.
    const struct {
        std::string text;
        const char* error;  // empty: loads
    } cases[] = {
        {nested(200000), "Language file de.xml nests elements deeper than 32 levels"},
        {nested(29), ""},
        {"<texts><t name=\"hello\">" + std::string((8u << 20) + 1, 'x') + "</t></texts>",
         "Language file de.xml is larger than"},
    };
    for (const auto& c : cases) {
        Write("de.xml", c.text);
        // A new manager for each case keeps texts loaded in an earlier case from answering the
        // lookup.
        auto* manager = Manager();
        testsupport::LogCapture log;
        manager->LoadResources();
        manager->SetCurrentLanguage(GameLanguages::german);
        const std::string value = manager->GetValue("hello");
        if (*c.error != '\0') {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.error;
            EXPECT_EQ(value, "");
        } else {
            // Depth 29 gives the digits 0 to 9 twice and then 0 to 8, which makes 29 characters; a
            // lost or reordered level would change the string.
            EXPECT_EQ(value, "01234567890123456789012345678");
        }
        manager->SetCurrentLanguage(GameLanguages::english);
        EXPECT_EQ(manager->GetValue("hello"), "Hello") << "the other files still load";
    }
}
