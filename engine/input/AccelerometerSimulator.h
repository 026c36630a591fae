#pragma once
#include <glm/vec3.hpp>

#include "engine/input/Input.h"

namespace engine {

/// Stands in for a phone's accelerometer on a desktop: a fixed reading from a setting, tilted while
/// the tilt keys are held (keypad 4/6/8/2), and a shake while the shake key is held (keypad 5), which
/// is what reveals the developer overlay on a phone. Run Apply() once a frame after the events.
class AccelerometerSimulator {
public:
    struct Settings {
        bool enabled = true;
        /// Reading with no key held (lying flat, screen up).
        glm::vec3 rest{0.0f, 0.0f, -1.0f};
        /// Largest tilt in g reached while a tilt key is held.
        float maxTilt = 0.6f;
        /// Seconds to reach the full tilt.
        float tiltTime = 0.25f;
        /// Peak reading in g of the shake, alternating in sign each frame.
        float shakeStrength = 3.0f;
        Key left = Key::Keypad4, right = Key::Keypad6, up = Key::Keypad8, down = Key::Keypad2, shake = Key::Keypad5;
    };

    AccelerometerSimulator() = default;
    explicit AccelerometerSimulator(const Settings& settings) : _settings(settings) {}

    /// Reads the keys of `input` and writes its acceleration for this frame.
    void Apply(Input& input, float deltaTime);

    Settings& GetSettings() { return _settings; }

private:
    Settings _settings;
    float _tiltX = 0.0f;
    float _tiltY = 0.0f;
    bool _shakeSign = false;
};

}  // namespace engine
