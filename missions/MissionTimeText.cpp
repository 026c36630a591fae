/*
 * Formats run times by splitting off whole seconds, and fills text patterns in a single
 * left-to-right pass.
 */
#include "missions/MissionTimeText.h"

#include <cmath>

#include <fmt/format.h>

std::string MissionTimeText::Format(float seconds) {
    // Must come before the cast below, since converting NaN or infinity to an integer is
    // undefined.
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    // Whole seconds make the minutes; the hundredths are the fraction left after them.
    const long long whole = static_cast<long long>(seconds);
    const long long minutes = whole / 60;
    const long long secs = whole % 60;
    // Truncated, not rounded, so 0.999 gives 99 and the field never reaches 100.
    const auto hundredths = static_cast<long long>((seconds - static_cast<float>(whole)) * 100.0f);
    return fmt::format("{:02}:{:02}:{:02}", minutes, secs, hundredths);
}

std::string MissionTimeText::FillPlaceholder(std::string_view pattern, std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, 3, "{0}") == 0) {
            // The inserted value is not scanned again, so a "{0}" inside it stays as text.
            out += value;
            i += 3;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}
