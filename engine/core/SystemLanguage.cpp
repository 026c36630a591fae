/*
 * Turns the desktop's locale settings into a `SystemLanguage` value, and such a value into its
 * English name. One constant table maps language codes to enum values, the other maps enum values
 * to names by position. Reading the environment ends in the locale parser, which does the table
 * search; nothing is kept between calls.
 */
#include "engine/core/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

namespace {

// ISO 639-1 (and the few 639-2) codes a locale starts with, for every language the enum names.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> kCodes{{
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},     {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},    {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
}};

// Indexed by the enum's numeric value, so the order must be exactly that of `SystemLanguage`: a
// language inserted in one list only would shift the names after it. "Unknown" stays last because
// `SystemLanguageName` falls back to the last entry.
constexpr std::array<std::string_view, 44> kNames{
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
    "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
    "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
    "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Hindi", "Unknown",
};

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // The language part ends at the territory, codeset or modifier separator.
    const size_t end = locale.find_first_of("_-.@");
    // Without a separator `end` is npos and the whole text is the code. "pt_BR" has its separator
    // at 2 and gives "pt"; "C" gives "c", which no row lists.
    std::string code(locale.substr(0, end));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The whole code must match, so "eng" does not count as "en". The table's declared size must
    // equal its number of rows: a spare row would hold an empty code, which an empty locale would
    // match.
    for (const auto& [iso, language] : kCodes) {
        if (code == iso) return language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage CurrentSystemLanguage() {
    // The first variable with a value decides even if its language is unlisted: LC_ALL=C gives
    // `Unknown` although LANG may say de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<size_t>(language);
    // A number cast to the enum from outside its range gets the last name instead of reading past
    // the array.
    return index < kNames.size() ? kNames[index] : kNames.back();
}

}  // namespace engine
