#pragma once

/// The localisation manager's own numbering of the languages; `unknown` is no language at all.
/// `eLanguage` (core/eLanguage.h) is what the rest of the game passes around; the manager converts.
enum class GameLanguages {
    unknown = 0,
    arabic = 1,
    chinese = 2,
    dutch = 3,
    english = 4,
    french = 5,
    german = 6,
    hindi = 7,
    indonesian = 8,
    italian = 9,
    japanese = 10,
    korean = 11,
    polish = 12,
    portuguese = 13,
    russian = 14,
    spanish = 15,
    thai = 16,
    turkish = 17,
};
