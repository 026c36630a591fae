/*
 * Converts milestone records between text, key-value maps and a fixed-size byte array. Parsing
 * relies on the exact quote, comma and colon sequences that Serialize writes without escaping, so
 * keys and values must not contain quotes. The byte form is separate from the pair form and takes
 * arbitrary text, keeping one byte per character.
 */
#include "platform/MilestoneSerializer.h"

#include <vector>

#include "core/Utf8.h"

namespace {
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool dropEmpty) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        const std::string_view piece = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!(dropEmpty && piece.empty())) parts.emplace_back(piece);
        if (at == std::string_view::npos) break;
        // The separator must not be empty, or start would stop advancing.
        start = at + separator.size();
    }
    return parts;
}

std::string WithoutQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}
}  // namespace

std::string MilestoneSerializer::Serialize(std::string_view key, std::string_view value) {
    return "\"" + std::string(key) + "\":\"" + std::string(value) + "\"";
}

std::string MilestoneSerializer::Serialize(std::string_view id, std::string_view reward, std::string_view count) {
    return Serialize("id", id) + "," + Serialize(reward, count);
}

std::map<std::string, std::string> MilestoneSerializer::DesSerializeFromString(std::string_view data) {
    std::map<std::string, std::string> map;
    // The text "id":"m1","coins":"50" splits into "id":"m1 and coins":"50" here; each piece splits
    // again around its colon, and the quotes left at the outer ends are stripped.
    for (const std::string& piece : Split(data, "\",\"", true)) {
        const std::vector<std::string> parts = Split(piece, "\":\"", false);
        if (parts.size() != 2) continue;
        map.emplace(WithoutQuotes(parts[0]), WithoutQuotes(parts[1]));
    }
    return map;
}

std::array<std::uint8_t, MilestoneSerializer::kByteArraySize> MilestoneSerializer::SerializeToByteArray(std::string_view s) {
    std::array<std::uint8_t, kByteArraySize> bytes{};
    const std::u32string characters = Utf8::Decode(s);
    // Character U+0141 is stored as 0x41 and comes back as "A".
    for (std::size_t i = 0; i < characters.size() && i < kByteArraySize; ++i) {
        bytes[i] = static_cast<std::uint8_t>(characters[i] & 0xffu);
    }
    return bytes;
}

// The zero padding is not trimmed: "ab" comes back followed by 1022 NUL characters.
std::string MilestoneSerializer::DeserializeFromByteArray(const std::array<std::uint8_t, kByteArraySize>& bytes) {
    std::u32string characters;
    characters.reserve(bytes.size());
    for (std::uint8_t b : bytes) characters.push_back(static_cast<char32_t>(b));
    return Utf8::Encode(characters);
}
