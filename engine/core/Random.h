#pragma once
#include <cstdint>

namespace engine {

/// A seeded random source (xoshiro128**, seeded through splitmix64), the same sequence on every
/// platform and compiler for a given seed, unlike the standard distributions.
///
/// Game code draws from `Random::Global()`; a test reseeds it with `InitState`, or swaps in its own
/// instance with `SetGlobal` to script what the game sees.
class Random {
public:
    /// A source seeded with `seed`.
    explicit Random(std::uint64_t seed = 0x5eed);

    /// Restarts the sequence from `seed`.
    void InitState(std::uint64_t seed);

    /// An int in [min, max): max is never returned, except that min == max gives min. With max < min
    /// the result lies in (max, min].
    int Range(int min, int max);
    /// A float in [min, max], both ends included.
    float Range(float min, float max);
    /// A float in [0, 1], both ends included.
    float Value();
    /// The next raw 32 bits.
    std::uint32_t NextUInt();

    /// The instance game code draws from (seeded from the clock at start-up).
    static Random& Global();
    /// Makes `source` the global instance (not owned; it must outlive its use). Null restores the
    /// built-in one. Returns the previous global.
    static Random* SetGlobal(Random* source);

private:
    // Uniform in [0, bound) without modulo bias.
    std::uint32_t Below(std::uint32_t bound);

    std::uint32_t _s[4];
};

}  // namespace engine
