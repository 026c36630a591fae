#include "vehicle/HudText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

std::string HudText::MinutesSecondsHundredths(float seconds) {
    double value = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    // Work in whole hundredths so the three fields can never disagree (59.996 must not read 00:59:100).
    const long long hundredths = std::llround(value * 100.0);
    const long long whole = hundredths / 100;
    return fmt::format("{:02}:{:02}:{:02}", whole / 60, whole % 60, hundredths % 100);
}

long long HudText::RoundHalfEven(double value) {
    if (!std::isfinite(value)) return 0;
    // nearbyint follows the default rounding mode, which is to nearest with ties to even.
    return static_cast<long long>(std::nearbyint(value));
}

std::string HudText::Fraction(long long value, long long total, int fontSize) {
    // Our size tags are in canvas units, not shares of the text's size, and there is no superscript
    // tag: the count keeps the text's own size and the total is the smaller figure beside it.
    const int small = std::max(1, static_cast<int>(std::lround(kFractionTotalShare * static_cast<float>(fontSize))));
    return fmt::format("{}<size={}>/{}</size>", value, small, total);
}

std::string HudText::EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '<') out += "\u2060";
    }
    return out;
}
