#pragma once

namespace engine {

/// A linear RGBA colour, each channel 0..1 (values above 1 are allowed for emission).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Channel-wise interpolation, t clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
