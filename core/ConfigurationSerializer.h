#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

/// The settings bytes of the cloud save: an ordered table of key and typed value texts.
///
/// Bytes: a 32-bit little-endian pair count, then per pair the key and the value as length-prefixed
/// UTF-8 strings (see BinaryCodec). A value text is a type letter and a number: "i12", "f41.5".
/// Pairs keep the order their keys were first set in.
class ConfigurationSerializer {
public:
    using Pair = std::pair<std::string, std::string>;

    virtual ~ConfigurationSerializer() = default;

    /// Sets the value of `id`: appended when new, replaced in place when known.
    virtual void SetConfigurationKey(const std::string& id, const std::string& data);
    /// The table in stored order.
    const std::vector<Pair>& configurationkeys() const { return m_configurationkeys; }
    /// Empties the table.
    void Clear();

    /// The settings bytes of the table.
    std::string SerializeToByteArray() const;
    /// Clears the table and reads it from `buffer`. The whole buffer is decoded first: a count below
    /// 0, a string cut short or bytes left over leave the table empty and answer false.
    bool DeserializeFromByteArray(std::string_view buffer);
    /// The same over `count` bytes from `index`; a slice outside the buffer answers false.
    bool DeserializeFromByteArray(std::string_view buffer, size_t index, size_t count);

    /// "i" and the integer in decimal.
    static std::string IntValue(int value);
    /// "f" and the float with at most 7 significant digits, "." as the decimal point and an exponent
    /// for very large or small values (41.5, 1E-05, 1.234568E+07); a value that is not finite is 0.
    static std::string FloatValue(float value);
    /// The float text alone (no type letter), as FloatValue writes it.
    static std::string FloatText(float value);
    /// Reads a 32-bit integer text ("-12", "+7", spaces around allowed); nothing otherwise.
    static std::optional<int> ParseInt(std::string_view text);
    /// Reads an en-US float text ("41.5", ".5", "1E-05", "NaN", "Infinity"); nothing for any other
    /// text or a value beyond float range.
    static std::optional<float> ParseFloat(std::string_view text);

private:
    std::vector<Pair> m_configurationkeys;
    std::unordered_map<std::string, size_t> m_index;  // key -> position in m_configurationkeys
};
