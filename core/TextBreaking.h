#pragma once
#include <string>
#include <string_view>

/// The line-breaking routine the settings facade offers to screens and 3D labels: long texts are
/// cut into lines of about a given number of characters. Characters are code points, so a cut
/// never lands inside a multi-byte character.
class TextBreaking {
public:
    /// `text` in lines of about `divisor` characters. Latin-like scripts break at spaces; Thai
    /// writes no spaces between words, so it is cut every `divisor` + 1 characters. A divisor of 0
    /// or less, or one not smaller than the text, leaves the text unchanged.
    static std::string DividirTexto(std::string_view text, int divisor, bool thai);
};
