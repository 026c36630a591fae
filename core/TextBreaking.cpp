#include "core/TextBreaking.h"

#include <vector>

#include "core/Utf8.h"

std::string TextBreaking::DividirTexto(std::string_view text, int divisor, bool thai) {
    const std::u32string chars = Utf8::Decode(text);
    if (divisor <= 0 || static_cast<size_t>(divisor) >= chars.size()) return std::string(text);
    const size_t step = static_cast<size_t>(divisor);

    std::u32string out;
    if (thai) {
        for (size_t i = 0; i < chars.size(); ++i) {
            out.push_back(chars[i]);
            if ((i + 1) % (step + 1) == 0) out.push_back(U'\n');
        }
        return Utf8::Encode(out);
    }

    // Every space separates two words, so runs of spaces give empty words (kept as the game
    // always did: they still count towards the line length through the breaks they cause).
    std::vector<std::u32string> words(1);
    for (char32_t c : chars) {
        if (c == U' ') {
            words.emplace_back();
        } else {
            words.back().push_back(c);
        }
    }
    size_t line = 1;
    for (const auto& word : words) {
        if (out.size() + word.size() >= step * line) {
            out.push_back(U'\n');
            out += word;
            ++line;
        } else {
            if (!out.empty()) out.push_back(U' ');
            out += word;
        }
    }
    return Utf8::Encode(out);
}
