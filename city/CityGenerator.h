#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

/// Builds the city description: a seeded, versioned JSON document of everything the city scene is
/// made of (road graph, buildings, crossings, traffic pool, spawn zones, player spawns, districts and
/// the minimap's mapping). The same seed gives the same bytes on every machine: only the engine's own
/// random source and integer-rounded coordinates go in.
class CityGenerator {
public:
    /// Version of the description's layout; readers refuse other versions.
    static constexpr int kVersion = 1;
    /// The seed of the committed city.
    static constexpr std::uint32_t kDefaultSeed = 13013;

    /// The whole description for `seed`.
    static nlohmann::json Generate(std::uint32_t seed = kDefaultSeed);
    /// The description as the committed file holds it (one member or list entry per line).
    static std::string GenerateText(std::uint32_t seed = kDefaultSeed);
};
