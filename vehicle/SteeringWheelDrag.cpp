#include "vehicle/SteeringWheelDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AnimationCurve.h"

void SteeringWheelDrag::Reset() {
    _direction = _directionLast = 0.0f;
    _grabbed = false;
}

float SteeringWheelDrag::Turn(float angle, glm::vec2 finger, float limit) {
    // The finger's direction from the wheel's up, signed like the wheel's angle.
    const float length = glm::length(finger);
    const float from = length < 1e-15f ? 0.0f : glm::degrees(std::acos(std::clamp(finger.y / length, -1.0f, 1.0f)));
    _directionLast = _direction;
    _direction = finger.x > 0.0f ? -from : from;
    if (_grabbed) {
        _directionLast = _direction;
        _grabbed = false;
    }
    // Crossing straight down reads as a jump of nearly a full turn: it is the short way round.
    float delta = _direction - _directionLast;
    if (delta > 180.0f) delta -= 360.0f;
    else if (delta < -180.0f) delta += 360.0f;
    return std::clamp(angle + delta, -limit, limit);
}

float SteeringWheelDrag::SteerValue(float angle, float limit, const engine::AnimationCurve& curve) {
    if (limit == 0.0f) return 0.0f;
    const float x = angle / limit;
    const float gain = curve.length() > 0 ? curve.Evaluate(std::fabs(x)) : 1.0f;
    return -x * gain;
}
