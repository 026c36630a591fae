#include "city/CityObjectsValidator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "city/CityGeometry.h"
#include "city/CityObjectsLayout.h"
#include "city/eZone.h"
#include "core/Common.h"

using nlohmann::json;
using namespace CityGeometry;

namespace {

// The most gifts a set holds by default: the city needs more than that.
constexpr int kMostLiveGifts = Common::MaxSecretGiftsActives;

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

// Lamp posts: off the carriageway and out of the crossings, so neither the traffic nor the
// pedestrians (who walk 11.5 m from the axis) meet one.
void LampPosts(const json& city, std::vector<std::string>& errors) {
    if (!city.contains("lampPosts") || city.at("lampPosts").empty()) {
        errors.push_back("there are no lamp posts");
        return;
    }
    for (const auto& p : city.at("lampPosts")) {
        const double x = p.at("p").at(0).get<double>(), z = p.at("p").at(2).get<double>();
        const double dx = std::abs(std::remainder(x + kGridHalf, kBlock)), dz = std::abs(std::remainder(z + kGridHalf, kBlock));
        const double fromAxis = std::min(dx, dz), fromCrossing = std::max(dx, dz);
        if (fromAxis <= kRoadHalfWidth || fromAxis >= kPavementWalk - 1.0)
            errors.push_back(fmt::format("lamp post {} does not stand on a kerb", p.at("name").get<std::string>()));
        else if (fromCrossing < kSetback + 5.0)
            errors.push_back(fmt::format("lamp post {} stands in a crossing", p.at("name").get<std::string>()));
    }
}

// The shore: the quay has no sea wall across it, and the world's limits hold water beyond the
// land on every side, the quay's too.
void Shore(const json& city, std::vector<std::string>& errors) {
    const json& quay = city.at("quay");
    const double q0 = quay.at("x0").get<double>(), q1 = quay.at("x1").get<double>(), qz = quay.at("z").get<double>();
    for (const auto& b : city.at("buildings")) {
        if (b.at("name").get<std::string>().rfind("SeaWall", 0) != 0) continue;
        const double bx = b.at("p").at(0).get<double>(), bz = b.at("p").at(2).get<double>();
        const double hx = b.at("size").at(0).get<double>() / 2, hz = b.at("size").at(2).get<double>() / 2;
        if (std::abs(bz - qz) < hz + 6.0 && bx + hx > q0 && bx - hx < q1)
            errors.push_back(fmt::format("sea wall {} closes the quay", b.at("name").get<std::string>()));
    }
    // A point 10 m out to sea, 5 m below the land, in the middle of each shore and of the quay.
    const double out = kCityHalf + 10.0;
    const double probes[][2] = {{0.0, out}, {out, 0.0}, {0.0, -out}, {-out, 0.0}, {(q0 + q1) / 2, qz - 10.0}};
    for (const auto& probe : probes) {
        bool covered = false;
        for (const auto& l : city.at("limits")) {
            const json& p = l.at("p");
            const json& size = l.at("size");
            covered = covered || (std::abs(probe[0] - p.at(0).get<double>()) < size.at(0).get<double>() / 2 &&
                                  std::abs(-5.0 - p.at(1).get<double>()) < size.at(1).get<double>() / 2 &&
                                  std::abs(probe[1] - p.at(2).get<double>()) < size.at(2).get<double>() / 2);
        }
        if (!covered) errors.push_back(fmt::format("no world-limit water at ({}, {})", probe[0], probe[1]));
    }
}

// The lake: in the park, with no tree standing in it.
void Lake(const json& city, std::vector<std::string>& errors) {
    const json& lake = city.at("lake");
    const double x = lake.at("p").at(0).get<double>(), z = lake.at("p").at(2).get<double>();
    bool inPark = false;
    for (const auto& d : city.at("districts"))
        if (d.at("name") == "park") {
            const json& r = d.at("rect");
            inPark = x > r.at(0).get<double>() && z > r.at(1).get<double>() && x < r.at(2).get<double>() && z < r.at(3).get<double>();
        }
    if (!inPark) errors.push_back("the lake is not in the park");
    for (const auto& b : city.at("buildings"))
        if (std::abs(b.at("p").at(0).get<double>() - x) < lake.at("size").at(0).get<double>() / 2 + 1.0 &&
            std::abs(b.at("p").at(2).get<double>() - z) < lake.at("size").at(1).get<double>() / 2 + 1.0)
            errors.push_back(fmt::format("{} stands in the lake", b.at("name").get<std::string>()));
}

// Secret gifts: in every one of the eleven zones, more in all than the most a set holds, each at its
// own place as the store keys it (two decimals), and the three icon templates.
void SecretGifts(const json& city, std::vector<std::string>& errors) {
    const json& gifts = city.at("secretGifts");
    std::set<std::string> zones, places;
    for (const auto& g : gifts) {
        const std::string name = g.at("name"), zone = g.at("zone");
        if (!ZoneOfDistrict(zone)) errors.push_back(fmt::format("gift {} is in no zone ('{}')", name, zone));
        zones.insert(zone);
        const json& p = g.at("p");
        const std::string place = fmt::format("({:.2f}, {:.2f}, {:.2f})", p.at(0).get<double>(), p.at(1).get<double>(), p.at(2).get<double>());
        if (!places.insert(place).second) errors.push_back(fmt::format("two gifts stand at {}", place));
    }
    if (zones.size() != kZoneCount) errors.push_back(fmt::format("gifts in {} zones, not {}", zones.size(), kZoneCount));
    if (gifts.size() <= static_cast<std::size_t>(kMostLiveGifts))
        errors.push_back(fmt::format("{} gifts: not more than a set of {}", gifts.size(), kMostLiveGifts));
    for (const char* kind : {"bills", "ingots", "mysteryObject"})
        if (!city.at("giftIcons").contains(kind)) errors.push_back(fmt::format("no gift icon for {}", kind));
}

// The boats: more route nodes than boats (each starts at a node of its own), every node's successor
// on the route, consecutive nodes more than twice the 55 m switch apart so each leg is sailed, and
// every node in the sea off the land.
void Ships(const json& city, std::vector<std::string>& errors) {
    const json& ships = city.at("ships");
    const json& route = ships.at("route");
    if (route.size() <= ships.at("boats").size())
        errors.push_back(fmt::format("{} boats on {} route nodes: not fewer boats than nodes", ships.at("boats").size(), route.size()));
    std::map<std::string, const json*> nodes;
    for (const auto& n : route) nodes[n.at("name")] = &n;
    for (const auto& n : route) {
        const std::string name = n.at("name");
        const auto next = nodes.find(n.at("next").get<std::string>());
        if (next == nodes.end()) {
            errors.push_back(fmt::format("route node {} leads to no node", name));
            continue;
        }
        const json& a = n.at("p");
        const json& b = next->second->at("p");
        if (std::hypot(a.at(0).get<double>() - b.at(0).get<double>(), a.at(2).get<double>() - b.at(2).get<double>()) <= 110.0)
            errors.push_back(fmt::format("route node {} is within 110 m of the next", name));
        if (std::max(std::abs(a.at(0).get<double>()), std::abs(a.at(2).get<double>())) < kCityHalf + 30.0)
            errors.push_back(fmt::format("route node {} is not out at sea", name));
    }
}

}  // namespace

std::vector<std::string> CityObjectsValidator::Check(const json& city) {
    std::vector<std::string> errors;
    SpeedCameras(city, errors);
    Ramps(city, errors);
    LampPosts(city, errors);
    Shore(city, errors);
    Lake(city, errors);
    SecretGifts(city, errors);
    Ships(city, errors);
    return errors;
}
