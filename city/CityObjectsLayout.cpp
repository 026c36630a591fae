#include "city/CityObjectsLayout.h"

#include <cmath>

#include <fmt/format.h>

#include "city/CityGeometry.h"

using nlohmann::json;
using namespace CityGeometry;

namespace {

double R2(double v) { return std::round(v * 100.0) / 100.0; }

// How far into its block a camera stands from the block's southern or western crossing: away from
// the crossing's square and from the parked car half way along.
constexpr double kIntoBlock = 35.0;
// How far past a ramp's foot its landing stretch ends.
constexpr double kRampClearLength = 26.0;

}  // namespace

json CityObjectsLayout::SpeedCameras() {
    struct Spot {
        bool northSouth;  // across a north-south avenue (x = Line(line)) or an east-west one
        int line, block;  // the avenue, and the block along it (0..13, south or west first)
        int reward;
    };
    // The avenues run the whole 1.4 km; every camera has at least 400 m of straight road behind it
    // in one direction.
    const Spot spots[] = {{true, 7, 4, 250},   {false, 7, 9, 300},  {true, 4, 8, 250},   {true, 10, 9, 500},
                          {false, 4, 5, 300},  {false, 10, 7, 250}, {true, 2, 6, 400},   {true, 12, 5, 350},
                          {false, 2, 10, 300}, {false, 12, 4, 500}};
    json cameras = json::array();
    int id = 0;
    for (const Spot& s : spots) {
        const double along = Line(s.block) + kIntoBlock, across = Line(s.line);
        const double x = s.northSouth ? across : along, z = s.northSouth ? along : across;
        cameras.push_back({{"name", fmt::format("SpeedCamera_{}", id)}, {"id", id}, {"reward", s.reward},
                           {"p", json::array({R2(x), 0.0, R2(z)})}, {"yaw", s.northSouth ? 0.0 : 90.0},
                           {"half", json::array({kRoadHalfWidth, 2.0, 1.0})}});
        ++id;
    }
    return cameras;
}

bool CityObjectsLayout::RampSpotClear(const json& buildings, double x, double z) {
    for (const auto& b : buildings) {
        const double bx = b.at("p").at(0).get<double>(), bz = b.at("p").at(2).get<double>();
        // The buildings and trees stand square to the grid.
        const double hx = b.at("size").at(0).get<double>() / 2, hz = b.at("size").at(2).get<double>() / 2;
        if (std::abs(bx - x) < 4.0 + hx && bz > z - 10.0 - hz && bz < z + kRampClearLength + hz) return false;
    }
    return true;
}

json CityObjectsLayout::Ramps(const json& buildings) {
    // The park's blocks (x 4..7, z 5..8 in block indices), one ramp in each of the first twelve, at
    // the first spot of a 5 m lattice whose run-up, deck and landing keep 4 m from every tree.
    json ramps = json::array();
    int id = 0;
    for (int bz = 5; bz <= 8 && id < 12; ++bz)
        for (int bx = 4; bx <= 7 && id < 12; ++bx) {
            const double x0 = Line(bx) + kSetback + 5.0, x1 = Line(bx + 1) - kSetback - 5.0;
            const double z0 = Line(bz) + kSetback + 10.0, z1 = Line(bz + 1) - kSetback - kRampClearLength;
            bool placed = false;
            for (double z = z0; z <= z1 && !placed; z += 5.0)
                for (double x = x0; x <= x1 && !placed; x += 5.0) {
                    if (!RampSpotClear(buildings, x, z)) continue;
                    ramps.push_back({{"name", fmt::format("Ramp_{}", id)}, {"id", id}, {"p", json::array({R2(x), 0.0, R2(z)})},
                                     {"yaw", 0.0}, {"length", 6.0}, {"rise", 0.9}, {"width", 4.0}});
                    placed = true;
                    ++id;
                }
        }
    return ramps;
}

