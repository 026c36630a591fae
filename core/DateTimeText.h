#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

/// The culture-fixed date and time-span texts the game stores. None depends on the device's
/// language: they are the en-US forms written and read by our own patterns.
class DateTimeText {
public:
    /// 14 digits yyyyMMddHHmmss.
    static std::string ToCompact(DateTime date);
    /// 14 digits yyyyMMddHHmmss or 12 digits yyyyMMddHHmm (seconds 0); nothing for any other text,
    /// non-digits or an impossible date.
    static std::optional<DateTime> FromCompact(std::string_view text);

    /// The en-US general date-and-time text: "3/5/2026 7:08:09 AM".
    static std::string ToUsGeneral(DateTime date);
    /// Reads the en-US general text (seconds optional, AM/PM optional for a 24-hour time, a date
    /// alone reads as midnight); nothing when it does not parse.
    static std::optional<DateTime> FromUsGeneral(std::string_view text);

    /// A time span as [d.]hh:mm:ss[.fffffff] (the fraction only when not zero).
    static std::string ToTimeSpan(TimeSpan span);
    /// Reads [-][d.]hh:mm:ss[.fraction] or [d.]hh:mm; nothing when it does not parse.
    static std::optional<TimeSpan> FromTimeSpan(std::string_view text);
};
