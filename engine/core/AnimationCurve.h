#pragma once
#include <vector>

namespace engine {

/// One key of a curve: a value at a time, with the slopes on either side.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A float over time through keyframes (cubic Hermite between keys), as designers author torque
/// curves, grip over slip and fade-outs. Outside the keys the curve holds the first/last value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (time0, value0) to (time1, value1).
    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    static AnimationCurve Constant(float time0, float time1, float value);

    /// The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Adds a key, keeping keys ordered by time. Returns its index.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
