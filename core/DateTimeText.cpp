/*
 * Converts between local dates or time spans and their stored texts, and reads the local clock.
 * Writers break a value into calendar and clock fields and format them; date readers collect the
 * fields and hand them to Join, the single place where ranges and impossible dates are refused.
 * The two free-form readers move a shared position through the text with ReadNumber and Expect, so
 * the order of those calls is the grammar. A text that does not fit gives an empty optional rather
 * than an exception.
 */
#include "core/DateTimeText.h"

#include <cctype>
#include <ctime>

#include <fmt/format.h>

using namespace std::chrono;

namespace {

struct Civil {
    int year, month, day, hour, minute, second, millisecond;
};

// Flooring, unlike truncation, keeps the time of day from going negative before 1970: one
// millisecond before that year splits into 31 December 1969, 23:59:59.999.
Civil Split(DateTime date) {
    const auto days = floor<std::chrono::days>(date);
    const year_month_day ymd{days};
    const hh_mm_ss<milliseconds> tod{date - days};
    return {int(ymd.year()),          int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(tod.hours().count()), int(tod.minutes().count()), int(tod.seconds().count()),
            int(tod.subseconds().count())};
}

// The calendar check knows month lengths and leap years, so 30 February yields nothing. The text
// readers pass at most four year digits and two for other fields, which fit the narrow chrono
// types built before the check.
std::optional<DateTime> Join(int y, int mo, int d, int h, int mi, int s) {
    const year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    if (y < 1 || y > 9999 || !ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    return DateTime{local_days{ymd}} + hours{h} + minutes{mi} + seconds{s};
}

// Reads a run of decimal digits at `pos` (at most `maxDigits`); false when there is none.
bool ReadNumber(std::string_view text, size_t& pos, int maxDigits, long long& out) {
    // When no digit is found the position stays where it was, and `out` is 0.
    const size_t start = pos;
    out = 0;
    // The digit cap prevents overflow and leaves surplus digits unread, so the caller's next
    // expected separator fails on them. The cast is needed because isdigit is undefined for
    // negative char values.
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) &&
           pos - start < static_cast<size_t>(maxDigits)) {
        out = out * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

// Moves on only when the character matches, so it serves both for required separators and for
// testing optional ones.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

DateTime DateTimeLocalNow() {
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The milliseconds come from the same clock reading as the seconds; a second reading could
    // already lie in the next second.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    // `tm` counts years from 1900 and months from 0, so 126 and 2 mean March 2026. A leap second
    // of 60 is held at 59, since Join would refuse it.
    auto date = Join(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec > 59 ? 59 : local.tm_sec);
    return date ? *date + ms : DateTimeMinValue();
}

// Milliseconds are dropped, so reading the text back gives the start of that second.
std::string DateTimeText::ToCompact(DateTime date) {
    const Civil c = Split(date);
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

std::optional<DateTime> DateTimeText::FromCompact(std::string_view text) {
    if (text.size() != 12 && text.size() != 14) return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // Plain arithmetic is enough here because the length and every digit were checked above.
    // "20260305070809" splits into 2026, 03, 05, 07, 08 and 09.
    auto field = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    return Join(field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2),
                text.size() == 14 ? field(12, 2) : 0);
}

std::string DateTimeText::ToUsGeneral(DateTime date) {
    const Civil c = Split(date);
    // Hours 0 and 12 both show as 12, told apart by the marker, and hour 13 shows as 1.
    const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", c.month, c.day, c.year, hour12, c.minute, c.second,
                       c.hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTimeText::FromUsGeneral(std::string_view raw) {
    const std::string_view text = Trim(raw);
    size_t pos = 0;
    long long mo = 0, d = 0, y = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, pos, 2, mo) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 2, d) ||
        !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, y))
        return std::nullopt;
    if (pos == text.size()) return Join(int(y), int(mo), int(d), 0, 0, 0);
    if (!Expect(text, pos, ' ')) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (!ReadNumber(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, mi))
        return std::nullopt;
    // Seconds may be absent and then stay 0, but a second colon must be followed by digits.
    if (Expect(text, pos, ':') && !ReadNumber(text, pos, 2, s)) return std::nullopt;
    // Any space before the AM/PM marker, including the narrow no-break space some formatters emit.
    std::string rest;
    for (; pos < text.size(); ++pos) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        // Letters are upper-cased so "pm" matches too. Bytes from 0x80 up are skipped singly,
        // which lets a multi-byte space through, while a digit or ASCII punctuation ends the read.
        if (std::isalpha(c)) rest += static_cast<char>(std::toupper(c));
        else if (c != ' ' && c < 0x80) return std::nullopt;
    }
    if (rest == "AM" || rest == "PM") {
        if (h < 1 || h > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the afternoon offset: 12 AM becomes 0, 12 PM
        // becomes 12 and 7 PM becomes 19.
        h = h % 12 + (rest == "PM" ? 12 : 0);
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    return Join(int(y), int(mo), int(d), int(h), int(mi), int(s));
}

std::string DateTimeText::ToTimeSpan(TimeSpan span) {
    const bool negative = span < TimeSpan::zero();
    // The magnitude is split and the sign printed once in front, so minus 90 seconds reads
    // "-00:01:30".
    if (negative) span = -span;
    const auto d = duration_cast<days>(span);
    const hh_mm_ss<milliseconds> tod{span - d};
    // Built in one format call: GCC 12 warns falsely on appending to a short string here.
    const std::string dayPart = d.count() > 0 ? fmt::format("{}.", d.count()) : std::string();
    // Seven fraction digits (tenths of microseconds), as the readers of this text expect.
    const std::string fraction =
        tod.subseconds().count() != 0 ? fmt::format(".{:03}0000", tod.subseconds().count()) : std::string();
    // 93,784,500 ms is one day, 2 h, 3 min and 4.5 s, and gives "1.02:03:04.5000000".
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", negative ? "-" : "", dayPart, tod.hours().count(),
                       tod.minutes().count(), tod.seconds().count(), fraction);
}

