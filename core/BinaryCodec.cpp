/*
 * Encodes and decodes integers and strings byte by byte, so the result does not depend on the
 * machine's byte order. Reads advance a shared position and must follow the order of the writes.
 */
#include "core/BinaryCodec.h"

void BinaryWriter::WriteInt32(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) _bytes.push_back(static_cast<char>((u >> shift) & 0xFF));
}

void BinaryWriter::WriteString(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // Each byte carries seven bits, with the high bit set while more follow: length 300 becomes
    // 0xAC 0x02.
    while (length >= 0x80) {
        _bytes.push_back(static_cast<char>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    _bytes.push_back(static_cast<char>(length));
    _bytes.append(text);
}

std::optional<int32_t> BinaryReader::ReadInt32() {
    if (Remaining() < 4) return std::nullopt;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(_bytes[_pos + i])) << (8 * i);
    _pos += 4;
    return static_cast<int32_t>(u);
}

std::optional<std::string> BinaryReader::ReadString() {
    uint32_t length = 0;
    // Five groups cover 32 bits; a sixth continuation byte is a corrupt prefix.
    for (int group = 0;; ++group) {
        if (group == 5 || Remaining() == 0) return std::nullopt;
        const auto byte = static_cast<unsigned char>(_bytes[_pos++]);
        length |= static_cast<uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    // If the text is cut short, this fails with the position already past the length prefix.
    return ReadBytes(length);
}

std::optional<std::string> BinaryReader::ReadBytes(size_t count) {
    // Comparing with what is left avoids the overflow that adding count to the position could
    // cause.
    if (count > Remaining()) return std::nullopt;
    std::string out(_bytes.substr(_pos, count));
    _pos += count;
    return out;
}
