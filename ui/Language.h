#pragma once
#include <string>

#include "ui/GameLanguages.h"

/// One row of the localisation manager's language table.
struct Language {
    GameLanguages language = GameLanguages::unknown;
    /// Stored as the player's choice and reported by the platform as the device language.
    std::string code;
    /// The language's text resource, relative to the resource folder.
    std::string filename;
};
