#include "city/CityGenerator.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "city/CityGeometry.h"
#include "city/CityLayers.h"
#include "city/CityObjectsLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

using nlohmann::json;
using namespace CityGeometry;

namespace {

// Two decimals keep the file small and its bytes independent of float printing.
double R2(double v) { return std::round(v * 100.0) / 100.0; }
json P(double x, double y, double z) { return json::array({R2(x), R2(y), R2(z)}); }

struct V2 {
    double x = 0, z = 0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.z + b.z}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.z - b.z}; }
V2 operator*(V2 a, double s) { return {a.x * s, a.z * s}; }
V2 Right(V2 d) { return {d.z, -d.x}; }  // left-handed, Y up: north's right is east
double Dist(V2 a, V2 b) { return std::hypot(a.x - b.x, a.z - b.z); }
double YawOf(V2 d) {
    double yaw = std::atan2(d.x, d.z) * 180.0 / 3.14159265358979323846;
    if (yaw < 0) yaw += 360.0;
    return R2(yaw);
}

// The four directions in a fixed order: north, east, south, west.
const V2 kDirs[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

struct Node {
    V2 p;
    std::vector<int> next;
    int route = 0;
};

struct District {
    const char* name;
    int x0, x1, z0, z1;  // block index ranges, inclusive
};

// Block index space: x 0..13 west to east, z 0..13 south to north. Earlier entries win.
const District kDistricts[] = {
    {"port", 0, 6, 0, 1},          {"nuclear", 11, 13, 0, 2},      {"military_base", 0, 3, 11, 13},
    {"racetrack", 10, 13, 11, 13}, {"hospital", 9, 10, 6, 7},      {"park", 4, 7, 5, 8},
    {"cliff", 0, 1, 2, 10},        {"urban_north", 4, 9, 9, 13},   {"urban_south", 4, 10, 2, 4},
    {"residential_north", 0, 13, 7, 13}, {"residential_south", 0, 13, 0, 6},
};

const char* DistrictOf(int bx, int bz) {
    for (const auto& d : kDistricts)
        if (bx >= d.x0 && bx <= d.x1 && bz >= d.z0 && bz <= d.z1) return d.name;
    return "residential_south";
}

struct Style {
    double minH, maxH;
    const char* colors[3];
};
Style StyleOf(const std::string& district) {
    if (district == "port") return {6, 14, {"#7A6A58FF", "#8C8C80FF", "#5E6E7AFF"}};
    if (district == "nuclear") return {8, 30, {"#B8B8B0FF", "#9AA39AFF", "#D0C8A0FF"}};
    if (district == "military_base") return {4, 9, {"#5A6B3FFF", "#6E7552FF", "#4F5A3AFF"}};
    if (district == "racetrack") return {3, 8, {"#C03030FF", "#E0E0E0FF", "#303030FF"}};
    if (district == "hospital") return {12, 30, {"#F0F0F0FF", "#DDE8F0FF", "#C8D8E0FF"}};
    if (district == "urban_north" || district == "urban_south")
        return {25, 90, {"#8A9BB0FF", "#A0A8B8FF", "#6C7A8CFF"}};
    if (district == "cliff") return {4, 10, {"#A08870FF", "#8C7A66FF", "#B09A80FF"}};
    return {6, 16, {"#D8B890FF", "#C89878FF", "#E0D0B0FF"}};  // residential
}

bool HasRoad(int i, int j, int dir) {
    // Is there a road leaving grid point (i, j) in direction dir?
    const int ni = i + (dir == 1 ? 1 : dir == 3 ? -1 : 0);
    const int nj = j + (dir == 0 ? 1 : dir == 2 ? -1 : 0);
    return ni >= 0 && ni < kLines && nj >= 0 && nj < kLines;
}

struct Builder {
    engine::Random rng;
    std::vector<Node> nodes;
    std::vector<std::string> routes;
    // Per grid point and direction: first node of the lane leaving it, last node of the lane arriving
    // from that direction's neighbour.
    std::map<std::tuple<int, int, int>, int> laneStart, laneEnd;
    std::vector<std::pair<V2, double>> parked;  // position and yaw

    explicit Builder(std::uint32_t seed) : rng(seed) {}

    V2 Grid(int i, int j) const { return {Line(i), Line(j)}; }

    int AddNode(V2 p, int route) {
        nodes.push_back({p, {}, route});
        return static_cast<int>(nodes.size()) - 1;
    }
    int AddRoute(std::string name) {
        routes.push_back(std::move(name));
        return static_cast<int>(routes.size()) - 1;
    }
    void Link(int a, int b) { nodes[static_cast<std::size_t>(a)].next.push_back(b); }

    void Lanes() {
        for (int i = 0; i < kLines; ++i)
            for (int j = 0; j < kLines; ++j)
                for (int dir = 0; dir < 4; ++dir) {
                    if (!HasRoad(i, j, dir)) continue;
                    const V2 d = kDirs[dir];
                    const V2 from = Grid(i, j);
                    const V2 off = Right(d) * kLaneOffset;
                    const int route = AddRoute(fmt::format("Route_{}_{}_{}", i, j, "NESW"[dir]));
                    int prev = -1;
                    int first = -1;
                    for (double t = kStopLine; t <= kBlock - kStopLine + 0.01; t += kNodeSpacing) {
                        const int n = AddNode(from + d * t + off, route);
                        if (prev >= 0) Link(prev, n);
                        else first = n;
                        prev = n;
                    }
                    const int ni = i + (dir == 1 ? 1 : dir == 3 ? -1 : 0);
                    const int nj = j + (dir == 0 ? 1 : dir == 2 ? -1 : 0);
                    laneStart[{i, j, dir}] = first;
                    laneEnd[{ni, nj, dir}] = prev;  // arrives at (ni, nj) heading dir
                    // Some streets have a parked car at the kerb, half way along.
                    if (rng.Range(0, 4) == 0) parked.push_back({from + d * (kBlock * 0.5) + Right(d) * kParkOffset, YawOf(d)});
                }
    }

    void Turns() {
        for (int i = 0; i < kLines; ++i)
            for (int j = 0; j < kLines; ++j) {
                const V2 g = Grid(i, j);
                const int route = AddRoute(fmt::format("Turns_{}_{}", i, j));
                for (int dir = 0; dir < 4; ++dir) {
                    auto in = laneEnd.find({i, j, dir});
                    if (in == laneEnd.end()) continue;
                    const V2 d = kDirs[dir];
                    const V2 r = Right(d);
                    const int rightDir = (dir + 1) % 4, leftDir = (dir + 3) % 4;
                    if (HasRoad(i, j, dir)) Link(in->second, laneStart[{i, j, dir}]);
                    if (HasRoad(i, j, rightDir)) {
                        // Quarter circle of radius stop line - lane offset about the near corner.
                        const V2 c = g - d * kStopLine + r * kStopLine;
                        const double rad = kStopLine - kLaneOffset;
                        const double a = 3.14159265358979323846 / 4.0;
                        const int m = AddNode(c + r * (-rad * std::cos(a)) + d * (rad * std::sin(a)), route);
                        Link(in->second, m);
                        Link(m, laneStart[{i, j, rightDir}]);
                    }
                    if (HasRoad(i, j, leftDir)) {
                        // Wider quarter circle about the far corner, in three arcs of 30 degrees.
                        const V2 c = g - d * kStopLine - r * kStopLine;
                        const double rad = kStopLine + kLaneOffset;
                        int prev = in->second;
                        for (int k = 1; k <= 2; ++k) {
                            const double a = 3.14159265358979323846 / 6.0 * k;
                            const int m = AddNode(c + r * (rad * std::cos(a)) + d * (rad * std::sin(a)), route);
                            Link(prev, m);
                            prev = m;
                        }
                        Link(prev, laneStart[{i, j, leftDir}]);
                    }
                }
            }
    }
};

json Box(const std::string& name, V2 c, double y, double sx, double sy, double sz, double yaw, const std::string& color,
         const std::string& tag) {
    return json{{"name", name}, {"p", P(c.x, y, c.z)}, {"size", P(sx, sy, sz)}, {"yaw", R2(yaw)},
                {"color", color}, {"tag", tag}};
}

// Paint on the carriageways: a dashed centre line and solid edge lines between the crossings, and
// a stop line across each lane arriving at a crossing. The builder lays them out from these figures
// and the road grid; the validator keeps them on the carriageway and off the crossings.
json RoadMarkings() {
    return {{"color", "#E6E6DCFF"}, {"width", 0.15}, {"dash", 3.0}, {"gap", 3.0}, {"edgeOffset", 5.0},
            {"clear", kStopLine + 1.0}, {"stopLine", kStopLine + 0.5}, {"stopDepth", 0.45}};
}

// The traffic lights' hardware: a pole from the ground to each head and a housing behind its lamps.
json SignalHardware() {
    return {{"poleColor", "#5A5F66FF"}, {"housingColor", "#1C1F22FF"}, {"poleWidth", 0.16},
            {"housingSize", json::array({0.55, 1.35, 0.3})}, {"housingCentre", json::array({0.0, 0.3, 0.2})}};
}

// The pavements on both sides of every street, from the carriageway's edge to the building line, a
// little above the road and edged with a kerb; the zebra crossings across every street arriving at a
// crossing, between the crossing's square and the stop line. The builder lays both out from these
// figures and the grid.
json Pavements() {
    return {{"inner", kRoadHalfWidth}, {"outer", kSetback}, {"height", 0.12}, {"color", "#B4B0A6FF"},
            {"kerbWidth", 0.3}, {"kerbColor", "#8C8880FF"}};
}
json Zebras() {
    return {{"near", 8.3}, {"far", 10.0}, {"stripe", 0.5}, {"gap", 0.5}, {"color", "#EDEDE6FF"}};
}

// The pedestrians: one group per district, origin at the district's centre, one slot on every side
// of every block, its two limit markers on the middle line of that pavement, 10 to 30 m apart.
void Pedestrians(Builder& b, json& doc) {
    json groups = json::array();
    std::map<std::string, int> groupOf;
    for (const auto& d : kDistricts) {
        const double cx = (Line(d.x0) + Line(d.x1 + 1)) / 2, cz = (Line(d.z0) + Line(d.z1 + 1)) / 2;
        groupOf[d.name] = static_cast<int>(groups.size());
        groups.push_back({{"name", fmt::format("PeopleSpawner_{}", d.name)}, {"district", d.name}, {"p", P(cx, 0.0, cz)}});
    }
    json slots = json::array();
    const double y = 0.12;
    for (int bx = 0; bx < kLines - 1; ++bx)
        for (int bz = 0; bz < kLines - 1; ++bz) {
            const double x0 = Line(bx), x1 = Line(bx + 1), z0 = Line(bz), z1 = Line(bz + 1);
            // South, east, north and west sides: where the side starts and which way it runs.
            const V2 starts[4] = {{x0, z0 + kPavementWalk}, {x1 - kPavementWalk, z0}, {x0, z1 - kPavementWalk}, {x0 + kPavementWalk, z0}};
            const V2 along[4] = {{1, 0}, {0, 1}, {1, 0}, {0, 1}};
            for (int side = 0; side < 4; ++side) {
                const double mid = kBlock / 2 + b.rng.Range(-15, 16);
                const double half = b.rng.Range(5, 16);
                const V2 left = starts[side] + along[side] * (mid - half), right = starts[side] + along[side] * (mid + half);
                const V2 c = (left + right) * 0.5;
                slots.push_back({{"name", fmt::format("People_{}_{}_{}", bx, bz, "SENW"[side])}, {"group", groupOf[DistrictOf(bx, bz)]},
                                 {"p", P(c.x, y, c.z)}, {"left", P(left.x, y, left.z)}, {"right", P(right.x, y, right.z)}});
            }
        }
    doc["people"] = {{"walkVelocity", 5.0}, {"layer", CityLayers::Bit(CityLayers::kPlayerCar)}};
    doc["peopleGroups"] = groups;
    doc["peopleSlots"] = slots;
}

// The police cars, parked at the kerb of a street in two districts, with the patrol car's look and
// the engine model the chase drives them with.
json PoliceCars() {
    struct Spot {
        int i, j, dir;
        double t;
    };
    const Spot spots[] = {{5, 8, 0, 60.0}, {6, 3, 1, 60.0}};
    json cars = json::array();
    int k = 0;
    for (const Spot& s : spots) {
        const V2 d = kDirs[s.dir];
        const V2 p = V2{Line(s.i), Line(s.j)} + d * s.t + Right(d) * kParkOffset;
        const int bx = static_cast<int>(std::floor((p.x + kGridHalf) / kBlock)), bz = static_cast<int>(std::floor((p.z + kGridHalf) / kBlock));
        cars.push_back({{"name", fmt::format("Police_{}", k++)}, {"district", DistrictOf(bx, bz)}, {"p", P(p.x, 0.5, p.z)},
                        {"yaw", YawOf(d)}, {"look", "cars/carPolice.json"},
                        {"gears", json::array({4.31, 2.71, 1.88, 1.41, 1.13, 0.93})}, {"engineTorque", 600.0},
                        {"steeringSharpness", 12.0}, {"maxEngineRPM", 3000.0}, {"minEngineRPM", 1000.0}});
    }
    return cars;
}

// The corner graph of the GPS turn arrows: one trigger at every crossing of the grid, reaching
// `kCornerReach` metres up each approach (the box is centred on the crossing), connected to the
// neighbouring crossings along the streets in the order north, east, south, west.
json CornerGps() {
    json corners = json::array();
    for (int i = 0; i < kLines; ++i)
        for (int j = 0; j < kLines; ++j) {
            json links = json::array();
            for (int dir = 0; dir < 4; ++dir) {
                if (!HasRoad(i, j, dir)) continue;
                const int ni = i + (dir == 1 ? 1 : dir == 3 ? -1 : 0);
                const int nj = j + (dir == 0 ? 1 : dir == 2 ? -1 : 0);
                links.push_back(ni * kLines + nj);
            }
            corners.push_back({{"name", fmt::format("GPSWaypoint_{}_{}", i, j)}, {"p", P(Line(i), 1.5, Line(j))},
                               {"half", P(kCornerReach, 3.0, kCornerReach)}, {"links", links}});
        }
    return corners;
}

// The eight compass points of the guidance arrow: the four sides on the edges of the minimap's
// square (north and south follow the car's x, east and west its z), the diagonals at its corners.
json CompassPoints(const json& minimap) {
    const double x0 = minimap.at("worldMin").at(0).get<double>(), z0 = minimap.at("worldMin").at(1).get<double>();
    const double x1 = minimap.at("worldMax").at(0).get<double>(), z1 = minimap.at("worldMax").at(1).get<double>();
    return {{"north", P(0, 0, z1)},     {"northEast", P(x1, 0, z1)}, {"northWest", P(x0, 0, z1)},
            {"east", P(x1, 0, 0)},      {"south", P(0, 0, z0)},      {"southEast", P(x1, 0, z0)},
            {"southWest", P(x0, 0, z0)}, {"west", P(x0, 0, 0)}};
}

}  // namespace

