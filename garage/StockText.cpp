#include "garage/StockText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace KvLib::Store {

std::string StockText::Write(float value) {
    // Balances are whole numbers in practice; keep them in plain digits even when large, where the
    // shortest form would switch to an exponent ("1e+07").
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return fmt::format("{:.0f}", static_cast<double>(value));
    return fmt::format("{}", value);
}

std::optional<float> StockText::Read(std::string_view text) {
    // Stored values were written by us, but the store is outside input: trim nothing, accept a
    // leading '+' as .NET-style parsers do, and refuse anything that is not entirely a number.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> StockText::ReadBool(std::string_view text) {
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase(text, "true")) return true;
    if (equalsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace KvLib::Store
