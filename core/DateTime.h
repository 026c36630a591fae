#pragma once
#include <chrono>

// Dates in the game are local wall-clock times without a zone, with millisecond resolution; the
// stored texts carry no zone either. Time spans (played time) use the same resolution.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
using TimeSpan = std::chrono::milliseconds;

/// The earliest date (1 January of year 1, midnight): what an absent or unreadable date reads as.
inline constexpr DateTime DateTimeMinValue() {
    return DateTime{std::chrono::local_days{std::chrono::year{1} / std::chrono::January / 1}};
}

/// The device's local time now.
DateTime DateTimeLocalNow();
