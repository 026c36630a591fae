/*
 * Maps engine speed to pitch and throttle to volume, both linearly, then hands them to the sink if
 * set.
 */
#include "engine/vehicle/EngineSound.h"

#include <algorithm>
#include <cmath>

namespace engine {

void EngineSound::update(float rpm, float minRpm, float maxRpm, float throttle) {
    const float range = std::max(maxRpm - minRpm, 1.0f);
    // Overshoot stops at 1.2, a pitch of 2.52 with the default range.
    const float x = std::isfinite(rpm) ? std::clamp((rpm - minRpm) / range, 0.0f, 1.2f) : 0.0f;
    const float t = std::isfinite(throttle) ? std::clamp(throttle, 0.0f, 1.0f) : 0.0f;
    _pitch = minPitch + (maxPitch - minPitch) * x;
    _volume = idleVolume + (fullVolume - idleVolume) * t;
    if (sink) sink(_pitch, _volume);
}

}  // namespace engine
