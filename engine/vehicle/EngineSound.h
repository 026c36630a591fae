#pragma once
#include <functional>

namespace engine {

/// Turns engine speed and throttle into a pitch and a volume for the engine's looping clip.
/// Headless-safe: without a sink it only computes the figures.
class EngineSound {
public:
    float minPitch = 0.6f;     ///< at idle
    float maxPitch = 2.2f;     ///< at the rev limiter
    float idleVolume = 0.35f;  ///< off throttle
    float fullVolume = 1.0f;   ///< full throttle

    /// Called with (pitch, volume) on every update, when set (the audio source of the car).
    std::function<void(float, float)> sink;

    /// Updates from the drivetrain's rpm range and throttle.
    void update(float rpm, float minRpm, float maxRpm, float throttle);
    float pitch() const { return _pitch; }
    float volume() const { return _volume; }

private:
    float _pitch = 0.6f;
    float _volume = 0.0f;
};

}  // namespace engine
