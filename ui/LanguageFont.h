#pragma once
#include <string>

/// A font as the text components choose it: a name and the face file that draws its own script.
/// Characters the face lacks are drawn by the text layer's per-script fallback fonts, so a Latin
/// font still shows a Thai word or an Arabic name instead of empty boxes.
struct LanguageFont {
    std::string name;
    std::string path;
    int faceIndex = 0;
};
