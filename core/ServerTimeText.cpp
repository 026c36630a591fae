/*
 * Turns the server's time text into a UTC instant, or into nothing when the text cannot be read in
 * full. Parse trims outer whitespace, tries the ISO form first and falls back to the en-US form,
 * starting again from the whole trimmed text. The ISO reader walks one shared position through the
 * text with two small helpers, and checks ranges only after the layout has matched.
 */
#include "core/ServerTimeText.h"

#include <cctype>

#include "core/DateTimeText.h"

using namespace std::chrono;

namespace {

// Reads exactly `count` digits. On failure `pos` may already have moved, so callers give up
// instead of trying another form from there.
bool Digits(std::string_view text, std::size_t& pos, int count, int& out) {
    out = 0;
    for (int i = 0; i < count; ++i, ++pos) {
        if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) return false;
        out = out * 10 + (text[pos] - '0');
    }
    return true;
}

// Consumes `c` only if it is next; otherwise `pos` stays put, which lets callers probe for
// optional parts.
bool Take(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// yyyy-MM-dd[(T| )HH:mm[:ss[.fff...]]][Z|(+|-)HH[:]mm|(+|-)HH]
std::optional<DeviceClock::UtcTime> ParseIso(std::string_view text) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, pos, 4, y) || !Take(text, pos, '-') || !Digits(text, pos, 2, mo) || !Take(text, pos, '-') ||
        !Digits(text, pos, 2, d))
        return std::nullopt;
    milliseconds fraction{0};
    if (Take(text, pos, 'T') || Take(text, pos, ' ')) {
        if (!Digits(text, pos, 2, h) || !Take(text, pos, ':') || !Digits(text, pos, 2, mi)) return std::nullopt;
        if (Take(text, pos, ':')) {
            if (!Digits(text, pos, 2, s)) return std::nullopt;
            if (Take(text, pos, '.')) {
                // Digits past the third are consumed but add nothing, because the scale reaches 0:
                // ".25" gives 200 + 50 = 250 ms, and ".2509" gives the same.
                int scale = 100, ms = 0, digits = 0;
                while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
                    ms += (text[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                    ++digits;
                }
                if (digits == 0) return std::nullopt;
                fraction = milliseconds{ms};
            }
        }
    }
    minutes offset{0};
    // Z leaves the offset at 0, as does a text without a designator.
    if (Take(text, pos, 'Z')) {
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int oh = 0, om = 0;
        if (!Digits(text, pos, 2, oh)) return std::nullopt;
        if (pos < text.size()) {
            Take(text, pos, ':');
            if (!Digits(text, pos, 2, om)) return std::nullopt;
        }
        if (oh > 14 || om > 59) return std::nullopt;
        offset = minutes{sign * (oh * 60 + om)};
    }
    // Leftover characters reject the whole text, so a valid prefix is not enough.
    if (pos != text.size()) return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const auto local = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + fraction;
    // A zone ahead of UTC has the later wall clock, so its offset is subtracted: 07:08:32+01:00
    // becomes 06:08:32 UTC.
    return DeviceClock::UtcTime{local - offset};
}

}  // namespace

std::optional<DeviceClock::UtcTime> ServerTimeText::Parse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    if (auto iso = ParseIso(text)) return iso;
    if (const std::optional<DateTime> us = DateTimeText::FromUsGeneral(text))
        return DeviceClock::UtcTime{us->time_since_epoch()};
    return std::nullopt;
}
