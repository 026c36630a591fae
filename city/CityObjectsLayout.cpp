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
