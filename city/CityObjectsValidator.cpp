#include "city/CityObjectsValidator.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "city/CityGeometry.h"
#include "city/CityObjectsLayout.h"

using nlohmann::json;
using namespace CityGeometry;

namespace {

// The road axis a coordinate lies on, or -1.
int AxisAt(double v) {
    const double k = std::round((v + kGridHalf) / kBlock);
    return k >= 0 && k < kLines && std::abs(v - Line(static_cast<int>(k))) < 0.01 ? static_cast<int>(k) : -1;
}

// Speed cameras: ids 0 to 9, each once; across a road axis, turned along it, away from the
// crossings' squares and the parked cars. Every axis is a straight avenue across the whole grid, so
// a camera on one has at least 700 m of run-up behind it one way.
void SpeedCameras(const json& city, std::vector<std::string>& errors) {
    if (!city.contains("speedCameras")) {
        errors.push_back("there are no speed cameras");
        return;
    }
    std::set<int> ids;
    for (const auto& c : city.at("speedCameras")) {
        const std::string name = c.at("name");
        const int id = c.at("id").get<int>();
        if (id < 0 || id > 9) errors.push_back(fmt::format("speed camera {} has id {}, not 0 to 9", name, id));
        if (!ids.insert(id).second) errors.push_back(fmt::format("speed camera id {} is used twice", id));
        const double x = c.at("p").at(0).get<double>(), z = c.at("p").at(2).get<double>();
        const double yaw = c.at("yaw").get<double>();
        const bool northSouth = std::abs(std::remainder(yaw, 180.0)) < 0.01;
        const bool eastWest = std::abs(std::remainder(yaw - 90.0, 180.0)) < 0.01;
        const double across = northSouth ? x : z, along = northSouth ? z : x;
        if ((!northSouth && !eastWest) || AxisAt(across) < 0) {
            errors.push_back(fmt::format("speed camera {} does not stand across a road", name));
            continue;
        }
        const double fromCrossing = std::abs(std::remainder(along + kGridHalf, kBlock));
        if (fromCrossing < kStopLine + 5.0) errors.push_back(fmt::format("speed camera {} stands in a crossing", name));
        if (std::abs(along) > kGridHalf) errors.push_back(fmt::format("speed camera {} stands off the avenue", name));
        for (const auto& p : city.at("parked"))
            if (std::hypot(p.at("p").at(0).get<double>() - x, p.at("p").at(2).get<double>() - z) < 10.0)
                errors.push_back(fmt::format("speed camera {} stands by a parked car", name));
    }
    if (ids.size() != 10) errors.push_back(fmt::format("{} speed cameras, not 10", ids.size()));
}

// Jump ramps: ids 0 to 11, each once, off the roads, with their run-up and landing clear.
void Ramps(const json& city, std::vector<std::string>& errors) {
    std::set<int> ids;
    for (const auto& r : city.at("ramps")) {
        const std::string name = r.at("name");
        const int id = r.at("id").get<int>();
        if (id < 0 || id > 11) errors.push_back(fmt::format("ramp {} has id {}, not 0 to 11", name, id));
        if (!ids.insert(id).second) errors.push_back(fmt::format("ramp id {} is used twice", id));
        const double x = r.at("p").at(0).get<double>(), z = r.at("p").at(2).get<double>();
        if (!CityObjectsLayout::RampSpotClear(city.at("buildings"), x, z))
            errors.push_back(fmt::format("ramp {} has a building or tree in its way", name));
        const auto offRoad = [](double v) { return std::abs(std::remainder(v + kGridHalf, kBlock)) > kRoadHalfWidth; };
        if (!offRoad(x) || !offRoad(z)) errors.push_back(fmt::format("ramp {} stands on a road", name));
    }
    if (ids.size() != 12) errors.push_back(fmt::format("{} ramps, not 12", ids.size()));
}

}  // namespace

std::vector<std::string> CityObjectsValidator::Check(const json& city) {
    std::vector<std::string> errors;
    SpeedCameras(city, errors);
    Ramps(city, errors);
    return errors;
}
