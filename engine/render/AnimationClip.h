#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// What a curve drives.
enum class AnimProperty {
    Position,  ///< local position (xyz)
    Rotation,  ///< local Euler angles in degrees (xyz)
    Scale,     ///< local scale (xyz)
    Color,     ///< renderer colour (rgba)
    Float,     ///< a named number game code reads back (x)
};

/// One key: a value at a time in seconds.
struct ClipKey {
    float time = 0.0f;
    glm::vec4 value{0.0f};
};

/// Keys of one property of one object, linearly interpolated and held before the first and after
/// the last key.
struct ClipCurve {
    std::string target;    ///< path of the child from the animated object ("" for itself, "Arm/Hand")
    AnimProperty property = AnimProperty::Position;
    std::string name;      ///< the value's name for Float curves
    std::vector<ClipKey> keys;  ///< sorted by time

    /// The value at `time`.
    glm::vec4 Evaluate(float time) const;
};

/// A value produced by sampling a clip.
struct AnimatedValue {
    const ClipCurve* curve = nullptr;
    glm::vec4 value{0.0f};
};

/// A named set of curves with a length; loops or holds its last pose.
class AnimationClip {
public:
    explicit AnimationClip(std::string name = "", float length = 0.0f, bool loop = false)
        : name(std::move(name)), length(length), loop(loop) {}

    std::string name;
    float length;   ///< seconds; 0 takes the last key's time (see Length())
    bool loop;
    std::vector<ClipCurve> curves;

    /// The clip's length: `length` when set, else the time of its latest key.
    float Length() const;
    /// The clip's local time for `elapsed` seconds of playing (wrapped when looping, clamped if not).
    float LocalTime(float elapsed) const;
    /// Appends every curve's value at local time `time`.
    void Sample(float time, std::vector<AnimatedValue>& out) const;
    /// Adds a curve and returns it for filling.
    ClipCurve& AddCurve(AnimProperty property, std::string target = "", std::string valueName = "");
};

}  // namespace engine
