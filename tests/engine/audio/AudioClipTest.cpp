/*
 * Checks how AudioClip::Load turns the header of a WAV or Ogg file into length, sample rate and
 * channel count, and how it refuses input it cannot use. The tests write small sound files into a
 * temporary folder, some well formed and some deliberately damaged, then compare the loaded clip
 * with figures worked out from the sample counts. The last test loads the game's own sounds from
 * the source tree instead.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/audio/WavWriter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AudioClip;

// Binary mode keeps newline bytes in the sound data from being translated on some platforms. The
// temporary stream closes at the end of the statement, so the file is complete before a test loads
// it.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A minimal Ogg Vorbis stream: an identification page and a last page whose granule position
// counts the samples. Enough for the header reader; not decodable.
std::string OggStream(int channels, std::uint32_t rate, std::uint64_t samples) {
    auto page = [](std::uint64_t granule, const std::string& packet) {
        std::string p = "OggS";
        p += '\0';  // version
        p += '\x02';  // header type
        // The granule position is stored low byte first, as Ogg requires, whatever the host's byte
        // order.
        for (int i = 0; i < 8; ++i) p += static_cast<char>((granule >> (8 * i)) & 0xff);
        p += std::string(12, '\0');  // serial, sequence, checksum
        p += '\x01';                 // one segment
        // One segment length byte describes the whole packet, so a packet must stay below 255
        // bytes; the two built here have 30 and 20.
        p += static_cast<char>(packet.size());
        return p + packet;
    };
    std::string id = "\x01vorbis";
    id += std::string(4, '\0');
    id += static_cast<char>(channels);
    for (int i = 0; i < 4; ++i) id += static_cast<char>((rate >> (8 * i)) & 0xff);
    id += std::string(14, '\0');
    return page(0, id) + page(samples, std::string(20, 'x'));
}

TEST(AudioClip, ReadsLengthRateAndChannelsFromWavAndOggHeaders) {
    testsupport::TempDir dir;
    testsupport::WriteWav(dir.Path() / "half.wav", 22050, 1, std::vector<std::int16_t>(11025, 0));
    testsupport::WriteWav(dir.Path() / "stereo.wav", 44100, 2, std::vector<std::int16_t>(2 * 44100, 0));
    // The last granule is 144000, and 144000 / 48000 gives the expected 3 s.
    WriteBytes(dir.Path() / "music.ogg", OggStream(2, 48000, 48000 * 3));
    struct Case {
        const char* file;
        double length;
        int rate;
        int channels;
    };
    const Case cases[] = {{"half.wav", 0.5, 22050, 1}, {"stereo.wav", 1.0, 44100, 2}, {"music.ogg", 3.0, 48000, 2}};
    for (const Case& c : cases) {
        const auto clip = AudioClip::Load(dir.Path() / c.file);
        ASSERT_NE(clip, nullptr) << c.file;
        EXPECT_NEAR(clip->Length(), c.length, 1e-9) << c.file;
        EXPECT_EQ(clip->SampleRate(), c.rate) << c.file;
        EXPECT_EQ(clip->Channels(), c.channels) << c.file;
    }
    EXPECT_EQ(AudioClip::Load(dir.Path() / "half.wav")->Name(), "half");
}

TEST(AudioClip, BrokenFilesAreRefusedWithAWarning) {
    testsupport::TempDir dir;
    testsupport::WriteWav(dir.Path() / "full.wav", 8000, 1, std::vector<std::int16_t>(8000, 0));
    std::ifstream in(dir.Path() / "full.wav", std::ios::binary);
    const std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string ogg = OggStream(1, 44100, 44100);

    // A cut-off WAV plays what it has.
    WriteBytes(dir.Path() / "cut.wav", wav.substr(0, 44 + 4000));
    const auto cut = AudioClip::Load(dir.Path() / "cut.wav");
    ASSERT_NE(cut, nullptr);
    // After the 44-byte header, 4000 bytes of 16-bit mono remain: 2000 samples at 8000 Hz, or 0.25
    // s.
    EXPECT_NEAR(cut->Length(), 0.25, 1e-9);

    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string zeroRate = wav;
    // Bytes 24 to 31 hold the sample rate and the byte rate; a zero rate would leave the length
    // without a divisor.
    zeroRate.replace(24, 8, std::string(8, '\0'));
    std::string hugeChunk = wav;
    // The fmt chunk's size becomes 0x7fffffff, far more than the file holds.
    hugeChunk.replace(16, 4, "\xff\xff\xff\x7f");
    const Case cases[] = {
        {"empty", ""},
        {"text", "this is not a sound"},
        {"header only", wav.substr(0, 36)},
        {"zero rate", zeroRate},
        {"huge fmt chunk", hugeChunk},
        {"ogg cut in its header", ogg.substr(0, 40)},
        {"ogg not vorbis", "OggS" + std::string(80, '\0')},
    };
    // Each pass overwrites the same file and opens its own log capture, so a warning from an
    // earlier case cannot satisfy a later one.
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        WriteBytes(dir.Path() / "bad", c.bytes);
        EXPECT_EQ(AudioClip::Load(dir.Path() / "bad"), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "clip")) << c.name;
    }
    testsupport::LogCapture log;
    EXPECT_EQ(AudioClip::Load(dir.Path() / "missing.wav"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing.wav"));
}

TEST(AudioClip, GameSoundAssetsLoad) {
    const std::filesystem::path sounds = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets" / "sounds";
    for (const char* name : {"engine_loop", "skid_loop", "crash", "ui_click", "music_menu", "music_city_1", "music_city_2"}) {
        const auto clip = AudioClip::Load(sounds / (std::string(name) + ".wav"));
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 0.05) << name;
    }
}

}  // namespace
