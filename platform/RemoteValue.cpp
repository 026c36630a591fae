#include "platform/RemoteValue.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace {

// Returns a view into the caller's characters, so it is valid only as long as they are. A text of
// blanks only becomes empty.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// en-US number text: optional sign, digits with an optional '.' fraction and exponent. Infinities and
// NaN are refused: no tuning value is meant to be one, and they poison every sum they reach.
std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a leading minus but refuses a plus, so the plus is removed first: "
    // +1.5 " gives 1.5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

RemoteValue RemoteValue::Bool(bool value) {
    RemoteValue v;
    // The argument is exactly a bool, so the variant keeps it as a switch and ToString later gives
    // a word, not a digit.
    v._value = value;
    return v;
}

RemoteValue RemoteValue::Int(std::int64_t value) {
    RemoteValue v;
    v._value = value;
    return v;
}

RemoteValue RemoteValue::Float(double value) {
    RemoteValue v;
    v._value = value;
    return v;
}

RemoteValue RemoteValue::Text(std::string value) {
    RemoteValue v;
    v._value = std::move(value);
    return v;
}

std::string RemoteValue::ToString() const {
    if (const auto* b = std::get_if<bool>(&_value)) return *b ? "True" : "False";
    if (const auto* i = std::get_if<std::int64_t>(&_value)) return fmt::format("{}", *i);
    if (const auto* d = std::get_if<double>(&_value)) return fmt::format("{}", *d);
    if (const auto* s = std::get_if<std::string>(&_value)) return *s;
    // An empty value gives an empty text, so the result alone does not tell it from a stored empty
    // string.
    return {};
}

std::optional<double> RemoteValue::ToDouble() const {
    if (const auto* b = std::get_if<bool>(&_value)) return *b ? 1.0 : 0.0;
    if (const auto* i = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&_value)) return *d;
    if (const auto* s = std::get_if<std::string>(&_value)) return ParseNumber(*s);
    return std::nullopt;
}

std::optional<std::int64_t> RemoteValue::ToLong() const {
    // Whole numbers skip the double, which has only 53 bits of precision: 9007199254740993 would
    // come back as 9007199254740992.
    if (const auto* i = std::get_if<std::int64_t>(&_value)) return *i;
    const std::optional<double> number = ToDouble();
    if (!number) return std::nullopt;
    // Drops the fraction, so "-2.7" gives -2. The range test comes before the cast because casting
    // an out-of-range double is undefined.
    const double truncated = std::trunc(*number);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (truncated >= 9223372036854775808.0 || truncated < -9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(truncated);
}

std::optional<bool> RemoteValue::ToBool() const {
    if (const auto* b = std::get_if<bool>(&_value)) return *b;
    if (const auto* s = std::get_if<std::string>(&_value)) {
        const std::string_view text = Trim(*s);
        if (EqualsIgnoreCase(text, "true")) return true;
        if (EqualsIgnoreCase(text, "false")) return false;
    }
    // Words other than true and false must parse as numbers: "0.0" gives false, "2" gives true and
    // "yes" gives nothing.
    const std::optional<double> number = ToDouble();
    if (!number) return std::nullopt;
    return *number != 0.0;
}
