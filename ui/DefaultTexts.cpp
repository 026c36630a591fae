/*
 * Keeps one language and its text table in file-wide state, which each load replaces and lookups
 * read.
 */
#include "ui/DefaultTexts.h"

#include <map>

#include "engine/storage/PlayerPrefs.h"

namespace {

std::string g_language;
// The transparent comparator lets `find` take a `string_view` without building a string.
std::map<std::string, std::string, std::less<>> g_texts;

}  // namespace

void DefaultTexts::loadTextsByLang() {
    g_language = engine::PlayerPrefs::GetString("defaultLanguage");
    g_texts.clear();
    if (g_language == "en") g_texts.emplace("tag_name", "value");
}

std::string DefaultTexts::getTextValue(std::string_view key) {
    if (g_language != "en") return "-";
    const auto it = g_texts.find(key);
    return it != g_texts.end() ? it->second : "-";
}
