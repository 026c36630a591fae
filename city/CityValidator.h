#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// Checks a city description against the rules the traffic, the spawning and the run controller
/// rely on. Each broken rule is one readable line; an empty list means the city is sound.
class CityValidator {
public:
    /// Every broken rule of `city` (a description as CityGenerator writes it).
    static std::vector<std::string> Check(const nlohmann::json& city);

    /// The minimap pixel (column, row) of a world point, north up, from the description's mapping.
    static std::pair<int, int> WorldToMap(const nlohmann::json& minimap, float x, float z);
};
