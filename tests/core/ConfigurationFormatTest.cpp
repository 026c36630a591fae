/*
 * Checks how Configuration turns numbers, dates and texts into what the player sees in each
 * language. The language comes from whatever ILanguageSource is registered, so the fixture
 * registers a fake one for each test, and changing its field changes the next result. Without a
 * source, the formatting falls back to English. The numeral, compact date and line-breaking
 * helpers are covered as well, with their out-of-range and malformed inputs.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/ILanguageSource.h"

using namespace std::chrono;

namespace {

struct FakeSource : ILanguageSource {
    eLanguage language = eLanguage::En;
    eLanguage CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(eLanguage value) override { language = value; }
    std::string Text(std::string_view key) const override {
        // An unknown key gives an empty text, which the tests use for missing translations.
        return key == "lbl_long" ? "aaaa bb cc" : key == "lbl_thai" ? "กกกกกกก" : "";
    }
};

struct ConfigurationFormatTest : ::testing::Test {
    FakeSource source;
    void SetUp() override { ILanguageSource::Register(&source); }
    // One test has already unregistered the source by this point, so unregistering it a second
    // time must do no harm.
    void TearDown() override { ILanguageSource::Unregister(&source); }
};

DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s = 0) {
    return local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace

TEST_F(ConfigurationFormatTest, NumbersAndDatesInEachCulture) {
    struct Case {
        eLanguage language;
        const char* culture;
        const char* number;   // 12345.5 with 2 decimals
        const char* integer;  // 1234567 with 0 decimals
        const char* date;     // 25 December 2026 19:45
    };
    const Case cases[] = {
        {eLanguage::En, "en-US", "12,345.50", "1,234,567", "12/25/2026 7:45 PM"},
        {eLanguage::De, "de-DE", "12.345,50", "1.234.567", "25.12.2026 19:45"},
        // Arabic digits and the Umm al-Qura calendar of Saudi Arabia.
        {eLanguage::Ar, "ar-SA", "١٢٬٣٤٥٫٥٠", "١٬٢٣٤٬٥٦٧", "١٦\u200F/٧\u200F/١٤٤٨ هـ ٧:٤٥ م"},
        {eLanguage::Ja, "ja-JP", "12,345.50", "1,234,567", "2026/12/25 19:45"},
        // Thai counts years in the Buddhist era.
        {eLanguage::Th, "th", "12,345.50", "1,234,567", "25/12/2569 19:45"},
        {eLanguage::Es, "es-ES", "12.345,50", "1.234.567", "25/12/2026 19:45"},
    };
    for (const Case& c : cases) {
        source.language = c.language;
        EXPECT_EQ(Configuration::getLanguageSTR(), c.culture);
        EXPECT_EQ(Configuration::NumberToString(12345.5f, 2), c.number) << c.culture;
        EXPECT_EQ(Configuration::NumberToString(1234567, 0), c.integer) << c.culture;
        EXPECT_EQ(Configuration::DateTimeToString(At(2026, 12, 25, 19, 45)), c.date) << c.culture;
    }
}

TEST_F(ConfigurationFormatTest, NumberFormsAreExact) {
    // Halves round away from zero: 0.125 gives 0.13 and -2.5 gives -3, where rounding to even
    // would give 0.12 and -2.
    const std::tuple<double, int, const char*> reals[] = {
        {0.0, 0, "0"}, {1234.0, 0, "1,234"}, {0.125, 2, "0.13"}, {-2.5, 0, "-3"}, {3.14159, 4, "3.1416"},
        {7.0, -1, "7"},  // a negative precision means none
    };
    for (const auto& [number, decimals, expected] : reals) {
        EXPECT_EQ(Configuration::NumberToString(number, decimals), expected) << number << " / " << decimals;
    }
    // Integers never pass through a 32-bit float, which would turn 16,777,217 into 16,777,216.
    EXPECT_EQ(Configuration::NumberToString(16777217, 0), "16,777,217");
    EXPECT_EQ(Configuration::NumberToString(2147483647, 1), "2,147,483,647.0");
    // This is 2^53 + 1, the first whole number a double cannot hold, so it also proves that
    // integers do not pass through a double.
    EXPECT_EQ(Configuration::NumberToString(9007199254740993LL, 0), "9,007,199,254,740,993");
}

TEST_F(ConfigurationFormatTest, LanguageChangeShowsAtOnce) {
    EXPECT_EQ(Configuration::NumberToString(1000.5, 1), "1,000.5");
    // The seconds are not shown. The same date and number are formatted again after each change,
    // so a formatter kept from the previous language would be noticed.
    EXPECT_EQ(Configuration::DateTimeToString(At(2026, 3, 5, 7, 8, 9)), "3/5/2026 7:08 AM");
    Configuration::setLanguague(eLanguage::De);
    EXPECT_EQ(source.language, eLanguage::De);
    EXPECT_EQ(Configuration::NumberToString(1000.5, 1), "1.000,5");
    EXPECT_EQ(Configuration::DateTimeToString(At(2026, 3, 5, 7, 8, 9)), "05.03.2026 07:08");
    Configuration::setLanguague(eLanguage::En);
    EXPECT_EQ(Configuration::NumberToString(1000.5, 1), "1,000.5");
}

TEST_F(ConfigurationFormatTest, WithoutALanguageManagerEverythingIsEnglish) {
    ILanguageSource::Unregister(&source);
    EXPECT_EQ(Configuration::getLanguague(), eLanguage::En);
    Configuration::setLanguague(eLanguage::De);  // nothing to tell; must not crash
    EXPECT_EQ(Configuration::getLanguageSTR(), "en-US");
    EXPECT_EQ(Configuration::GetLanguageValue("lbl_long"), "");
    // Max is the end marker rather than a language, and it takes the English culture.
    EXPECT_EQ(Configuration::CultureName(eLanguage::Max), "en-US");
    EXPECT_EQ(Configuration::CultureName(eLanguage::Zh), "zh-TW");
}

TEST_F(ConfigurationFormatTest, RomanAndJapaneseNumerals) {
    // Zero has no Roman numeral and gives an empty text. The range ends at 3999.
    const std::pair<int, const char*> roman[] = {
        {0, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {1994, "MCMXCIV"},
        {3999, "MMMCMXCIX"}, {4000, "4000"}, {-1, "-1"},  // out of range: digits, never a throw
    };
    for (const auto& [number, expected] : roman) EXPECT_EQ(Configuration::NumberToRoman(number), expected) << number;

    // Tens and units are joined, and a leading one is left out: 11 is ten-one, 21 is two-ten-one.
    // Zero has its own sign, and from 100 on plain digits are used.
    const std::pair<int, const char*> japanese[] = {
        {0, "〇"}, {7, "七"}, {10, "十"}, {11, "十一"}, {19, "十九"}, {20, "二十"}, {21, "二十一"},
        {40, "四十"}, {99, "九十九"}, {100, "100"}, {-3, "-3"},
    };
    for (const auto& [number, expected] : japanese) EXPECT_EQ(Configuration::numberToJapanese(number), expected) << number;

    // In Japanese, NumberToRoman gives Japanese numerals, so 4 becomes 四 and not IV. Numbers out
    // of range are still digits.
    source.language = eLanguage::Ja;
    EXPECT_EQ(Configuration::NumberToRoman(4), "四");
    EXPECT_EQ(Configuration::NumberToRoman(4000), "4000");
}

TEST_F(ConfigurationFormatTest, CompactDatesRoundTripAndBadTextsReadAsNever) {
    const DateTime date = At(2026, 3, 5, 7, 8, 9);
    EXPECT_EQ(Configuration::DateTimeUnParse(date), "20260305070809");
    EXPECT_EQ(Configuration::DateTimeParse("20260305070809"), date);
    // Twelve digits are accepted too, and the seconds are then 0.
    EXPECT_EQ(Configuration::DateTimeParse("202603050708"), At(2026, 3, 5, 7, 8, 0));
    // In order: ten digits, nothing, thirteen digits, month 13, a letter in the last place, and
    // letters only. None may throw or give a half-read date.
    const char* never[] = {"2026030507", "", "2026030507080", "20261305070809", "2026030507080x", "abcdefghijklmn"};
    for (const char* text : never) EXPECT_EQ(Configuration::DateTimeParse(text), DateTimeMinValue()) << '"' << text << '"';
}

TEST_F(ConfigurationFormatTest, TextsAreBrokenInTheInterfaceLanguage) {
    EXPECT_EQ(Configuration::GetLanguageValue("lbl_long"), "aaaa bb cc");
    // The break replaces the space before the word that would pass the width: "aaaa bb" is 7 long,
    // so "bb" moves down, and "bb cc" fits exactly in 5.
    EXPECT_EQ(Configuration::GetLanguageValue("lbl_long", 5), "aaaa\nbb cc");
    EXPECT_EQ(Configuration::GetLanguageValue("missing", 5), "");
    source.language = eLanguage::Th;
    // Thai text has no spaces to break at. Lengths are counted in characters, not in the three
    // UTF-8 bytes each of these takes; a width of 2 gives pieces of three.
    EXPECT_EQ(Configuration::GetLanguageValue("lbl_thai", 2), "กกก\nกกก\nก");
    EXPECT_EQ(Configuration::DividirTexto("aaaa bb cc", 5), "aaaa b\nb cc") << "Thai cuts by characters, spaces or not";
}
