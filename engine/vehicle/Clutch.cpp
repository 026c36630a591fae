/*
 * Keeps the clutch position within 0 to 1; a non-finite request leaves it unchanged.
 */
#include "engine/vehicle/Clutch.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Clutch::setClutchPosition(float position) {
    if (!std::isfinite(position)) return;
    _position = std::clamp(position, 0.0f, 1.0f);
}

}  // namespace engine
