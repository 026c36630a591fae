#pragma once
#include <string>
#include <string_view>

/// A built-in English table from before the language files existed, with a single placeholder
/// entry. Nothing in the game calls it; lookups go through `LanguageManager`.
class DefaultTexts {
public:
    /// Fills the table when the stored "defaultLanguage" is "en" (a single placeholder entry).
    static void loadTextsByLang();
    /// The entry's text, or "-" when the language is not "en" or the key is missing.
    static std::string getTextValue(std::string_view key);
};
