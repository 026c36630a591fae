/*
 * Makes AudioClip objects from a sound file or from given numbers. Load reads the whole file into
 * memory, offers the bytes to ReadWav and then to ReadOgg, and copies the Header that one of them
 * filled into a new clip. The whole file is needed because an Ogg clip's length is found on its
 * last page. No samples are decoded here.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Both formats store numbers lowest byte first; joining single bytes works for any host byte order
// and any alignment. The bytes 44 AC 00 00 give 44100.
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct Header {
    double length = 0.0;
    int rate = 0;
    int channels = 0;
};

// RIFF/WAVE: walk the chunks for "fmt " and "data"; the length is data bytes / bytes per second.
bool ReadWav(const std::vector<unsigned char>& b, Header& h) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return false;
    std::size_t pos = 12;
    std::uint32_t byteRate = 0;
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = U32(&b[pos + 4]);
        const unsigned char* id = &b[pos];
        if (std::memcmp(id, "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= b.size()) {
            h.channels = U16(&b[pos + 10]);
            h.rate = static_cast<int>(U32(&b[pos + 12]));
            byteRate = U32(&b[pos + 16]);
        } else if (std::memcmp(id, "data", 4) == 0) {
            // A data chunk that comes before a usable format chunk is refused, which also keeps
            // the division below away from zero.
            if (byteRate == 0 || h.rate <= 0 || h.channels <= 0) return false;
            // A truncated file plays what it has.
            const std::size_t available = b.size() - (pos + 8);
            const std::size_t bytes = std::min<std::size_t>(size, available);
            // For example, 88200 bytes at 176400 bytes per second last 0.5 s.
            h.length = static_cast<double>(bytes) / static_cast<double>(byteRate);
            return true;
        }
        // A 5-byte chunk moves on by 8 + 5 + 1 = 14, header and padding included.
        pos += 8 + static_cast<std::size_t>(size) + (size & 1u);  // chunks are padded to even sizes
    }
    return false;
}

// Ogg Vorbis: the identification header on the first page gives rate and channels; the granule
// position of the last page is the number of samples.
bool ReadOgg(const std::vector<unsigned char>& b, Header& h) {
    // The minimum size also keeps the subtraction of 27 in the backward scan from wrapping around.
    if (b.size() < 58 || std::memcmp(b.data(), "OggS", 4) != 0) return false;
    const std::size_t segments = b[26];
    // The packet starts after the 27-byte page header and its segment table, whose length is byte
    // 26. With one segment it starts at 28, so channels are read at 39 and the rate at 40.
    const std::size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || std::memcmp(&b[packet + 1], "vorbis", 6) != 0) return false;
    h.channels = b[packet + 11];
    h.rate = static_cast<int>(U32(&b[packet + 12]));
    if (h.channels <= 0 || h.rate <= 0) return false;
    // Scans backwards from the last offset where a page header still fits (31 in a 58-byte file),
    // so the first match is the last page.
    for (std::size_t pos = b.size() - 27 + 1; pos-- > 0;) {
        if (std::memcmp(&b[pos], "OggS", 4) != 0) continue;
        std::uint64_t granule = 0;
        for (int i = 7; i >= 0; --i) granule = (granule << 8) | b[pos + 6 + static_cast<std::size_t>(i)];
        if (granule == ~0ull) continue;  // a page on which no packet ends
        // A final position of 96000 at 48000 Hz is 2 s.
        h.length = static_cast<double>(granule) / static_cast<double>(h.rate);
        return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("audio: cannot open clip " + path.string());
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Header header;
    if (!ReadWav(bytes, header) && !ReadOgg(bytes, header)) {
        Log::Warning("audio: not a WAV or Ogg Vorbis clip: " + path.string());
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = path.stem().string();
    clip->_path = path;
    clip->_length = header.length;
    clip->_sampleRate = header.rate;
    clip->_channels = header.channels;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, double lengthSeconds, int sampleRate, int channels) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    // A negative or NaN length becomes 0, as neither compares greater than zero.
    clip->_length = lengthSeconds > 0.0 ? lengthSeconds : 0.0;
    clip->_sampleRate = sampleRate;
    clip->_channels = channels;
    return clip;
}

}  // namespace engine
