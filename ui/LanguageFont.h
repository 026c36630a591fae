#pragma once
#include <filesystem>
#include <string>
#include <vector>

/// A font as the text components choose it: a name and its faces, the first for the font's own
/// script and the others as fallbacks the text layer tries, in order, for characters the first
/// face lacks (so a Latin font still shows digits in Thai, or a Noto font Latin names in Arabic).
struct LanguageFont {
    std::string name;
    std::vector<std::filesystem::path> faces;
};
