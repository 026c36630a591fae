/*
 * Turns wheel speeds into slips, and slips into force limits and normalised readings. Forward and
 * side slip are each scaled by their peak and merged into one length, so both directions draw on a
 * single grip curve.
 */
#include "engine/vehicle/Tyre.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Tyre::slipRatio(float rimSpeed, float groundSpeed) {
    return (rimSpeed - groundSpeed) / std::max(std::abs(groundSpeed), kLowSpeed);
}

float Tyre::slipAngle(float lateralSpeed, float groundSpeed) {
    return std::atan2(lateralSpeed, std::max(std::abs(groundSpeed), kLowSpeed));
}

TyreForces Tyre::forces(float load, float ratio, float angle) const {
    TyreForces f;
    if (!(load > 0.0f) || !std::isfinite(ratio) || !std::isfinite(angle)) return f;
    const float nx = ratio / std::max(peakSlipRatio, 1e-4f);
    const float ny = angle / std::max(peakSlipAngle, 1e-4f);
    // With both peaks at 0.1, a ratio of 0.06 and an angle of 0.08 give n = 1; a load of 3000 N at
    // friction 1.05 then allows 1890 N forward and 2520 N sideways.
    const float n = std::sqrt(nx * nx + ny * ny);
    if (n < 1e-6f) return f;
    // sin(C atan(B n)) peaks at n = 1 and settles at sin(C pi / 2) when sliding; C follows slideGrip.
    const float slide = std::clamp(slideGrip, 0.5f, 0.999f);
    // The clamp below 1 keeps c above 1; at c = 1 the next line would take the tangent of a right
    // angle.
    const float c = 2.0f - std::asin(slide) / 1.5707963f;  // sin(c * pi/2) == slide for c in (1, 2)
    const float b = std::tan(1.5707963f / c);
    const float magnitude = friction * load * std::sin(c * std::atan(b * n));
    f.maxLongitudinal = magnitude * std::abs(nx) / n;
    f.maxLateral = magnitude * std::abs(ny) / n;
    return f;
}

float Tyre::longitudinalReading(float ratio) const { return ratio / (kReadingScale * std::max(peakSlipRatio, 1e-4f)); }

float Tyre::lateralReading(float angle) const { return angle / (kReadingScale * std::max(peakSlipAngle, 1e-4f)); }

}  // namespace engine
