/*
 * Translates between keys and their written names through one table whose index is the key's
 * value. FromName searches it and Name indexes it, so the table has to follow the order of the Key
 * enumeration exactly.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

// In the order of the enumeration, so a key's value is its index.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6",
    "Alpha7", "Alpha8", "Alpha9", "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5",
    "Keypad6", "Keypad7", "Keypad8", "Keypad9", "KeypadEnter", "KeypadPlus", "KeypadMinus", "KeypadMultiply",
    "KeypadDivide", "KeypadPeriod", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11",
    "F12", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Space", "Return", "Escape", "Backspace",
    "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown", "LeftShift", "RightShift", "LeftControl",
    "RightControl", "LeftAlt", "RightAlt", "Comma", "Period", "Minus", "Equals", "Slash", "Backslash",
    "Semicolon", "Quote", "LeftBracket", "RightBracket", "BackQuote",
};
// A key added to the enumeration needs its name here too.
static_assert(kNames.back() == "BackQuote" && !kNames[kNames.size() - 2].empty());

// Folds only the letters A to Z, whatever the locale; other characters must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// Starts at 1 to pass over 'None', which gives Key::None anyway. 'leftarrow' finds LeftArrow, but
// '1' finds nothing, since that key is called 'Alpha1'.
Key KeyNames::FromName(std::string_view name) {
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (SameIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
    }
    return Key::None;
}

std::string_view KeyNames::Name(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // Key::Count and anything above it fall back to the first entry, 'None'.
    return i < kNames.size() ? kNames[i] : kNames[0];
}

}  // namespace engine
