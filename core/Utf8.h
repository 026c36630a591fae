#pragma once
#include <string>
#include <string_view>

/// UTF-8 <-> code points for the text routines that count, reverse or cut characters: they must
/// never split a multi-byte character. Malformed bytes decode to U+FFFD each, so broken resource
/// text still shows something instead of failing.
class Utf8 {
public:
    /// The code points of `text`.
    static std::u32string Decode(std::string_view text);
    /// `codePoints` as UTF-8 (values that are not characters become U+FFFD).
    static std::string Encode(std::u32string_view codePoints);
    /// Number of code points in `text`.
    static size_t Length(std::string_view text);
};
