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
