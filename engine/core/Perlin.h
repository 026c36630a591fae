#pragma once

namespace engine {

/// Two-dimensional gradient noise: smooth, repeatable, in [0, 1], 0.5 on every whole-number point.
/// Repeats every 256 units on both axes.
class Perlin {
public:
    /// The noise at (x, y). The same inputs give the same value on every run.
    static float Noise(float x, float y);
};

}  // namespace engine
