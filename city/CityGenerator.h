#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/TemplateRef.h"

namespace engine {
class GameObject;
}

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

    /// The block grid of the city's first layout, laid by hand from block templates (the generated
    /// description replaced it; a scene or a tool may still use it).
    struct Grid {
        int _matrix_X = 0, _matrix_Z = 0;
        int _blockSize = 100;
        engine::TemplateRef _cityBlock, _parkBlock, EndColliders;
    };
    /// Whether block (i, j) of an x by z grid is a park block: the four round the centre, with the
    /// halves taken as real numbers, so a grid with an odd side has no park.
    static bool IsParkBlock(int i, int j, int matrixX, int matrixZ);
    /// Creates "City" in the current scene with a block at (i x size, 0, j x size) for every cell
    /// (park or city block) and one copy of the end colliders scaled to the grid; returns it.
    static engine::GameObject* CreateCity(const Grid& grid);
};
