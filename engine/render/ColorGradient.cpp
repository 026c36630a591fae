/*
 * Keeps colour keys sorted by time and blends between the two around the asked moment.
 */
#include "engine/render/ColorGradient.h"

#include <algorithm>

namespace engine {

void ColorGradient::AddKey(float time, const glm::vec4& color) {
    const Key k{std::clamp(time, 0.0f, 1.0f), color};
    // Equal times keep the order they were added in, so two keys at 0.5 make a hard step: 0.5
    // itself gives the first colour, and later times start from the second.
    _keys.insert(std::upper_bound(_keys.begin(), _keys.end(), k, [](const Key& a, const Key& b) { return a.time < b.time; }), k);
}

glm::vec4 ColorGradient::Evaluate(float t) const {
    if (_keys.empty()) return glm::vec4(1.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= _keys.front().time) return _keys.front().color;
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        if (t <= _keys[i].time) {
            const float span = _keys[i].time - _keys[i - 1].time;
            const float f = span > 0.0f ? (t - _keys[i - 1].time) / span : 1.0f;
            return glm::mix(_keys[i - 1].color, _keys[i].color, f);
        }
    }
    return _keys.back().color;
}

}  // namespace engine
