#pragma once
#include <optional>
#include <string_view>

/// The city's eleven zones; the numbers are fixed.
enum class eZone : int {
    port = 0,
    nuclear = 1,
    militaryBase = 2,
    racetrack = 3,
    hospital = 4,
    park = 5,
    cliff = 6,
    urbanNorth = 7,
    residentialNorth = 8,
    urbanSouth = 9,
    residentialSouth = 10,
};

inline constexpr int kZoneCount = 11;

/// The zone of a district name of the city description ("military_base"), or nothing.
std::optional<eZone> ZoneOfDistrict(std::string_view district);
