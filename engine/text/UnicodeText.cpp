/*
 * Decodes UTF-8 into UTF-16 in one pass, keeping a parallel array of source byte offsets.
 */
#include "engine/text/UnicodeText.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace engine {

UnicodeText::UnicodeText(std::string_view utf8) {
    // A UTF-8 byte never yields more than one UTF-16 unit, so the byte count is enough room for
    // both arrays.
    _units.reserve(utf8.size());
    _utf8Offset.reserve(utf8.size() + 1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) c = 0xFFFD;
        if (U_IS_BMP(c)) {
            _units.push_back(static_cast<char16_t>(c));
            _utf8Offset.push_back(static_cast<std::uint32_t>(start));
        } else {
            _units.push_back(static_cast<char16_t>(U16_LEAD(c)));
            _units.push_back(static_cast<char16_t>(U16_TRAIL(c)));
            // Both halves of a pair point at the same first byte: "a" followed by a four-byte
            // emoji gives offsets 0, 1, 1 and the closing 5.
            _utf8Offset.push_back(static_cast<std::uint32_t>(start));
            _utf8Offset.push_back(static_cast<std::uint32_t>(start));
        }
    }
    _utf8Offset.push_back(static_cast<std::uint32_t>(utf8.size()));
}

char32_t UnicodeText::CodePointAt(std::size_t index) const {
    UChar32 c = 0;
    // Given the trail half of a pair, U16_GET looks back and still returns the whole code point;
    // `index` must be below Length().
    U16_GET(_units.data(), 0, static_cast<std::int32_t>(index), static_cast<std::int32_t>(_units.size()), c);
    return static_cast<char32_t>(c);
}

std::size_t UnicodeText::Next(std::size_t index) const {
    auto i = static_cast<std::int32_t>(index);
    U16_FWD_1(_units.data(), i, static_cast<std::int32_t>(_units.size()));
    return static_cast<std::size_t>(i);
}

}  // namespace engine
