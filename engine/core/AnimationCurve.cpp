/*
 * Keeps keyframes sorted by time and interpolates between neighbours; Evaluate's binary search
 * relies on that order, which the constructor and AddKey maintain.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep the order they were given in.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
    // Equal times would divide by zero, so the slope becomes flat.
    float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0.0f;
    return AnimationCurve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float time0, float time1, float value) {
    return AnimationCurve({{time0, value, 0, 0}, {time1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The early returns leave time strictly between the first and last keys, so upper has a valid
    // key before it.
    auto upper = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *upper;
    const Keyframe& k0 = *(upper - 1);
    float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    float t = (time - k0.time) / span;
    float t2 = t * t;
    float t3 = t2 * t;
    // Cubic Hermite basis; tangents are slopes per unit of time, so scale them by the span.
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // For Linear(0, 0, 2, 10) at time 1, the slope is 5 and t is 0.5: 0 + 1.25 + 5 - 1.25 = 5.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A key with an existing time goes after its equals, and later keys move up one index.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(_keys.insert(at, key) - _keys.begin());
}

}  // namespace engine
