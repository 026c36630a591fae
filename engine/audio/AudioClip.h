#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// A sound file (WAV or Ogg Vorbis) known by path. Loading reads only the header (length, rate,
/// channels), so headless runs know how long a clip plays without decoding it; the window's backend
/// decodes the samples when the clip is first played.
class AudioClip {
public:
    /// Reads the clip's header; null (and a warning) when the file is missing, not WAV/Ogg, or broken.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path);
    /// A clip with a known length and no file, for tests and generated sounds.
    static std::shared_ptr<const AudioClip> Make(std::string name, double lengthSeconds, int sampleRate = 44100,
                                           int channels = 1);

    /// The file name without its extension ("engine_loop").
    const std::string& Name() const { return _name; }
    const std::filesystem::path& Path() const { return _path; }
    double Length() const { return _length; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }

private:
    AudioClip() = default;

    std::string _name;
    std::filesystem::path _path;
    double _length = 0.0;
    int _sampleRate = 0;
    int _channels = 0;
};

}  // namespace engine
