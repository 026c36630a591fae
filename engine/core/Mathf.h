#pragma once
#include <limits>

namespace engine {

/// The scalar helpers game code leans on every frame. Angles are in degrees.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float (a denormal), the tolerance floor of Approximately.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// `value` limited to [min, max].
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    /// `value` limited to [0, 1].
    static float Clamp01(float value);

    /// a..b at t, with t clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    /// a..b at t, extrapolating beyond the ends.
    static float LerpUnclamped(float a, float b, float t);
    /// Where `value` lies between a and b, in [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    /// Like Lerp but for angles: goes the short way round through 360.
    static float LerpAngle(float a, float b, float t);

    /// `current` moved towards `target` by at most `maxDelta` (a negative delta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    /// MoveTowards for angles, taking the short way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Critically damped approach of `target` reaching it in about `smoothTime`; `currentVelocity` is
    /// the caller's state between calls. Never overshoots the target.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    /// SmoothDamp over this frame's scaled time (`Time::deltaTime`), as Update code calls it.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity);

    /// The shortest signed difference from `current` to `target`, in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// `t` wrapped into [0, length).
    static float Repeat(float t, float length);
    /// `t` bouncing between 0 and `length`.
    static float PingPong(float t, float length);

    /// Nearest whole number; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float value);
    /// Round as an int, saturating at the int range (NaN gives 0) instead of overflowing.
    static int RoundToInt(float value);
    /// 1 for zero and positive values, -1 for negative ones.
    static float Sign(float value);
    /// True when a and b are equal within float rounding.
    static bool Approximately(float a, float b);
};

}  // namespace engine
