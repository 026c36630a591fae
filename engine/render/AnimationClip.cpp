/*
 * Turns playing time into curve values. Elapsed seconds are first wrapped or clamped to the clip's
 * length, and sampling then appends one value for each curve that has keys. Those values point
 * back at the clip's curves, so the clip must stay alive and its curve list unchanged while they
 * are in use.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec4 ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two checks above leave a key on both sides of `time`. Keys at 1 s and 3 s with time 1.5
    // give f = 0.25.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return glm::mix(prev->value, next->value, f);
}

float AnimationClip::Length() const {
    if (length > 0.0f) return length;
    float last = 0.0f;
    for (const ClipCurve& c : curves) {
        if (!c.keys.empty()) last = std::max(last, c.keys.back().time);
    }
    return last;
}

float AnimationClip::LocalTime(float elapsed) const {
    const float len = Length();
    if (len <= 0.0f) return 0.0f;
    if (loop) {
        const float t = std::fmod(elapsed, len);
        // fmod keeps the sign of `elapsed`: -0.5 in a 2 s loop becomes 1.5.
        return t < 0.0f ? t + len : t;
    }
    return std::clamp(elapsed, 0.0f, len);
}

void AnimationClip::Sample(float time, std::vector<AnimatedValue>& out) const {
    for (const ClipCurve& c : curves) {
        if (!c.keys.empty()) out.push_back({&c, c.Evaluate(time)});
    }
}

ClipCurve& AnimationClip::AddCurve(AnimProperty property, std::string target, std::string valueName) {
    ClipCurve c;
    c.property = property;
    c.target = std::move(target);
    c.name = std::move(valueName);
    curves.push_back(std::move(c));
    // Adding another curve may move the vector's storage, so fill this one first.
    return curves.back();
}

}  // namespace engine
