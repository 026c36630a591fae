/*
 * Builds a minimal WAV file, a 44-byte header followed by the samples, so that tests need no
 * stored sound files.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace testsupport {

// Writes 16-bit PCM WAV files for the audio tests.
inline void WriteWav(const std::filesystem::path& path, int rate, int channels, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // This size leaves out the 8 bytes up to and including itself: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header make 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(bytes));
}

}  // namespace testsupport
