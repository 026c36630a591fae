#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Little-endian writer of 32-bit integers and length-prefixed UTF-8 strings (the length as an
/// unsigned base-128 varint, low group first), the encoding of the cloud-save blob: its settings
/// bytes, its inventory bytes and the blob itself.
class BinaryWriter {
public:
    void WriteInt32(int32_t value);
    void WriteString(std::string_view text);
    void WriteBytes(std::string_view bytes) { _bytes.append(bytes); }
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

/// The matching reader. Every read is bounds-checked: a read past the end, an over-long varint or a
/// length beyond the remaining bytes fails (nothing) instead of reading garbage, and nothing is
/// allocated before its size has been checked against what is left.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : _bytes(bytes) {}

    std::optional<int32_t> ReadInt32();
    std::optional<std::string> ReadString();
    /// `count` raw bytes, or nothing when fewer are left.
    std::optional<std::string> ReadBytes(size_t count);
    size_t Remaining() const { return _bytes.size() - _pos; }
    size_t Position() const { return _pos; }

private:
    std::string_view _bytes;
    size_t _pos = 0;
};

