/*
 * Checks a generated city description against the rules the game needs and gathers one message per
 * broken rule. `Check` builds a `Checker` for the one call; its `Run` tests the version, loads the
 * waypoints into the shared graph and then goes through the sections, with the small objects left
 * to `CityObjectsValidator`. The graph has to be loaded first, because the checks of buildings,
 * crossings, zones and player spawns measure against its waypoints. `WorldToMap` stands apart and
 * turns a world position into a minimap cell.
 */
#include "city/CityValidator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <set>

#include <fmt/format.h>

#include "city/CityGenerator.h"
#include "city/CityObjectsValidator.h"

using nlohmann::json;

namespace {

// Angles in the description are in degrees and are turned into radians with this before any
// trigonometry.
constexpr double kPi = 3.14159265358979323846;

// A point or direction on the ground plane. Height is dropped throughout, so distances here are
// horizontal.
struct V2 {
    double x = 0, z = 0;
};
// Reads elements 0 and 2 of an [x, y, z] array; `at` throws when one is missing, which `Run` turns
// into a message.
V2 XZ(const json& p) { return {p.at(0).get<double>(), p.at(2).get<double>()}; }
double Dist(V2 a, V2 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Horizontal distance from a point to a box turned by `yaw` degrees about its centre.
double BoxDistance(const json& box, V2 p) {
    // The offset is turned into the box's own axes, where the distance to a rectangle is simple:
    // what sticks out past the half size on each axis, joined by Pythagoras. A point inside gives
    // 0. For a 10 by 10 box with yaw 0, a point 8 m east and 9 m north of the centre is 3 and 4 m
    // outside, so 5 m away.
    const V2 c = XZ(box.at("p"));
    const double yaw = box.value("yaw", 0.0) * kPi / 180.0;
    const double dx = p.x - c.x, dz = p.z - c.z;
    // Into the box's frame: yaw turns +z onto +x.
    const double lx = dx * std::cos(yaw) - dz * std::sin(yaw);
    const double lz = dx * std::sin(yaw) + dz * std::cos(yaw);
    const double hx = box.at("size").at(0).get<double>() / 2, hz = box.at("size").at(2).get<double>() / 2;
    const double ox = std::max(0.0, std::abs(lx) - hx), oz = std::max(0.0, std::abs(lz) - hz);
    return std::hypot(ox, oz);
}

// Does the segment from `o` along `d` for `len` metres meet the axis-aligned rectangle?
bool RayHitsRect(V2 o, V2 d, double len, V2 c, double hx, double hz) {
    // Slab test: t0..t1 is the part of the segment still inside the slabs looked at so far, in
    // units of `d`, so `d` must have length 1 for `len` to be metres. The segment misses as soon
    // as that span is empty; touching an edge counts as a hit.
    double t0 = 0.0, t1 = len;
    const double lo[2] = {c.x - hx, c.z - hz}, hi[2] = {c.x + hx, c.z + hz};
    const double os[2] = {o.x, o.z}, ds[2] = {d.x, d.z};
    for (int a = 0; a < 2; ++a) {
        // Parallel to this pair of edges: dividing by the direction would blow up, so the start
        // point alone decides whether the segment lies between them.
        if (std::abs(ds[a]) < 1e-9) {
            if (os[a] < lo[a] || os[a] > hi[a]) return false;
            continue;
        }
        double ta = (lo[a] - os[a]) / ds[a], tb = (hi[a] - os[a]) / ds[a];
        // Travelling in the negative direction meets the high edge first, so the two crossings are
        // put in order before they narrow the span.
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

// Brings an angle in radians into -pi..pi by whole turns, so that a difference between two
// headings is the short way round: 350 degrees becomes -10.
double WrapAngle(double a) {
    while (a > kPi) a -= 2 * kPi;
    while (a < -kPi) a += 2 * kPi;
    return a;
}

// The waypoints by index: position, successors and route number. The three vectors run in parallel
// and `CheckGraph` gives them the same length.
struct Graph {
    std::vector<V2> p;
    std::vector<std::vector<int>> next;
    std::vector<int> route;
};

// Drives a point car along n0 -> chain the way a traffic car steers (turn factor 4, speed factor
// `speed`, 60 frames a second) and reports whether its waypoint ever fell behind it while still 4 m
// or more away: such a car would stop and wait for ever.
bool ChainFallsBehind(const Graph& g, const std::vector<int>& chain, double speed) {
    // Positions advance by speed * 10 metres a second: a speed factor of 3 moves the car 0.5 m a
    // frame. The chain needs at least two nodes, since the car starts on the first, already facing
    // the second.
    const double dt = 1.0 / 60.0, turn = 4.0;
    V2 pos = g.p[static_cast<std::size_t>(chain[0])];
    const V2 first = g.p[static_cast<std::size_t>(chain[1])];
    double heading = std::atan2(first.x - pos.x, first.z - pos.z);
    std::size_t target = 1;
    // Stops after 3600 frames, a simulated minute, so a car that circles without its waypoint
    // falling behind cannot hang the check; it counts as not fallen behind.
    for (int frame = 0; frame < 60 * 60 && target < chain.size(); ++frame) {
        const V2 t = g.p[static_cast<std::size_t>(chain[target])];
        const double dx = t.x - pos.x, dz = t.z - pos.z;
        // How far ahead of the car the waypoint lies along its heading, negative when it is
        // behind. Like the distance, it is taken before this frame's steering and movement.
        const double localZ = dx * std::sin(heading) + dz * std::cos(heading);
        const double dist = std::hypot(dx, dz);
        const double want = std::atan2(dx, dz);
        // Turns by a share of the remaining angle: at speed 3 that is 4 / 60 * 3 = 0.2 of it per
        // frame. The cap at 1 takes hold from speed 15 and keeps the car from swinging past its
        // target.
        heading += WrapAngle(want - heading) * std::min(1.0, turn * dt * speed);
        pos.x += std::sin(heading) * speed * 10 * dt;
        pos.z += std::cos(heading) * speed * 10 * dt;
        // Being within 4 m is tested first, so a waypoint that is reached and passed in the same
        // frame counts as reached, not as fallen behind.
        if (dist < 4.0) ++target;
        else if (localZ < 0.0) return true;
    }
    return false;
}

// State for one run over one description. It keeps a reference to the JSON, which must outlive it,
// and the messages and graph build up as the checks go on.
class Checker {
public:
    explicit Checker(const json& city) : _city(city) {}

    std::vector<std::string> Run() {
        try {
            // A missing version reads as 0. On a mismatch the run ends with this one message,
            // because the sections may be laid out differently and further messages would mean
            // little.
            if (_city.value("version", 0) != CityGenerator::kVersion) {
                Fail(fmt::format("version {} is not {}", _city.value("version", 0), CityGenerator::kVersion));
                return _errors;
            }
            // Fills `_g`, which later checks index, so it has to stay ahead of them.
            CheckGraph();
            Buildings();
            Crossings();
            Pool();
            Zones();
            PlayerSpawns();
            Districts();
            Markings();
            Signals();
            CornerGps();
            CompassPoints();
            Pavements();
            Zebras();
            Pedestrians();
            PoliceCars();
            for (auto& e : CityObjectsValidator::Check(_city)) Fail(std::move(e));
        } catch (const json::exception& e) {
            // A missing field or a wrong type throws from inside a check. Messages gathered before
            // it are kept and this one is added, but the checks that follow are not run, so a
            // malformed description can hide further broken rules.
            Fail(fmt::format("malformed description: {}", e.what()));
        }
        return _errors;
    }

private:
    void Fail(std::string message) { _errors.push_back(std::move(message)); }

    void CheckGraph() {
        const json& nodes = _city.at("waypoints");
        const std::size_t n = nodes.size();
        _g.p.resize(n);
        _g.next.resize(n);
        _g.route.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Successors are given as ids and used as vector indices, so an id has to equal its
            // place in the array.
            if (nodes[i].at("id").get<std::size_t>() != i) Fail(fmt::format("waypoint {} is out of order", i));
            _g.p[i] = XZ(nodes[i].at("p"));
            _g.route[i] = nodes[i].at("route").get<int>();
            for (const auto& s : nodes[i].at("next")) {
                const int k = s.get<int>();
                // A bad successor is reported and left out of the graph, which lets the code below
                // use the stored ones as indices without testing them again.
                if (k < 0 || static_cast<std::size_t>(k) >= n) Fail(fmt::format("waypoint {} names missing successor {}", i, k));
                else _g.next[i].push_back(k);
            }
        }
        // Roads lie on a square grid: their axes start at -gridHalf and follow one another at
        // steps of `block` in both directions.
        const double gridHalf = _city.at("extent").at("gridHalf").get<double>();
        const double block = _city.at("extent").at("block").get<double>();
        for (std::size_t i = 0; i < n; ++i) {
            if (_g.next[i].empty()) {
                Fail(fmt::format("waypoint {} has no successor", i));
                continue;
            }
            for (int s : _g.next[i]) {
                const double len = Dist(_g.p[i], _g.p[static_cast<std::size_t>(s)]);
                // The switching distance is 4 m, so on a shorter edge a car would already be
                // within reach of the next waypoint when it gets to this one.
                if (len < 5.0) Fail(fmt::format("edge {} -> {} is {:.2f} m long (a car switches at 4 m)", i, s, len));
            }
            // Lane nodes (outside the crossings) sit 2..3 m to the right of a road axis.
            const V2 p = _g.p[i];
            // Snaps to the nearest axis. If gridHalf were 700 and block 100, x = 203 would give
            // 9.03, rounded to 9, and so the axis at 200.
            const double ax = std::round((p.x + gridHalf) / block) * block - gridHalf;
            const double az = std::round((p.z + gridHalf) / block) * block - gridHalf;
            const bool nearX = std::abs(p.x - ax) < 5.0, nearZ = std::abs(p.z - az) < 5.0;
            if (nearX && nearZ) continue;  // inside a crossing: turn nodes
            // The first successor is enough here, since only the sign of the direction along the
            // road is used.
            const V2 to = _g.p[static_cast<std::size_t>(_g.next[i][0])];
            const V2 d{to.x - p.x, to.z - p.z};
            // Signed offset from the road's axis; multiplied by `rightSide` it must be positive. A
            // node 2.5 m east of a north-south axis passes when its car drives north (2.5 * 1),
            // and one 2.5 m south of an east-west axis passes when it drives east (-2.5 * -1).
            const double off = nearX ? p.x - ax : p.z - az;
            // Right of travel: north-bound lanes lie east of their axis, east-bound ones south.
            const double rightSide = nearX ? (d.z > 0 ? 1 : -1) : (d.x > 0 ? -1 : 1);
            if (!nearX && !nearZ) Fail(fmt::format("waypoint {} is off the road grid", i));
            else if (std::abs(off) < 2.0 || std::abs(off) > 3.0 || off * rightSide < 0)
                Fail(fmt::format("waypoint {} is {:.2f} m from its road axis on the wrong side or off the lane", i, off));
        }
        // Every turn and straight a car can take, at the fastest cruise speed of the pool.
        double fastest = 1.0;
        // The fastest car is the hardest case in the simulation, as it covers the most ground per
        // frame. The start value keeps the speed at 1 or more even for an empty pool.
        for (const auto& car : _city.at("pool")) fastest = std::max(fastest, car.at("velocity").get<double>());
        // Curves only start at junction entries (nodes with a choice), so the chains that matter run
        // from a node before an entry through the turn and onto the next lane.
        std::vector<std::vector<int>> before(n);
        // The graph turned round, giving the nodes that lead into each node, so that a chain can
        // begin one step before the junction entry.
        for (std::size_t a = 0; a < n; ++a)
            for (int b : _g.next[a]) before[static_cast<std::size_t>(b)].push_back(static_cast<int>(a));
        // Shared by the whole graph: after 20 messages further failing chains are still simulated
        // but no longer reported, which keeps one bad junction layout from flooding the list.
        int failures = 0;
        for (std::size_t a = 0; a < n; ++a) {
            // Nodes with a single way on are passed over. At an entry the loops below try each
            // combination of one predecessor and three further steps, five nodes in all.
            if (_g.next[a].size() < 2) continue;
            for (int p : before[a])
                for (int b : _g.next[a])
                    for (int c : _g.next[static_cast<std::size_t>(b)])
                        for (int d : _g.next[static_cast<std::size_t>(c)])
                            if (ChainFallsBehind(_g, {p, static_cast<int>(a), b, c, d}, fastest) && failures++ < 20)
                                Fail(fmt::format("a car on {} -> {} -> {} -> {} -> {} finds its waypoint behind it", p, a,
                                                 b, c, d));
        }
    }

    void Buildings() {
        for (const auto& box : _city.at("buildings")) {
            if (box.at("tag") != "City") Fail(fmt::format("building {} is not tagged City", box.at("name").get<std::string>()));
            // Stays at 1e9 when no waypoint is close, which passes the test below.
            double nearest = 1e9;
            const V2 c = XZ(box.at("p"));
            // Half the box's diagonal plus 11 m. A waypoint within 10 m of the box cannot be
            // further than this from its centre on either axis, whatever the yaw, so the quick
            // test skips none that matter. A 30 by 40 m building gives 25 + 11 = 36 m.
            const double reach = std::hypot(box.at("size").at(0).get<double>(), box.at("size").at(2).get<double>()) / 2 + 11.0;
            for (const V2& p : _g.p)
                if (std::abs(p.x - c.x) < reach && std::abs(p.z - c.z) < reach) nearest = std::min(nearest, BoxDistance(box, p));
            // Exactly 10 m is still too close.
            if (nearest <= 10.0)
                Fail(fmt::format("building {} is {:.2f} m from a waypoint (more than 10 m needed)",
                                 box.at("name").get<std::string>(), nearest));
        }
        for (const auto& box : _city.at("parked"))
            if (box.at("tag") != "ParkCollider") Fail(fmt::format("parked car {} is not tagged ParkCollider", box.at("name").get<std::string>()));
    }

    void Crossings() {
        std::vector<V2> centres;
        for (const auto& c : _city.at("crossings")) {
            const std::string name = c.at("name");
            // Filled in the order of the JSON array, so an index into `centres` also fits the
            // `crossings` list further down.
            centres.push_back(XZ(c.at("p")));
            const json& heads = c.at("heads");
            std::set<int> yaws;
            int atZero = 0;
            std::set<double> times;
            for (const auto& h : heads) {
                const double yaw = h.at("yaw").get<double>();
                // Compares the yaw as written: a head at 360 faces north in the set below but does
                // not count as the one at yaw 0.
                if (yaw == 0.0) ++atZero;
                // Brings yaws of -360 and up to whole degrees from 0, so that -90 and 270 count as
                // the same direction.
                yaws.insert(static_cast<int>(std::lround(std::fmod(yaw + 360.0, 360.0))));
                times.insert(h.at("time").get<double>());
            }
            // Both halves are needed: the count rules out a fifth head that repeats a direction,
            // the set rules out four heads with a direction missing.
            if (heads.size() != 4 || yaws != std::set<int>{0, 90, 180, 270})
                Fail(fmt::format("crossing {} does not have four heads facing north, east, south and west", name));
            if (atZero != 1) Fail(fmt::format("crossing {} has {} heads at yaw 0 (exactly one needed)", name, atZero));
            // The size test comes first and also covers a crossing without heads, so the first
            // element is read only when there is one.
            if (times.size() != 1 || *times.begin() <= 0.0) Fail(fmt::format("crossing {} has unequal switching times", name));
            if (c.at("redOn") == c.at("redOff") || c.at("greenOn") == c.at("greenOff"))
                Fail(fmt::format("crossing {} shows the same colour on and off", name));
        }
        // Every junction entry (a node with a choice) must see its crossing with the forward-right
        // ray (7 m along forward + 0.3 right) from where it stands, before the stop line.
        const json& list = _city.at("crossings");
        for (std::size_t i = 0; i < _g.p.size(); ++i) {
            if (_g.next[i].size() < 2) continue;  // only entries with a choice of ways out
            const V2 p = _g.p[i];
            const V2 to = _g.p[static_cast<std::size_t>(_g.next[i][0])];
            double dl = Dist(p, to);
            const V2 f{(to.x - p.x) / dl, (to.z - p.z) / dl};
            // Right of (f.x, f.z) is (f.z, -f.x): heading north, (0, 1), the ray becomes (0.3, 1),
            // leaning east. It is then brought back to length 1 so that the 7 below is metres.
            V2 ray{f.x + 0.3 * f.z, f.z - 0.3 * f.x};
            dl = std::hypot(ray.x, ray.z);
            ray = {ray.x / dl, ray.z / dl};
            // Seeing none, a car would not notice the lights here; seeing two, it would have two
            // crossings to obey at once.
            int seen = 0;
            for (std::size_t c = 0; c < centres.size(); ++c) {
                const json& half = list[c].at("half");
                if (RayHitsRect(p, ray, 7.0, centres[c], half.at(0).get<double>(), half.at(2).get<double>())) ++seen;
            }
            if (seen != 1) Fail(fmt::format("junction entry {} sees {} crossing triggers (one needed)", i, seen));
        }
    }

    // Road paint stays on the carriageway and out of the crossings' squares, where the cross traffic
    // drives; stop lines lie across the arriving lane before that square.
    void Markings() {
        const json& m = _city.at("markings");
        const double roadHalf = _city.at("extent").at("roadHalfWidth").get<double>();
        const double width = m.at("width").get<double>(), edge = m.at("edgeOffset").get<double>();
        // The comparisons in this method take in half the line's width, so it is the painted edge
        // and not the centre of the line that has to stay in bounds.
        if (!(width > 0.0 && width <= 0.5)) Fail(fmt::format("road markings are {} m wide (0 to 0.5 m)", width));
        if (!(m.at("dash").get<double>() > 0.0 && m.at("gap").get<double>() > 0.0)) Fail("the centre line's dashes or gaps are not longer than 0 m");
        if (!(edge + width / 2 <= roadHalf && edge - width / 2 > _city.at("extent").at("laneOffset").get<double>()))
            Fail(fmt::format("the edge lines at {} m are off the carriageway or inside the lanes", edge));
        if (!(m.at("clear").get<double>() >= roadHalf)) Fail("road lines run into the crossings");
        const double stop = m.at("stopLine").get<double>(), depth = m.at("stopDepth").get<double>();
        // The side of the stop line towards the crossing must not reach into the square, and its
        // far side may pass the start of the road lines by at most its own depth.
        if (!(stop - depth / 2 >= roadHalf && stop + depth / 2 <= m.at("clear").get<double>() + depth && depth > 0.0))
            Fail(fmt::format("stop lines at {} m are not just before the crossings", stop));
    }

    // The traffic lights stand on poles that reach their heads: a head at height h needs a pole and a
    // housing of some size.
    void Signals() {
        const json& s = _city.at("signals");
        const json& size = s.at("housingSize");
        if (!(s.at("poleWidth").get<double>() > 0.0) || !(size.at(0).get<double>() > 0.0 && size.at(1).get<double>() > 0.0 && size.at(2).get<double>() > 0.0))
            Fail("the traffic lights have no poles or housings");
    }

    void Pool() {
        const json& pool = _city.at("pool");
        // Both ends are allowed: 30 and 40 cars pass.
        if (pool.size() < 30 || pool.size() > 40) Fail(fmt::format("the traffic pool holds {} cars (30 to 40)", pool.size()));
        int bills = 0;
        // Sets, so that their sizes count different shapes and colours and not cars.
        std::set<std::string> shapes, colours;
        for (const auto& car : pool) {
            bills += car.at("bills").get<bool>() ? 1 : 0;
            shapes.insert(car.at("shape").get<std::string>());
            colours.insert(car.at("color").get<std::string>());
            const json& box = car.at("box");
            if (box.at(0).get<double>() <= 0 || box.at(1).get<double>() <= 0 || box.at(2).get<double>() <= 0)
                Fail(fmt::format("car {} has an empty box", car.at("name").get<std::string>()));
            // These speeds also feed the driving simulation in `CheckGraph`, which takes the
            // highest of the pool.
            if (car.at("velocity").get<double>() <= 0 || car.at("turn").get<double>() <= 0)
                Fail(fmt::format("car {} cannot drive or turn", car.at("name").get<std::string>()));
        }
        if (bills != 1) Fail(fmt::format("{} bills cars in the pool (exactly one needed)", bills));
        if (shapes.size() < 3 || colours.size() < 3) Fail("the pool lacks variety of body shapes or colours");
    }

    void Zones() {
        std::vector<V2> origins;
        for (const auto& z : _city.at("zones")) origins.push_back(XZ(z.at("p")));
        // One to three zones live (within 300 m) at every road spot.
        for (std::size_t i = 0; i < _g.p.size(); i += 3) {
            // Every third waypoint is sampled, starting with the first, as a saving over testing
            // the whole graph.
            int live = 0;
            for (const V2& o : origins) live += Dist(o, _g.p[i]) < 300.0 ? 1 : 0;
            if (live < 1 || live > 3) {
                Fail(fmt::format("{} spawn zones are live at waypoint {} (one to three needed)", live, i));
                // Stops at the first bad waypoint, since its neighbours would most likely fail for
                // the same reason and repeat the message.
                break;
            }
        }
        std::vector<V2> parked;
        for (const auto& box : _city.at("parked")) parked.push_back(XZ(box.at("p")));
        for (const auto& z : _city.at("zones")) {
            const std::string name = z.at("name");
            // Spawn points accepted so far in this zone. Each new one is compared with these, so a
            // pair is tested once; points of different zones are not compared.
            std::vector<V2> points;
            for (const auto& s : z.at("spawns")) {
                const V2 p = XZ(s.at("p"));
                const int w = s.at("waypoint").get<int>();
                // Without a valid waypoint there is no direction or distance to test, so the rest
                // is skipped and the point does not join `points`.
                if (w < 0 || static_cast<std::size_t>(w) >= _g.p.size()) {
                    Fail(fmt::format("a spawn point of {} names missing waypoint {}", name, w));
                    continue;
                }
                const V2 t = _g.p[static_cast<std::size_t>(w)];
                // `atan2` with x first gives a yaw measured from +z towards +x, as elsewhere in
                // the description.
                const double want = std::atan2(t.x - p.x, t.z - p.z);
                const double yaw = s.at("yaw").get<double>() * kPi / 180.0;
                // The difference is wrapped because the two angles may be a full turn apart: -90
                // from `atan2` and a stored 270 differ by -360, which wraps to 0. The tolerance of
                // 0.02 radians is a little over one degree.
                if (std::abs(WrapAngle(want - yaw)) > 0.02 || Dist(p, t) < 5.0)
                    Fail(fmt::format("a spawn point of {} does not point at its waypoint {}", name, w));
                // Being on a lane means standing within 0.5 m of some waypoint. As the target has
                // to be 5 m or more away, that is a different waypoint from the one the spawn
                // names.
                bool onLane = false;
                for (const V2& n : _g.p) onLane = onLane || Dist(n, p) < 0.5;
                if (!onLane) Fail(fmt::format("a spawn point of {} is not on a lane", name));
                for (const V2& q : points)
                    if (Dist(p, q) <= 50.0) Fail(fmt::format("two spawn points of {} are 50 m or less apart", name));
                for (const V2& q : parked)
                    if (Dist(p, q) < 8.0) Fail(fmt::format("a spawn point of {} is within 8 m of a parked car", name));
                points.push_back(p);
            }
        }
    }

    void PlayerSpawns() {
        const double gridHalf = _city.at("extent").at("gridHalf").get<double>();
        const double block = _city.at("extent").at("block").get<double>();
        const double roadHalf = _city.at("extent").at("roadHalfWidth").get<double>();
        // On the carriageway of some street, in either direction. The limit on the first line is
        // needed because the rounding below would otherwise find axes beyond the last street,
        // where there are none.
        auto onRoad = [&](V2 p) {
            if (std::abs(p.x) > gridHalf + roadHalf || std::abs(p.z) > gridHalf + roadHalf) return false;
            const double ax = std::round((p.x + gridHalf) / block) * block - gridHalf;
            const double az = std::round((p.z + gridHalf) / block) * block - gridHalf;
            return std::abs(p.x - ax) <= roadHalf || std::abs(p.z - az) <= roadHalf;
        };
        // Shared by both lists; `what` goes into the messages. An empty list is itself an error,
        // and the loop then has nothing to do.
        auto check = [&](const json& list, const char* what) {
            if (list.empty()) Fail(fmt::format("there are no {}", what));
            for (const auto& s : list) {
                const V2 p = XZ(s.at("p"));
                double nearest = 1e9;
                for (const V2& n : _g.p) nearest = std::min(nearest, Dist(n, p));
                if (!onRoad(p) || nearest >= 40.0)
                    Fail(fmt::format("{} {} is not a road spot with waypoints within 40 m", what, s.at("name").get<std::string>()));
            }
        };
        check(_city.at("playerSpawns"), "player spawns");
        check(_city.at("waterSpawns"), "water spawns");
        const json& start = _city.at("defaultStart");
        bool listed = false;
        // The start must match a listed position number for number, with no tolerance, so moving
        // that spawn means changing the default start as well.
        for (const auto& s : _city.at("playerSpawns")) listed = listed || s.at("p") == start;
        if (!listed || !onRoad(XZ(start))) Fail("the default start is not a listed road spot");
    }

    // Pavements fill the strip between the carriageway and the building line on both sides of every
    // street, edged by a kerb a step high.
    void Pavements() {
        // Distances in this section are measured outwards from the road's axis: `inner` is where
        // the pavement begins and `outer` where it meets the building line.
        const json& p = _city.at("pavements");
        const double roadHalf = _city.at("extent").at("roadHalfWidth").get<double>();
        const double inner = p.at("inner").get<double>(), outer = p.at("outer").get<double>();
        const double kerb = p.at("kerbWidth").get<double>(), h = p.at("height").get<double>();
        // The strip may start exactly at the carriageway's edge and has to be more than 2 m wide.
        if (!(inner >= roadHalf && outer > inner + 2.0)) Fail(fmt::format("the pavements from {} to {} m are not beside the carriageway", inner, outer));
        if (!(kerb > 0.0 && kerb < outer - inner && h > 0.0 && h <= 0.3)) Fail("the pavements have no kerb or are not a kerb's step high");
        for (const auto& b : _city.at("buildings")) {
            // Names that begin with SeaWall are exempt, so renaming those pieces would bring them
            // under the rule.
            if (b.at("name").get<std::string>().rfind("SeaWall", 0) == 0) continue;
            // The small allowance lets a building stand exactly on the pavement's outer edge
            // despite rounding in the sums.
            if (AxisDistance(b) < outer - 1e-6)
                Fail(fmt::format("building {} stands on a pavement", b.at("name").get<std::string>()));
        }
    }

    // Zebra crossings lie across the carriageway of every street arriving at a crossing, between
    // the crossing's square and the stop line.
    void Zebras() {
        const json& z = _city.at("zebras");
        const double roadHalf = _city.at("extent").at("roadHalfWidth").get<double>();
        const json& m = _city.at("markings");
        // The side of the stop line that faces the crossing: a line at 9 m with a depth of 0.5 m
        // gives 8.75.
        const double stop = m.at("stopLine").get<double>() - m.at("stopDepth").get<double>() / 2;
        const double nearEdge = z.at("near").get<double>(), farEdge = z.at("far").get<double>();
        // Going outwards from the axis of the crossing street, the order is carriageway edge, near
        // edge, far edge, stop line; the first and last pairs may touch.
        if (!(nearEdge >= roadHalf && farEdge > nearEdge && farEdge <= stop))
            Fail(fmt::format("the zebra crossings from {} to {} m are not between the crossings and the stop lines", nearEdge, farEdge));
        if (!(z.at("stripe").get<double>() > 0.0 && z.at("gap").get<double>() > 0.0)) Fail("the zebra crossings have no stripes");
    }

    // Every slot's two markers lie on one pavement, more than 2 m apart, never on the carriageway,
    // clear of buildings and of the crossings' triggers; the look-ahead sees the player's car.
    void Pedestrians() {
        const json& people = _city.at("people");
        // Bit 9, value 512. The look-ahead's mask has to contain it: 513 does, while 511 has the
        // nine bits below it and fails.
        const std::uint32_t playerLayer = 1u << 9;
        if ((people.at("layer").get<std::uint32_t>() & playerLayer) == 0) Fail("the pedestrians' look-ahead does not see the player's car");
        if (!(people.at("walkVelocity").get<double>() > 0.0)) Fail("the pedestrians do not walk");
        const json& groups = _city.at("peopleGroups");
        const json& slots = _city.at("peopleSlots");
        if (groups.empty() || slots.empty()) Fail("there are no pedestrians");
        const double inner = _city.at("pavements").at("inner").get<double>(), outer = _city.at("pavements").at("outer").get<double>();
        std::vector<int> perGroup(groups.size(), 0);
        // The buildings' centres once: the markers are compared with the few nearby.
        struct Near {
            V2 c;
            double reach;
            const json* box;
        };
        std::vector<Near> buildings;
        // The quick reach is half the diagonal plus 1 m, more than the 0.5 m clearance tested
        // later, so no building that matters is skipped. The pointers lead into the description,
        // which is not changed during the run.
        for (const auto& box : _city.at("buildings"))
            buildings.push_back({XZ(box.at("p")), std::hypot(box.at("size").at(0).get<double>(), box.at("size").at(2).get<double>()) / 2 + 1.0, &box});
        std::vector<std::pair<V2, V2>> crossings;  // centre, half size
        for (const auto& c : _city.at("crossings"))
            crossings.push_back({XZ(c.at("p")), {c.at("half").at(0).get<double>(), c.at("half").at(2).get<double>()}});
        for (const auto& slot : slots) {
            const std::string name = slot.at("name");
            const int g = slot.at("group").get<int>();
            // Has to come before the count below, which uses the group as an index.
            if (g < 0 || static_cast<std::size_t>(g) >= groups.size()) {
                Fail(fmt::format("pedestrian slot {} names missing group {}", name, g));
                continue;
            }
            ++perGroup[static_cast<std::size_t>(g)];
            const V2 a = XZ(slot.at("left")), b = XZ(slot.at("right"));
            if (Dist(a, b) <= 2.0) Fail(fmt::format("pedestrian slot {} has its markers 2 m or less apart", name));
            const auto pa = PavementOf(a, inner, outer), pb = PavementOf(b, inner, outer);
            // Two empty results are equal as optionals, so both are tested for a value before they
            // are compared; otherwise two markers off the pavements would pass.
            if (!pa || !pb || *pa != *pb) Fail(fmt::format("pedestrian slot {} does not have both markers on one pavement", name));
            for (const V2 p : {a, b}) {
                if (OnCarriageway(p)) Fail(fmt::format("pedestrian slot {} has a marker on the road", name));
                for (const auto& [cp, half] : crossings)
                    if (std::abs(p.x - cp.x) <= half.x && std::abs(p.z - cp.z) <= half.z)
                        Fail(fmt::format("pedestrian slot {} has a marker in a crossing's trigger", name));
                // The cheap test on the centres comes first and `BoxDistance` runs just for the
                // few buildings left. A marker inside a building gives 0 and one closer than 0.5 m
                // to its wall fails too.
                for (const Near& b : buildings)
                    if (std::abs(b.c.x - p.x) < b.reach && std::abs(b.c.z - p.z) < b.reach && BoxDistance(*b.box, p) < 0.5)
                        Fail(fmt::format("pedestrian slot {} has a marker in building {}", name, b.box->at("name").get<std::string>()));
            }
        }
        // A second pass, possible once the slots have been counted.
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (perGroup[g] == 0) Fail(fmt::format("pedestrian group {} has no slots", groups[g].at("name").get<std::string>()));
    }

    // Police cars stand at the kerb of a street (off the lanes, clear of parked cars and spawn
    // points) in at least two districts, with a gear box the engine model can divide by.
    void PoliceCars() {
        const json& cars = _city.at("police");
        std::set<std::string> districts;
        const double lane = _city.at("extent").at("laneOffset").get<double>();
        const double roadHalf = _city.at("extent").at("roadHalfWidth").get<double>();
        for (const auto& car : cars) {
            const std::string name = car.at("name");
            // Counted by the name written on the car; whether the car lies inside that district is
            // not tested here.
            districts.insert(car.at("district").get<std::string>());
            const V2 p = XZ(car.at("p"));
            const double off = AxisOffset(p);
            // Between the lane and the carriageway's edge, with room on both sides: lanes at 2.5 m
            // and a half width of 6 m leave 4.0 to 5.1 m.
            if (!(off > lane + 1.5 && off < roadHalf - 0.9)) Fail(fmt::format("police car {} is not parked at the kerb of a street", name));
            for (const auto& parked : _city.at("parked"))
                if (Dist(XZ(parked.at("p")), p) < 8.0) Fail(fmt::format("police car {} is within 8 m of a parked car", name));
            for (const auto& z : _city.at("zones"))
                for (const auto& sp : z.at("spawns"))
                    if (Dist(XZ(sp.at("p")), p) < 8.0) Fail(fmt::format("police car {} is within 8 m of a spawn point", name));
            const json& gears = car.at("gears");
            // An empty list counts as unusable, and so does a list with a single ratio of 0 or
            // less.
            bool zero = gears.empty();
            for (const auto& g : gears) zero = zero || !(g.get<double>() > 0.0);
            if (zero) Fail(fmt::format("police car {} has no usable gear ratios", name));
            if (car.at("look").get<std::string>().empty()) Fail(fmt::format("police car {} has no look", name));
        }
        if (districts.size() < 2) Fail(fmt::format("police cars stand in {} districts (two or more needed)", districts.size()));
    }

    // Distance from a point to the nearest road axis (of either direction).
    double AxisOffset(V2 p) const {
        const double gridHalf = _city.at("extent").at("gridHalf").get<double>(), block = _city.at("extent").at("block").get<double>();
        auto nearest = [&](double v) {
            // The clamp holds the result to the outermost streets. With gridHalf 700 and block
            // 100, a point at 900 would round to an axis at 900 that does not exist; clamped to
            // 700 it is 200 m away.
            const double a = std::clamp(std::round((v + gridHalf) / block) * block - gridHalf, -gridHalf, gridHalf);
            return std::abs(v - a);
        };
        // The smaller of the two, so near a crossing the offset may belong to the other street.
        return std::min(nearest(p.x), nearest(p.z));
    }
    bool OnCarriageway(V2 p) const { return AxisOffset(p) <= _city.at("extent").at("roadHalfWidth").get<double>(); }
    // The pavement a point lies on: its block (or the shore side) and the side of that block.
    std::optional<std::tuple<int, int, int>> PavementOf(V2 p, double inner, double outer) const {
        const double gridHalf = _city.at("extent").at("gridHalf").get<double>(), block = _city.at("extent").at("block").get<double>();
        // Floor also works outside the grid: just beyond the western or southern street the block
        // number is -1, which stands for the shore side.
        const int bx = static_cast<int>(std::floor((p.x + gridHalf) / block)), bz = static_cast<int>(std::floor((p.z + gridHalf) / block));
        const double lx = p.x + gridHalf - bx * block, lz = p.z + gridHalf - bz * block;  // 0..block within the block
        // With blocks of 100 m and a strip from 6 to 10 m, a point at lx 50, lz 8 gives 8, 50, 92
        // and 50, so it lies on side 0, the south.
        const double d[4] = {lz, block - lx, block - lz, lx};  // from the south, east, north and west axes
        int side = -1;
        // The first side that fits wins. In the corner where two strips meet, a point counts for
        // the lower index, so with 8 m to both the south and the west it belongs to the south. The
        // limits themselves are outside the strip.
        for (int k = 0; k < 4; ++k)
            if (d[k] > inner && d[k] < outer) side = side < 0 ? k : side;
        if (side < 0) return std::nullopt;
        return std::make_tuple(bx, bz, side);
    }
    // Distance from a building's box to the nearest road axis, either direction.
    double AxisDistance(const json& b) const {
        const double gridHalf = _city.at("extent").at("gridHalf").get<double>(), block = _city.at("extent").at("block").get<double>();
        const V2 c = XZ(b.at("p"));
        const double hx = b.at("size").at(0).get<double>() / 2, hz = b.at("size").at(2).get<double>() / 2;
        // Distance from the span lo..hi to the nearest axis, 0 when an axis runs through it. A
        // span from 12 to 40 with axes at 0 and 100 gives 12.
        auto gap = [&](double lo, double hi) {
            double best = 1e9;
            // Fifteen axes, from -gridHalf to -gridHalf + 14 * block. That covers the grid when
            // gridHalf is seven blocks; more streets need a higher count here.
            for (int i = 0; i < 15; ++i) {
                const double a = -gridHalf + block * i;
                best = std::min(best, a >= lo && a <= hi ? 0.0 : std::min(std::abs(lo - a), std::abs(hi - a)));
            }
            return best;
        };
        return std::min(gap(c.x - hx, c.x + hx), gap(c.z - hz, c.z + hz));
    }

    void Districts() {
        static const char* kNames[] = {"port", "nuclear", "military_base", "racetrack", "hospital", "park",
                                       "cliff", "urban_north", "urban_south", "residential_north", "residential_south"};
        std::set<std::string> have;
        // The set is searched for the required names; further districts in the description raise
        // no message.
        for (const auto& d : _city.at("districts")) have.insert(d.at("name").get<std::string>());
        for (const char* name : kNames)
            if (!have.count(name)) Fail(fmt::format("district {} is missing", name));
    }

    // The GPS corners: every corner has connections, each connection names another corner that
    // connects back, and no two triggers overlap (a car would be in two corners at once).
    void CornerGps() {
        const json& corners = _city.at("cornerGps");
        if (corners.empty()) Fail("there are no GPS corners");
        struct Box {
            V2 c;
            double hx, hz;
        };
        std::vector<Box> boxes;
        // Sets drop repeated links and make the look-up for the way back quick.
        std::vector<std::set<int>> links(corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const json& corner = corners[i];
            boxes.push_back({XZ(corner.at("p")), corner.at("half").at(0).get<double>(), corner.at("half").at(2).get<double>()});
            for (const auto& l : corner.at("links")) {
                const int k = l.get<int>();
                // A corner that names itself is reported like a missing one. Neither is stored, so
                // the loops below can index with the links.
                if (k < 0 || static_cast<std::size_t>(k) >= corners.size() || static_cast<std::size_t>(k) == i)
                    Fail(fmt::format("GPS corner {} names missing corner {}", corner.at("name").get<std::string>(), k));
                else links[i].insert(k);
            }
            if (links[i].empty()) Fail(fmt::format("GPS corner {} has no connections", corner.at("name").get<std::string>()));
        }
        // Needs the links of all corners, which is why it waits for the first loop to finish.
        for (std::size_t i = 0; i < corners.size(); ++i)
            for (int k : links[i])
                if (!links[static_cast<std::size_t>(k)].count(static_cast<int>(i)))
                    Fail(fmt::format("GPS corner {} connects to {}, which does not connect back",
                                     corners[i].at("name").get<std::string>(), corners[static_cast<std::size_t>(k)].at("name").get<std::string>()));
        // Each pair is compared once. Boxes overlap when their centres are closer than the sum of
        // the half sizes on both axes; two with halves of 5 m and centres 10 m apart merely touch
        // and pass.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t k = i + 1; k < boxes.size(); ++k)
                if (std::abs(boxes[i].c.x - boxes[k].c.x) < boxes[i].hx + boxes[k].hx &&
                    std::abs(boxes[i].c.z - boxes[k].c.z) < boxes[i].hz + boxes[k].hz)
                    Fail(fmt::format("the triggers of GPS corners {} and {} overlap", corners[i].at("name").get<std::string>(),
                                     corners[k].at("name").get<std::string>()));
    }

    // The guidance arrow's eight compass points, each on its side of the city.
    void CompassPoints() {
        const json& points = _city.at("cardinalPoints");
        struct Want {
            const char* name;
            int sx, sz;  // -1, 0 or 1: which side of the centre the point lies on (0: on the axis)
        };
        const Want wants[] = {{"north", 0, 1},     {"northEast", 1, 1},  {"northWest", -1, 1}, {"east", 1, 0},
                              {"south", 0, -1},    {"southEast", 1, -1}, {"southWest", -1, -1}, {"west", -1, 0}};
        // Within 1 m of the centre line counts as on the axis, so a north point at x = 0.4 still
        // passes, while a north-east point needs more than 1 m on both.
        auto sign = [](double v) { return v > 1.0 ? 1 : v < -1.0 ? -1 : 0; };
        for (const Want& w : wants) {
            if (!points.contains(w.name)) {
                Fail(fmt::format("compass point {} is missing", w.name));
                continue;
            }
            const V2 p = XZ(points.at(w.name));
            if (sign(p.x) != w.sx || sign(p.z) != w.sz) Fail(fmt::format("compass point {} is on the wrong side", w.name));
        }
    }

    const json& _city;
    ::Graph _g;
    std::vector<std::string> _errors;
};

}  // namespace

std::vector<std::string> CityValidator::Check(const json& city) { return Checker(city).Run(); }

// Rows count down from the northern edge, so z is measured from the maximum. On a 100-cell map
// over -500..500, (0, 500) gives column 50, row 0. The southern edge works out as row 100 and is
// clamped to 99, as points off the map are to the border. The size must be at least 1 and the
// bounds must differ. Unlike in `Check`, a missing field throws to the caller.
std::pair<int, int> CityValidator::WorldToMap(const json& minimap, float x, float z) {
    const int size = minimap.at("size").get<int>();
    const double x0 = minimap.at("worldMin").at(0).get<double>(), z0 = minimap.at("worldMin").at(1).get<double>();
    const double x1 = minimap.at("worldMax").at(0).get<double>(), z1 = minimap.at("worldMax").at(1).get<double>();
    const int col = static_cast<int>(std::floor((x - x0) / (x1 - x0) * size));
    const int row = static_cast<int>(std::floor((z1 - z) / (z1 - z0) * size));
    return {std::clamp(col, 0, size - 1), std::clamp(row, 0, size - 1)};
}