std::optional<TimeSpan> DateTimeText::FromTimeSpan(std::string_view raw) {
    const std::string_view text = Trim(raw);
    size_t pos = 0;
    const bool negative = Expect(text, pos, '-');
    long long first = 0, d = 0, h = 0, mi = 0, s = 0;
    // Whether this number is days or hours shows only at the next character: a dot makes it days,
    // a colon hours.
    if (!ReadNumber(text, pos, 8, first)) return std::nullopt;
    if (Expect(text, pos, '.')) {
        d = first;
        if (!ReadNumber(text, pos, 2, h)) return std::nullopt;
    } else {
        h = first;
    }
    if (!Expect(text, pos, ':') || !ReadNumber(text, pos, 2, mi)) return std::nullopt;
    long long fractionMs = 0;
    if (Expect(text, pos, ':')) {
        if (!ReadNumber(text, pos, 2, s)) return std::nullopt;
        if (Expect(text, pos, '.')) {
            long long digits = 0;
            const size_t start = pos;
            if (!ReadNumber(text, pos, 7, digits)) return std::nullopt;
            // Scale the fraction to milliseconds whatever its number of digits.
            size_t count = pos - start;
            // `count` includes leading zeros, so ".05" holds 5 with two digits and becomes 50 ms,
            // while ".5" becomes 500.
            while (count < 3) {
                digits *= 10;
                ++count;
            }
            // Digits past the third are cut, not rounded: ".1239999" gives 123 ms.
            while (count > 3) {
                digits /= 10;
                --count;
            }
            fractionMs = digits;
        }
    }
    // The hour limit also holds without a day part, so a full day must be written "1.00:00:00",
    // not "24:00:00".
    if (pos != text.size() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    TimeSpan span = days{d} + hours{h} + minutes{mi} + seconds{s} + milliseconds{fractionMs};
    return negative ? -span : span;
}