json CityObjectsLayout::LampPosts() {
    // North-south avenues first (posts on their eastern kerb), then east-west ones (northern kerb).
    const int avenues[] = {2, 7, 12};
    const double kerb = kRoadHalfWidth + 0.6;
    json posts = json::array();
    for (int northSouth = 1; northSouth >= 0; --northSouth)
        for (int line : avenues)
            for (int block = 0; block < kLines - 1; ++block)
                for (double into : {25.0, 75.0}) {
                    const double along = Line(block) + into, across = Line(line) + kerb;
                    const double x = northSouth ? across : along, z = northSouth ? along : across;
                    posts.push_back({{"name", fmt::format("LampPost_{}_{}_{}_{}", northSouth ? "NS" : "EW", line, block, into < 50 ? 0 : 1)},
                                     {"p", json::array({R2(x), 0.0, R2(z)})}});
                }
    return posts;
}

json CityObjectsLayout::Quay() { return {{"x0", -600.0}, {"x1", -200.0}, {"z", -static_cast<double>(kCityHalf)}}; }

json CityObjectsLayout::Barriers() {
    // 4 m barriers every 24 m, 6 m in from the quay's edge.
    const json quay = Quay();
    json barriers = json::array();
    int k = 0;
    for (double x = quay.at("x0").get<double>() + 20.0; x < quay.at("x1").get<double>() - 10.0; x += 24.0)
        barriers.push_back({{"name", fmt::format("Barrier_{}", k++)}, {"p", json::array({R2(x), 0.0, R2(quay.at("z").get<double>() + 6.0)})},
                            {"yaw", 90.0}, {"mass", 20.0}});
    return barriers;
}

json CityObjectsLayout::Lake() {
    const double cx = Line(5) + kBlock / 2, cz = Line(8) + kBlock / 2;
    return {{"name", "Lake"}, {"p", json::array({R2(cx), 0.0, R2(cz)})}, {"size", json::array({40.0, 40.0})}};
}

bool CityObjectsLayout::InLake(double x, double z, double margin) {
    const json lake = Lake();
    return std::abs(x - lake.at("p").at(0).get<double>()) < lake.at("size").at(0).get<double>() / 2 + margin &&
           std::abs(z - lake.at("p").at(2).get<double>()) < lake.at("size").at(1).get<double>() / 2 + margin;
}

json CityObjectsLayout::Limits() {
    // 60 m of sea past the shore, from 12 m below the land's level to 1 m below it, and long
    // enough to close the corners.
    const double depth = 60.0, top = -1.0, bottom = -12.0, reach = 2.0 * (kCityHalf + depth);
    const double at = kCityHalf + depth / 2;
    json limits = json::array();
    const char* names = "NESW";
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side % 2 == 0;
        const double sign = side < 2 ? 1.0 : -1.0;
        limits.push_back({{"name", fmt::format("Limit_{}", names[side])},
                          {"p", json::array({alongX ? 0.0 : sign * at, (top + bottom) / 2, alongX ? sign * at : 0.0})},
                          {"size", json::array({alongX ? reach : depth, top - bottom, alongX ? depth : reach})}});
    }
    return limits;
}

std::string CityObjectsLayout::DistrictAt(const json& districts, int bx, int bz) {
    // Earlier districts win where they overlap, as the generator lays them.
    for (const auto& d : districts) {
        const json& b = d.at("blocks");  // x0, z0, x1, z1
        if (bx >= b.at(0).get<int>() && bx <= b.at(2).get<int>() && bz >= b.at(1).get<int>() && bz <= b.at(3).get<int>())
            return d.at("name");
    }
    return {};
}

