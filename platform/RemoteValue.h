#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

/// One remote-configuration value, boxed as its source gave it (a switch, a whole number, a number or a
/// text), with the conversions the typed reads use. A conversion that has no sound answer (a text that
/// is not a number, a number too large for 64 bits) gives nothing, and the caller picks the fallback.
class RemoteValue {
public:
    RemoteValue() = default;
    static RemoteValue Bool(bool value);
    static RemoteValue Int(std::int64_t value);
    static RemoteValue Float(double value);
    static RemoteValue Text(std::string value);

    /// True when the value holds nothing (a key without a value).
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_value); }

    /// Numbers in the en-US form ("1.5", "240"), switches as "True" or "False", texts as they are.
    std::string ToString() const;
    /// Texts are read as en-US numbers (surrounding blanks allowed); switches are 1 or 0.
    std::optional<double> ToDouble() const;
    /// Through ToDouble, truncated toward zero; nothing when out of the 64-bit range.
    std::optional<std::int64_t> ToLong() const;
    /// A number is true when not zero; a text is "true"/"false" in any letter case, or a number.
    std::optional<bool> ToBool() const;

    bool operator==(const RemoteValue&) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string> _value;
};
