#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// The rules of the city's small objects in a description (speed cameras, jump ramps), kept apart
/// from `CityValidator`, which reports them with its own.
class CityObjectsValidator {
public:
    /// One message per broken rule; empty when the objects keep every rule.
    static std::vector<std::string> Check(const nlohmann::json& city);
};
