#pragma once
#include <string_view>

namespace engine {

/// The language of the device's user interface, as the engine reports it to the game.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
    Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown,
};

/// The language named by a POSIX locale text such as "de_DE.UTF-8", "pt_BR" or "sr_RS@latin".
/// "C", "POSIX", an empty text and unlisted languages give `Unknown`. Every Chinese locale gives
/// `Chinese`: a desktop reports one Chinese, whatever the script.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

/// The desktop's interface language, from LC_ALL, else LC_MESSAGES, else LANG (the precedence
/// POSIX gives them); the first one that is set and not empty decides.
SystemLanguage CurrentSystemLanguage();

/// The English name of `language` ("German", "Unknown"), as log lines show it.
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace engine