json CityGenerator::Generate(std::uint32_t seed) {
    Builder b(seed);
    b.Lanes();
    b.Turns();

    json doc;
    doc["version"] = kVersion;
    doc["seed"] = seed;
    doc["name"] = "SceneInGame";
    doc["extent"] = {{"gridHalf", kGridHalf}, {"cityHalf", kCityHalf}, {"block", kBlock},
                     {"laneOffset", kLaneOffset}, {"roadHalfWidth", kRoadHalfWidth}};

    // Roads: one strip per axis, for drawing and the minimap.
    json roads = json::array();
    for (int i = 0; i < kLines; ++i) {
        roads.push_back({{"axis", "x"}, {"at", Line(i)}, {"from", -kGridHalf - kRoadHalfWidth}, {"to", kGridHalf + kRoadHalfWidth}});
        roads.push_back({{"axis", "z"}, {"at", Line(i)}, {"from", -kGridHalf - kRoadHalfWidth}, {"to", kGridHalf + kRoadHalfWidth}});
    }
    doc["roads"] = roads;
    doc["markings"] = RoadMarkings();

    json routes = json::array();
    for (const auto& r : b.routes) routes.push_back(r);
    doc["routes"] = routes;
    json nodes = json::array();
    for (std::size_t n = 0; n < b.nodes.size(); ++n) {
        const Node& node = b.nodes[n];
        nodes.push_back({{"id", n}, {"p", P(node.p.x, 0.0, node.p.z)}, {"route", node.route}, {"next", node.next}});
    }
    doc["waypoints"] = nodes;

    // Districts and the buildings of each block: 2 x 2 lots, parks open with a few trees.
    json districts = json::array();
    for (const auto& d : kDistricts)
        districts.push_back({{"name", d.name}, {"blocks", {d.x0, d.z0, d.x1, d.z1}},
                             {"rect", {Line(d.x0), Line(d.z0), Line(d.x1 + 1), Line(d.z1 + 1)}}});
    doc["districts"] = districts;

    json buildings = json::array();
    for (int bx = 0; bx < kLines - 1; ++bx)
        for (int bz = 0; bz < kLines - 1; ++bz) {
            const std::string district = DistrictOf(bx, bz);
            const double x0 = Line(bx) + kSetback, x1 = Line(bx + 1) - kSetback;
            const double z0 = Line(bz) + kSetback, z1 = Line(bz + 1) - kSetback;
            if (district == "park") {
                for (int t = 0; t < 6; ++t) {
                    const V2 c{b.rng.Range(static_cast<float>(x0 + 2), static_cast<float>(x1 - 2)),
                               b.rng.Range(static_cast<float>(z0 + 2), static_cast<float>(z1 - 2))};
                    // The lake's trees are drawn all the same, so the rest of the city stays as it was.
                    if (CityObjectsLayout::InLake(c.x, c.z, 2.0)) continue;
                    buildings.push_back(Box(fmt::format("Tree_{}_{}_{}", bx, bz, t), c, 3.0, 1.0, 6.0, 1.0, 0.0,
                                            "#2E7D32FF", "City"));
                }
                continue;
            }
            const Style style = StyleOf(district);
            const double gap = 4.0;
            const double w = (x1 - x0 - gap) / 2.0, dpt = (z1 - z0 - gap) / 2.0;
            for (int lx = 0; lx < 2; ++lx)
                for (int lz = 0; lz < 2; ++lz) {
                    const double h = R2(style.minH + (style.maxH - style.minH) * b.rng.Value());
                    const int colour = b.rng.Range(0, 3);
                    const V2 c{x0 + w / 2 + lx * (w + gap), z0 + dpt / 2 + lz * (dpt + gap)};
                    auto box = Box(fmt::format("Building_{}_{}_{}", bx, bz, lx * 2 + lz), c, h / 2, w, h, dpt, 0.0,
                                   style.colors[colour], "City");
                    box["district"] = district;
                    buildings.push_back(box);
                }
        }
    // Sea walls along the shore, so nothing drives into the water unseen.
    // The port's quay on the southern shore has none: there the land ends at the sea.
    const json quay = CityObjectsLayout::Quay();
    for (int side = 0; side < 4; ++side) {
        const double e = kCityHalf - 5.0;
        const V2 c = side == 0 ? V2{0, e} : side == 1 ? V2{e, 0} : side == 2 ? V2{0, -e} : V2{-e, 0};
        const bool alongX = side % 2 == 0;
        if (side == 2) {
            const double q0 = quay.at("x0").get<double>(), q1 = quay.at("x1").get<double>();
            buildings.push_back(Box("SeaWall_S", V2{(-kCityHalf + q0) / 2, -e}, 0.75, q0 + kCityHalf, 1.5, 1.0, 0.0, "#9E9E9EFF", "City"));
            buildings.push_back(Box("SeaWall_S2", V2{(q1 + kCityHalf) / 2, -e}, 0.75, kCityHalf - q1, 1.5, 1.0, 0.0, "#9E9E9EFF", "City"));
            continue;
        }
        buildings.push_back(Box(fmt::format("SeaWall_{}", "NESW"[side]), c, 0.75, alongX ? 2 * kCityHalf : 1.0, 1.5,
                                alongX ? 1.0 : 2 * kCityHalf, 0.0, "#9E9E9EFF", "City"));
    }
    doc["buildings"] = buildings;

    json parked = json::array();
    for (std::size_t k = 0; k < b.parked.size(); ++k)
        parked.push_back(Box(fmt::format("ParkedCar_{}", k), b.parked[k].first, 0.7, 1.8, 1.4, 4.4, b.parked[k].second, "#607D8BFF",
                             "ParkCollider"));
    doc["parked"] = parked;

    // Crossings where three or four roads meet; corners have no cross traffic.
    json crossings = json::array();
    for (int i = 0; i < kLines; ++i)
        for (int j = 0; j < kLines; ++j) {
            int roadsHere = 0;
            for (int dir = 0; dir < 4; ++dir) roadsHere += HasRoad(i, j, dir) ? 1 : 0;
            if (roadsHere < 3) continue;
            json heads = json::array();
            for (int dir = 0; dir < 4; ++dir) heads.push_back({{"yaw", 90 * dir}, {"time", 8.0}});
            crossings.push_back({{"name", fmt::format("Crossing_{}_{}", i, j)}, {"p", P(Line(i), 1.5, Line(j))},
                                 {"half", P(7.5, 1.5, 7.5)}, {"heads", heads},
                                 {"redOn", "#FF2020FF"}, {"redOff", "#401010FF"},
                                 {"greenOn", "#20FF40FF"}, {"greenOff", "#104018FF"}});
        }
    doc["crossings"] = crossings;
    doc["signals"] = SignalHardware();

    // The traffic pool: 36 cars in six body shapes, the last one the bills car.
    struct Shape {
        const char* name;
        double w, h, l;
    };
    const Shape shapes[] = {{"sedan", 1.8, 1.4, 4.4}, {"hatchback", 1.7, 1.45, 4.2}, {"van", 2.0, 2.1, 5.0},
                            {"pickup", 1.9, 1.7, 5.2}, {"taxi", 1.8, 1.45, 4.5},    {"coupe", 1.85, 1.25, 4.3}};
    const char* paints[] = {"#C62828FF", "#1565C0FF", "#F9A825FF", "#2E7D32FF", "#ECEFF1FF",
                            "#212121FF", "#6A1B9AFF", "#EF6C00FF", "#90A4AEFF"};
    json pool = json::array();
    const int poolSize = 36;
    for (int k = 0; k < poolSize; ++k) {
        const Shape& s = shapes[k % 6];
        const std::string paint = std::string(s.name) == "taxi" ? "#FFD600FF" : paints[b.rng.Range(0, 9)];
        pool.push_back({{"name", fmt::format("IaCar_{:02}", k)}, {"shape", s.name}, {"box", P(s.w, s.h, s.l)},
                        {"color", paint}, {"velocity", R2(0.85 + 0.3 * b.rng.Value())}, {"turn", 4.0},
                        {"angularDrag", 0.05}, {"bills", k == poolSize - 1}});
    }
    doc["pool"] = pool;

    // Spawn zones on a triangular lattice: from any road spot one to three zone origins lie within
    // the 300 m range (the lattice's deep holes are 277 m from three points, the fourth is farther).
    json zones = json::array();
    {
        const double a = kZoneLattice, rowH = a * std::sqrt(3.0) / 2.0;
        std::vector<V2> origins;
        for (int row = 0; row * rowH <= 2 * kCityHalf + rowH; ++row)
            for (int col = 0; col * a <= 2 * kCityHalf + a; ++col) {
                const V2 o{-kCityHalf - a / 2 + col * a + (row % 2 ? a / 2 : 0), -kCityHalf + row * rowH};
                // Keep a zone only when part of the road grid lies within its range.
                const double cx = std::clamp(o.x, -static_cast<double>(kGridHalf), static_cast<double>(kGridHalf));
                const double cz = std::clamp(o.z, -static_cast<double>(kGridHalf), static_cast<double>(kGridHalf));
                if (Dist(o, {cx, cz}) < 300.0) origins.push_back({R2(o.x), R2(o.z)});
            }
        std::vector<std::vector<int>> spawns(origins.size());
        for (std::size_t n = 0; n < b.nodes.size(); ++n) {
            const Node& node = b.nodes[n];
            // Candidates: lane nodes whose only successor is straight ahead on the same route.
            if (node.next.size() != 1 || b.nodes[static_cast<std::size_t>(node.next[0])].route != node.route) continue;
            std::size_t best = 0;
            for (std::size_t z = 1; z < origins.size(); ++z)
                if (Dist(node.p, origins[z]) < Dist(node.p, origins[best])) best = z;
            bool ok = true;
            for (const auto& pc : b.parked) ok = ok && Dist(pc.first, node.p) >= 8.0;
            for (int other : spawns[best]) ok = ok && Dist(b.nodes[static_cast<std::size_t>(other)].p, node.p) > 50.0;
            if (ok) spawns[best].push_back(static_cast<int>(n));
        }
        for (std::size_t z = 0; z < origins.size(); ++z) {
            json points = json::array();
            for (int n : spawns[z]) {
                const Node& node = b.nodes[static_cast<std::size_t>(n)];
                const V2 to = b.nodes[static_cast<std::size_t>(node.next[0])].p;
                points.push_back({{"p", P(node.p.x, 0.0, node.p.z)}, {"yaw", YawOf(to - node.p)}, {"waypoint", node.next[0]}});
            }
            zones.push_back({{"name", fmt::format("CarReposition_{}", z)}, {"p", P(origins[z].x, 0.0, origins[z].z)},
                             {"spawns", points}});
        }
    }
    doc["zones"] = zones;

    // Player spawns: the start marker's default spot first, then a spread of lane spots; the water
    // restarts sit on the ring road by the shore.
    json playerSpawns = json::array();
    playerSpawns.push_back({{"name", "PlayerStart"}, {"p", P(1.3, 0.0, 80.0)}, {"yaw", 0.0}});
    const int spots[][3] = {{3, 3, 0}, {11, 3, 3}, {3, 11, 1}, {11, 11, 2}, {7, 2, 0}, {2, 7, 1}};
    for (const auto& s : spots) {
        const V2 d = kDirs[s[2]];
        const V2 p = b.Grid(s[0], s[1]) + d * 50.0 + Right(d) * kLaneOffset;
        playerSpawns.push_back({{"name", fmt::format("PlayerSpawn_{}_{}", s[0], s[1])}, {"p", P(p.x, 0.0, p.z)}, {"yaw", YawOf(d)}});
    }
    doc["playerSpawns"] = playerSpawns;
    json waterSpawns = json::array();
    const int shore[][3] = {{2, 0, 1}, {9, 0, 1}, {14, 4, 0}, {12, 14, 3}, {0, 9, 2}};
    for (const auto& s : shore) {
        const V2 d = kDirs[s[2]];
        const V2 p = b.Grid(s[0], s[1]) + d * 50.0 + Right(d) * kLaneOffset;
        waterSpawns.push_back({{"name", fmt::format("WaterSpawn_{}_{}", s[0], s[1])}, {"p", P(p.x, 0.0, p.z)}, {"yaw", YawOf(d)}});
    }
    doc["waterSpawns"] = waterSpawns;
    doc["defaultStart"] = P(1.3, 0.0, 80.0);

    // The minimap: north up, the land square and a band of sea around it onto the whole picture.
    doc["minimap"] = {{"image", "city/minimap.png"}, {"size", 512}, {"worldMin", {-800.0, -800.0}},
                      {"worldMax", {800.0, 800.0}}};
    doc["cornerGps"] = CornerGps();
    doc["cardinalPoints"] = CompassPoints(doc["minimap"]);
    doc["pavements"] = Pavements();
    doc["zebras"] = Zebras();
    Pedestrians(b, doc);
    doc["police"] = PoliceCars();
    doc["speedCameras"] = CityObjectsLayout::SpeedCameras();
    doc["ramps"] = CityObjectsLayout::Ramps(doc["buildings"]);
    doc["lampPosts"] = CityObjectsLayout::LampPosts();
    doc["quay"] = CityObjectsLayout::Quay();
    doc["barriers"] = CityObjectsLayout::Barriers();
    doc["lake"] = CityObjectsLayout::Lake();
    doc["limits"] = CityObjectsLayout::Limits();
    doc["secretGifts"] = CityObjectsLayout::SecretGifts(doc["districts"]);
    doc["giftIcons"] = CityObjectsLayout::GiftIcons();
    doc["ships"] = CityObjectsLayout::Ships();
    doc["fogGates"] = CityObjectsLayout::FogGates();
    doc["ambience"] = CityObjectsLayout::Ambience();
    return doc;
}

