#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A UTF-8 text converted to UTF-16 (what ICU and HarfBuzz read), remembering where each UTF-16 unit
/// came from so shaped clusters map back to the caller's byte offsets. Malformed UTF-8 (outside
/// input: language files, player names) becomes U+FFFD per malformed sequence instead of being trusted.
class UnicodeText {
public:
    explicit UnicodeText(std::string_view utf8);

    const std::u16string& Units() const { return _units; }
    std::size_t Length() const { return _units.size(); }
    /// Byte offset in the UTF-8 text of UTF-16 unit `index` (index == Length() gives the text's size).
    std::uint32_t Utf8Offset(std::size_t index) const { return _utf8Offset[index]; }
    /// The code point starting at `index` (a lone surrogate reads as itself).
    char32_t CodePointAt(std::size_t index) const;
    /// Index just past the code point at `index`.
    std::size_t Next(std::size_t index) const;

private:
    std::u16string _units;
    std::vector<std::uint32_t> _utf8Offset;
};

}  // namespace engine