json CityObjectsLayout::SecretGifts(const json& districts) {
    json gifts = json::array();
    for (const auto& d : districts) {
        const std::string name = d.at("name");
        // The district's first and last block, west to east then south to north.
        int first[2] = {-1, -1}, last[2] = {-1, -1};
        for (int bx = 0; bx < kLines - 1; ++bx)
            for (int bz = 0; bz < kLines - 1; ++bz) {
                if (DistrictAt(districts, bx, bz) != name) continue;
                if (first[0] < 0) first[0] = bx, first[1] = bz;
                last[0] = bx, last[1] = bz;
            }
        if (first[0] < 0) continue;
        // One on the first block's western street, one on the last block's southern street.
        const double spots[2][2] = {{Line(first[0]), Line(first[1]) + 60.0}, {Line(last[0]) + 40.0, Line(last[1])}};
        for (int k = 0; k < 2; ++k)
            gifts.push_back({{"name", fmt::format("SecretGift_{}_{}", name, k)}, {"zone", name},
                             {"p", json::array({R2(spots[k][0]), 1.0, R2(spots[k][1])})}});
    }
    return gifts;
}

json CityObjectsLayout::GiftIcons() {
    return {{"bills", "prefabs/gifts/GiftBills.json"}, {"ingots", "prefabs/gifts/GiftIngots.json"},
            {"mysteryObject", "prefabs/gifts/GiftMystery.json"}};
}

json CityObjectsLayout::Ships() {
    // Six nodes on a circle of 150 m round a point 230 m off the quay, sailed anticlockwise.
    const double cx = -400.0, cz = -kCityHalf - 230.0, radius = 150.0, y = -0.7;
    constexpr int kNodes = 6;
    json route = json::array();
    for (int k = 0; k < kNodes; ++k) {
        const double a = 2.0 * 3.14159265358979323846 * k / kNodes;
        route.push_back({{"name", fmt::format("ShipNode_{}", k)}, {"p", json::array({R2(cx + radius * std::cos(a)), y, R2(cz + radius * std::sin(a))})},
                         {"next", fmt::format("ShipNode_{}", (k + 1) % kNodes)}});
    }
    json boats = json::array({{{"name", "Ship_0"}, {"velocity", 6.0}, {"color", "#F5F5F5FF"}},
                              {{"name", "Ship_1"}, {"velocity", 4.5}, {"color", "#B71C1CFF"}}});
    return {{"boats", boats}, {"route", route}};
}

json CityObjectsLayout::FogGates() {
    // The port is blocks x 0..6, z 0..1: its northern edge is the road axis z = Line(2), crossed by
    // the north-south streets x = Line(0..7); its eastern edge the axis x = Line(7), crossed by the
    // east-west streets z = Line(0..1).
    json gates = json::array();
    const double inside = 12.0, outside = 12.0;
    for (int line = 0; line <= 7; ++line) {
        const double x = Line(line), edge = Line(2);
        gates.push_back({{"name", fmt::format("FogOn_N_{}", line)}, {"p", json::array({R2(x), 0.0, R2(edge - inside)})}, {"yaw", 0.0}, {"fog", true}});
        gates.push_back({{"name", fmt::format("FogOff_N_{}", line)}, {"p", json::array({R2(x), 0.0, R2(edge + outside)})}, {"yaw", 0.0}, {"fog", false}});
    }
    for (int line = 0; line <= 1; ++line) {
        const double z = Line(line), edge = Line(7);
        gates.push_back({{"name", fmt::format("FogOn_E_{}", line)}, {"p", json::array({R2(edge - inside), 0.0, R2(z)})}, {"yaw", 90.0}, {"fog", true}});
        gates.push_back({{"name", fmt::format("FogOff_E_{}", line)}, {"p", json::array({R2(edge + outside), 0.0, R2(z)})}, {"yaw", 90.0}, {"fog", false}});
    }
    return gates;
}

json CityObjectsLayout::Ambience() {
    const json quay = Quay();
    return {{"p", json::array({R2((quay.at("x0").get<double>() + quay.at("x1").get<double>()) / 2), 2.0, R2(quay.at("z").get<double>())})},
            {"loop", "sounds/harbour_waves.wav"},
            {"oneShots", json::array({"sounds/ship_horn.wav", "sounds/gull_cry.wav", "sounds/distant_horn.wav"})}};
}
