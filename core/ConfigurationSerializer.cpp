/*
 * Keeps an ordered table of text keys and values, and turns it into bytes and back. A vector holds
 * the pairs in the order they were first set, while an index maps each key to its position, so the
 * two must change together. Decoding empties the table first and refills it only when the whole
 * buffer has been read, so a failure leaves it empty. Values carry a type letter, 'i' or 'f', in
 * front of the number; the parsing functions expect the text after that letter, so callers remove
 * it first.
 */
#include "core/ConfigurationSerializer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/BinaryCodec.h"

namespace {

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number grammar of the en-US float text: [sign] (digits [. [digits]] | . digits) [e [sign] digits].
bool IsFloatGrammar(std::string_view text) {
    // Needed before std::from_chars, which would also accept spellings such as "inf" and "nan"
    // that this format does not use.
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    // Digits on both sides of the point share one counter, so "5." and ".5" pass while "." alone
    // does not.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    // Anything left over, as in "1.5x", makes the text invalid.
    return i == text.size();
}

}  // namespace

void ConfigurationSerializer::SetConfigurationKey(const std::string& id, const std::string& data) {
    // Setting a key again replaces its value but keeps its first position, so the order of the
    // written bytes does not change.
    if (auto found = m_index.find(id); found != m_index.end()) {
        m_configurationkeys[found->second].second = data;
        return;
    }
    // The size before the append is the position the new pair will get, so this must come before
    // emplace_back.
    m_index.emplace(id, m_configurationkeys.size());
    m_configurationkeys.emplace_back(id, data);
}

void ConfigurationSerializer::Clear() {
    m_configurationkeys.clear();
    m_index.clear();
}

std::string ConfigurationSerializer::SerializeToByteArray() const {
    BinaryWriter writer;
    writer.WriteInt32(static_cast<int32_t>(m_configurationkeys.size()));
    for (const auto& [key, value] : m_configurationkeys) {
        writer.WriteString(key);
        writer.WriteString(value);
    }
    return writer.Bytes();
}

bool ConfigurationSerializer::DeserializeFromByteArray(std::string_view buffer) {
    return DeserializeFromByteArray(buffer, 0, buffer.size());
}

bool ConfigurationSerializer::DeserializeFromByteArray(std::string_view buffer, size_t index, size_t count) {
    Clear();
    // Compares by subtraction because index + count could wrap around for very large arguments and
    // pass the test.
    if (index > buffer.size() || count > buffer.size() - index) return false;
    BinaryReader reader(buffer.substr(index, count));
    const auto pairs = reader.ReadInt32();
    // Every pair takes at least its two one-byte prefixes: a count past that is damage, not a size.
    if (!pairs || *pairs < 0 || static_cast<size_t>(*pairs) > reader.Remaining() / 2) return false;
    // Pairs are collected apart from the table, so a string that fails to read halfway leaves no
    // partial content behind.
    std::vector<Pair> read;
    read.reserve(static_cast<size_t>(*pairs));
    for (int32_t i = 0; i < *pairs; ++i) {
        auto key = reader.ReadString();
        if (!key) return false;
        auto value = reader.ReadString();
        if (!value) return false;
        read.emplace_back(std::move(*key), std::move(*value));
    }
    // Bytes left after the last pair mean that the count and the content disagree, so the buffer
    // is refused.
    if (reader.Remaining() != 0) return false;
    // Going through SetConfigurationKey builds the index and settles duplicates: the last value
    // for a repeated key wins.
    for (auto& [key, value] : read) SetConfigurationKey(key, value);
    return true;
}

std::string ConfigurationSerializer::IntValue(int value) { return "i" + std::to_string(value); }

std::string ConfigurationSerializer::FloatValue(float value) { return "f" + FloatText(value); }

std::string ConfigurationSerializer::FloatText(float value) {
    if (!std::isfinite(value) || value == 0.0f) return "0";
    // Seven significant digits, rounded as printf rounds; then the general form's choice between
    // fixed and exponent notation (exponent when below -4 or from 7 up).
    char scientific[32];
    // One digit before the point and six after it give the seven digits: 12.5 becomes
    // "1.250000e+01", which leaves digits "125" and exponent 1 further down.
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(value));
    std::string_view text(scientific);
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (IsDigit(c)) digits.push_back(c);
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // 12345678 has exponent 7 and is written "1.234568E+07"; 1234567 has exponent 6 and stays in
    // fixed form.
    if (exponent < -4 || exponent >= 7) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + tail;
    }
    // For 0.00125 the exponent is -3, so two zeros go between "0." and the digits "125".
    if (exponent < 0) return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<size_t>(exponent + 1);
    // Restores trailing zeros that were stripped above: 1200 has digits "12" and four whole
    // places, so "00" is added.
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::optional<int> ConfigurationSerializer::ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || (text.front() == '-' && text.size() == 1)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error covers numbers outside the int range, and the end pointer
    // catches trailing characters, as in "12x".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ConfigurationSerializer::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    if (!IsFloatGrammar(text)) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Underflow reads as 0 (as the platform's parser does); overflow is not a float.
    if (error == std::errc::result_out_of_range) {
        double wide = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), wide);
        if (std::fabs(wide) < 1.0) return 0.0f;
        return std::nullopt;
    }
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
