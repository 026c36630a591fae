#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// Text and byte forms of milestone records ("key":"value" pairs joined by ",").
class MilestoneSerializer {
public:
    static constexpr std::size_t kByteArraySize = 1024;

    /// "\"key\":\"value\"".
    static std::string Serialize(std::string_view key, std::string_view value);
    /// Serialize("id", id) + "," + Serialize(reward, count).
    static std::string Serialize(std::string_view id, std::string_view reward, std::string_view count);
    /// The pairs of `data` as a map; a key met twice keeps its first value.
    static std::map<std::string, std::string> DesSerializeFromString(std::string_view data);
    /// Byte i is the low 8 bits of character i; the rest are 0. Characters past 1024 are not kept.
    static std::array<std::uint8_t, kByteArraySize> SerializeToByteArray(std::string_view s);
    /// One character per byte, over the whole array.
    static std::string DeserializeFromByteArray(const std::array<std::uint8_t, kByteArraySize>& bytes);
};