std::string CityGenerator::GenerateText(std::uint32_t seed) {
    // One top-level member per line and one list entry per line: small, and a diff shows what moved.
    const json doc = Generate(seed);
    std::string out = "{\n";
    bool firstKey = true;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        out += firstKey ? "" : ",\n";
        firstKey = false;
        out += json(it.key()).dump() + ": ";
        if (it->is_array() && !it->empty() && it->front().is_structured()) {
            out += "[\n";
            for (std::size_t i = 0; i < it->size(); ++i) out += (i ? ",\n  " : "  ") + (*it)[i].dump();
            out += "\n]";
        } else {
            out += it->dump();
        }
    }
    return out + "\n}\n";
}

bool CityGenerator::IsParkBlock(int i, int j, int matrixX, int matrixZ) {
    const double hx = matrixX / 2.0, hz = matrixZ / 2.0;
    const auto middle = [](int k, double half) { return k == half || k == half - 1.0; };
    return middle(i, hx) && middle(j, hz);
}

engine::GameObject* CityGenerator::CreateCity(const Grid& grid) {
    engine::GameObject* city = engine::GameObject::Create("City");
    for (int i = 0; i < grid._matrix_X; ++i)
        for (int j = 0; j < grid._matrix_Z; ++j) {
            const engine::TemplateRef& block = IsParkBlock(i, j, grid._matrix_X, grid._matrix_Z) ? grid._parkBlock : grid._cityBlock;
            if (engine::GameObject* b = engine::Template::Instantiate(block, city->transform()))
                b->transform()->SetPosition({static_cast<float>(i * grid._blockSize), 0.0f, static_cast<float>(j * grid._blockSize)});
        }
    if (engine::GameObject* ends = engine::Template::Instantiate(grid.EndColliders, city->transform()))
        ends->transform()->SetLocalScale({static_cast<float>(grid._matrix_X), 1.0f, static_cast<float>(grid._matrix_Z)});
    return city;
}
