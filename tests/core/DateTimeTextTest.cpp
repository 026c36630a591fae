/*
 * Checks three text forms in both directions: compact digit dates, US style dates and time spans.
 * Tables pair a value with its exact text, and further lists hold looser or malformed input. The
 * parsers signal failure differently: the compact one returns DateTimeMinValue, the other two
 * return no value.
 */
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/DateTimeText.h"

using namespace std::chrono;

namespace {
DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return DateTime{local_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s};
}
}  // namespace

TEST(DateTimeText, CompactDates) {
    const DateTime date = At(2026, 3, 5, 7, 8, 9);
    // Each part is padded with zeros to a fixed width, which lets the digits be read back by
    // position.
    EXPECT_EQ(Configuration::DateTimeUnParse(date), "20260305070809");
    // 14 digits carry seconds and 12 leave them at zero; other lengths are refused. The fifth row
    // has a letter O in place of a zero, so its length is right but its content is not.
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"20260305070809", date},
        {"202603050708", At(2026, 3, 5, 7, 8, 0)},
        {"2026030507", DateTimeMinValue()},
        {"", DateTimeMinValue()},
        {"2026030507080", DateTimeMinValue()},
        {"2026O305070809", DateTimeMinValue()},
        {"20260230070809", DateTimeMinValue()},  // 30 February
        {"20260305250809", DateTimeMinValue()},
        {"00000101000000", DateTimeMinValue()},
    };
    for (const auto& c : cases) EXPECT_EQ(Configuration::DateTimeParse(c.text), c.expected) << c.text;
}

TEST(DateTimeText, UsGeneralDates) {
    // Hour 0 is written as 12 AM and hour 23 as 11 PM, with no leading zero on month, day or hour.
    const struct {
        DateTime date;
        const char* text;
    } written[] = {
        {At(2026, 3, 5, 7, 8, 9), "3/5/2026 7:08:09 AM"},
        {At(2026, 12, 25, 0, 0, 0), "12/25/2026 12:00:00 AM"},
        {At(2026, 12, 25, 12, 30, 0), "12/25/2026 12:30:00 PM"},
        {At(2026, 1, 1, 23, 59, 59), "1/1/2026 11:59:59 PM"},
    };
    for (const auto& c : written) {
        EXPECT_EQ(DateTimeText::ToUsGeneral(c.date), c.text);
        EXPECT_EQ(DateTimeText::FromUsGeneral(c.text), c.date) << c.text;
    }
    // Reading accepts more than writing produces: no seconds, a 24-hour time, a date alone, and a
    // narrow no-break space before AM.
    EXPECT_EQ(DateTimeText::FromUsGeneral("3/5/2026 7:08 PM"), At(2026, 3, 5, 19, 8, 0));
    EXPECT_EQ(DateTimeText::FromUsGeneral("3/5/2026 19:08:00"), At(2026, 3, 5, 19, 8, 0));
    EXPECT_EQ(DateTimeText::FromUsGeneral("3/5/2026"), At(2026, 3, 5, 0, 0, 0));
    EXPECT_EQ(DateTimeText::FromUsGeneral("3/5/2026 7:08:09\u202FAM"), At(2026, 3, 5, 7, 8, 9));
    for (const char* bad : {"", "yesterday", "13/5/2026 1:00:00 AM", "3/5/2026 13:00:00 PM", "3/5/2026 7:08:09 XM",
                            "2/30/2026 1:00:00 AM", "3-5-2026"})
        EXPECT_EQ(DateTimeText::FromUsGeneral(bad), std::nullopt) << bad;
}

TEST(DateTimeText, TimeSpans) {
    // Days appear only when there are any, before a dot. A fraction always has seven digits, so
    // 250 milliseconds become 2500000.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::zero(), "00:00:00"},
        {hours{2} + minutes{3} + seconds{4}, "02:03:04"},
        {days{12} + hours{23} + minutes{59} + seconds{58}, "12.23:59:58"},
        {seconds{1} + milliseconds{250}, "00:00:01.2500000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeText::ToTimeSpan(c.span), c.text);
        EXPECT_EQ(DateTimeText::FromTimeSpan(c.text), c.span) << c.text;
    }
    // A shorter fraction counts as a decimal: .5 is 500 milliseconds.
    EXPECT_EQ(DateTimeText::FromTimeSpan("00:00:01.5"), seconds{1} + milliseconds{500});
    // Hours end at 23, since a full day belongs in the day part, and trailing characters are
    // refused.
    for (const char* bad : {"", "abc", "1.2.3", "10:60:00", "24:00:00", "00:00:00x"})
        EXPECT_EQ(DateTimeText::FromTimeSpan(bad), std::nullopt) << bad;
}
