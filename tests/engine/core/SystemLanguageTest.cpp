/*
 * Checks how a POSIX locale string maps to a SystemLanguage, and which environment variable
 * decides when several are set.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/SystemLanguage.h"

using engine::SystemLanguage;

TEST(SystemLanguage, ReadsTheLanguageOfAPosixLocale) {
    // The language code alone decides, whatever its case: region, encoding and "@" suffix are
    // ignored, so zh_TW and zh_CN both give Chinese.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German}, {"pt_BR", SystemLanguage::Portuguese},
        {"sr_RS@latin", SystemLanguage::SerboCroatian}, {"zh_TW.UTF-8", SystemLanguage::Chinese},
        {"zh_CN", SystemLanguage::Chinese}, {"EN_us", SystemLanguage::English},
        {"hi_IN", SystemLanguage::Hindi}, {"th", SystemLanguage::Thai},
        {"C", SystemLanguage::Unknown}, {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown}, {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(engine::SystemLanguageFromLocale(locale), expected) << '"' << locale << '"';
    }
}

TEST(SystemLanguage, LcAllWinsOverLang) {
    const char* saved[] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // Copied because setenv may invalidate the text getenv returned. The old pointers serve later
    // only to tell a variable that was unset from one that was empty.
    const std::string keep[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};

    setenv("LANG", "fr_FR.UTF-8", 1);
    unsetenv("LC_MESSAGES");
    setenv("LC_ALL", "", 1);  // set but empty counts as unset
    EXPECT_EQ(engine::CurrentSystemLanguage(), SystemLanguage::French);
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(engine::CurrentSystemLanguage(), SystemLanguage::Japanese);
    EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::Japanese), "Japanese");

    // Same order as in saved and keep, since one index walks all three arrays.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) setenv(names[i], keep[i].c_str(), 1); else unsetenv(names[i]);
    }
}
