#pragma once
#include <string>
#include <string_view>

/// Texts the mission screens share: run times and placeholder filling.
struct MissionTimeText {
    /// Seconds as two-digit minutes, seconds and hundredths joined by colons ("01:05:25"). A value
    /// that is negative or not finite reads as 0 (a damaged store must not show garbage).
    static std::string Format(float seconds);
    /// `pattern` with every "{0}" replaced by `value`.
    static std::string FillPlaceholder(std::string_view pattern, std::string_view value);
};
