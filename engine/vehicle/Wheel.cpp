/*
 * Sets a wheel's spin directly; a non-finite speed is ignored and changes nothing.
 */
#include "engine/vehicle/Wheel.h"

#include <cmath>

namespace engine {

void Wheel::setAngularVelocity(float omega) {
    if (!std::isfinite(omega)) return;
    _omega = omega;
    _longitudinalSlip = 0.0f;
    _lateralSlip = 0.0f;
    _slipVelocity = 0.0f;
}

}  // namespace engine
