#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

/// The minimap picture of a city description: water, land, parks, roads and buildings seen from
/// above, north up, drawn with the same world-to-pixel mapping the game uses
/// (`CityValidator::WorldToMap`), so a world point lands on its own pixel.
class CityMinimap {
public:
    static constexpr std::uint32_t kWater = 0xFF2A6FA8;  ///< ARGB
    static constexpr std::uint32_t kLand = 0xFF6E8B5A;
    static constexpr std::uint32_t kRoad = 0xFF3C3C40;
    static constexpr std::uint32_t kBuilding = 0xFFB0A8A0;
    static constexpr std::uint32_t kPavement = 0xFF8E8B84;
    static constexpr std::uint32_t kZebra = 0xFFE6E6DC;

    /// size x size pixels, row 0 at the north edge, as ARGB words.
    static std::vector<std::uint32_t> Render(const nlohmann::json& city);
};
