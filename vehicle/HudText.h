#pragma once
#include <string>
#include <string_view>

/// The small text rules every HUD element shares.
class HudText {
public:
    /// A time in seconds as MM:SS:hh (75.5 gives "01:15:50"): rounded to hundredths first, so 59.996
    /// reads "01:00:00". Negative or non-finite times read as zero; minutes grow past two digits.
    static std::string MinutesSecondsHundredths(float seconds);
    /// The whole number nearest to `value`, halves to the even neighbour (measured speeds, metres).
    static long long RoundHalfEven(double value);
    /// The total's size as a share of the counter's font size.
    static constexpr float kFractionTotalShare = 0.7f;
    /// `value` + "/" + `total`: the HUD's "3/7" counters, the count in the text's own `fontSize`
    /// and the total smaller beside it.
    static std::string Fraction(long long value, long long total, int fontSize);
    /// `text` made safe to put inside rich text: every "<" is followed by an invisible word joiner,
    /// so a player's name or a downloaded text can never open a tag of its own.
    static std::string EscapeRichText(std::string_view text);
};
