#pragma once
#include <cstdint>

#include "engine/core/Random.h"

/// The random source of the city's life (pedestrians and police): one engine `Random` of its own,
/// restarted from a fixed seed whenever a city is built. Its draws leave the game's global source
/// alone, so the traffic sees the same sequence with or without pedestrians walking, and both repeat
/// (tests script it with `InitState`).
class CityLifeRandom {
public:
    static constexpr std::uint64_t kSeed = 0xC17F11FEull;
    /// The source every pedestrian and police draw comes from.
    static engine::Random& Source();
};
