#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace KvLib::Store {

/// Stock and balance values as stored text, independent of the process locale.
///
/// Whole values are written without a fractional part ("0", "500"), other values with a period
/// and the fewest digits that read back to the same float; never with a thousands separator.
struct StockText {
    static std::string Write(float value);
    /// The float in `text`, or nothing when the text is not a complete finite number.
    static std::optional<float> Read(std::string_view text);
    /// "True" or "False", as booleans are stored.
    static std::string WriteBool(bool value) { return value ? "True" : "False"; }
    /// Case-insensitive "true"/"false"; anything else gives nothing.
    static std::optional<bool> ReadBool(std::string_view text);
};

}  // namespace KvLib::Store
