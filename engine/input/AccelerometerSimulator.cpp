/*
 * Turns held keys into an acceleration reading: two stored tilts ease towards targets read from an
 * Input, and their sum with the resting reading goes back into that same Input, replacing its
 * acceleration.
 */
#include "engine/input/AccelerometerSimulator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Moves `value` towards `target` by at most `step`.
float Approach(float value, float target, float step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

}  // namespace

void AccelerometerSimulator::Apply(Input& input, float deltaTime) {
    if (!_settings.enabled) return;
    const float dt = std::isfinite(deltaTime) ? std::max(deltaTime, 0.0f) : 0.0f;
    // Tilt allowed in this call: with maxTilt 0.6, tiltTime 0.25 and a 0.05 s frame it is 0.12, so
    // full tilt from rest takes about five calls. A tiltTime of zero or less gets there in one.
    const float step = _settings.tiltTime > 0.0f ? _settings.maxTilt * dt / _settings.tiltTime : _settings.maxTilt;
    const float wantX = (input.GetKey(_settings.right) ? _settings.maxTilt : 0.0f) -
                        (input.GetKey(_settings.left) ? _settings.maxTilt : 0.0f);
    const float wantY = (input.GetKey(_settings.up) ? _settings.maxTilt : 0.0f) -
                        (input.GetKey(_settings.down) ? _settings.maxTilt : 0.0f);
    _tiltX = Approach(_tiltX, wantX, step);
    _tiltY = Approach(_tiltY, wantY, step);

    glm::vec3 reading = _settings.rest + glm::vec3(_tiltX, _tiltY, 0.0f);
    if (input.GetKey(_settings.shake)) {
        _shakeSign = !_shakeSign;
        reading.x += _shakeSign ? _settings.shakeStrength : -_settings.shakeStrength;
    }
    input.InjectAcceleration(reading);
}

}  // namespace engine
