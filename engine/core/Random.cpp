#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

Random& BuiltIn() {
    static Random source(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return source;
}

Random* g_global = nullptr;

}  // namespace

Random::Random(std::uint64_t seed) { InitState(seed); }

void Random::InitState(std::uint64_t seed) {
    // splitmix64 spreads any seed, 0 included, over the state; xoshiro must not start all zero,
    // which splitmix64's output never is over four draws.
    std::uint64_t state = seed;
    const std::uint64_t a = SplitMix64(state), b = SplitMix64(state);
    _s[0] = static_cast<std::uint32_t>(a);
    _s[1] = static_cast<std::uint32_t>(a >> 32);
    _s[2] = static_cast<std::uint32_t>(b);
    _s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(_s[1] * 5u, 7) * 9u;
    const std::uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Lemire's multiply-and-reject: one multiplication in the common case, exact uniformity always.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int Random::Range(int min, int max) {
    // The span is worked out in 64 bits: max - min overflows an int for wide ranges.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span == 0) return min;
    if (span > 0) return static_cast<int>(min + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
    return static_cast<int>(min - static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(-span))));
}

float Random::Range(float min, float max) {
    const float v = min + (max - min) * Value();
    // Rounding of (max - min) * 1 + min can land a hair outside; the ends are promised.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps: 0 and 1 are both reachable, every step is exact in a float.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

Random& Random::Global() { return g_global ? *g_global : BuiltIn(); }

Random* Random::SetGlobal(Random* source) {
    Random* previous = &Global();
    g_global = source;
    return previous;
}

}  // namespace engine
