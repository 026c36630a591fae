#include "engine/core/Perlin.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// A fixed shuffle of 0..255, doubled so corner lookups need no wrap. Made from a fixed seed so the
// terrain and wobble it drives are the same on every run and every build.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 512> p{};
        for (int i = 0; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x2545f491u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
            std::swap(p[static_cast<size_t>(i)], p[static_cast<size_t>(j)]);
        }
        for (int i = 0; i < 256; ++i) p[static_cast<size_t>(i + 256)] = p[static_cast<size_t>(i)];
        return p;
    }();
    return table;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of (x, y) with one of eight gradient directions picked by the hash.
float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

// The lattice cell (wrapped to 0..255) and the position inside it, exact for any finite input.
int Cell(float v, float& inside) {
    const float floor = std::floor(v);
    inside = v - floor;
    float wrapped = std::fmod(floor, 256.0f);
    if (wrapped < 0.0f) wrapped += 256.0f;
    return static_cast<int>(wrapped);
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float Perlin::Noise(float x, float y) {
    // Infinite or NaN coordinates have no cell; answer the neutral value instead of undefined casts.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx, fy;
    const int xi = Cell(x, fx);
    const int yi = Cell(y, fy);
    const auto& p = Permutation();
    auto hash = [&](int cx, int cy) { return p[static_cast<size_t>(p[static_cast<size_t>(cx)] + cy)]; };
    const float u = Fade(fx), v = Fade(fy);
    const float bottom = Lerp(Gradient(hash(xi, yi), fx, fy), Gradient(hash(xi + 1, yi), fx - 1.0f, fy), u);
    const float top =
        Lerp(Gradient(hash(xi, yi + 1), fx, fy - 1.0f), Gradient(hash(xi + 1, yi + 1), fx - 1.0f, fy - 1.0f), u);
    const float n = Lerp(bottom, top, v);
    // The raw noise lies within [-1, 1]; shifted into [0, 1] and clamped for the last rounding bit.
    const float value = (n + 1.0f) * 0.5f;
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

}  // namespace engine
