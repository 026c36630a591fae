/*
 * Finds a district's zone by its index in a name table, so the table must follow the enum's
 * numbering: "park" at index 5 gives eZone::park.
 */
#include "city/eZone.h"

std::optional<eZone> ZoneOfDistrict(std::string_view district) {
    constexpr std::string_view names[kZoneCount] = {"port",     "nuclear",     "military_base",     "racetrack",
                                                    "hospital", "park",        "cliff",             "urban_north",
                                                    "residential_north", "urban_south", "residential_south"};
    for (int z = 0; z < kZoneCount; ++z)
        if (names[z] == district) return static_cast<eZone>(z);
    return std::nullopt;
}
