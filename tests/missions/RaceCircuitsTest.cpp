/*
 * Checks course files against the city description as plain geometry on the ground plane, without
 * driving a car. CityCourseRules reduces the city JSON to lane segments, road strips and building
 * boxes; Faults() then tests a Course against them and returns its findings as text. One test
 * turns each course file on disk into a Course and adds every finding as a failure. The other
 * feeds in hand-made courses and searches the findings for expected wording, so the messages in
 * Faults() and the test cases must change together. Both tests take the city from City(), which
 * loads it once and keeps it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "missions/CarRace.h"

// The rules of the race courses (assets/missions/circuits/, made by tools/missions/race_circuits.py)
// on the generated city: every route point on a lane centre, consecutive points far enough apart for
// the driver's advance and joined by road with no "City" box between them, point radii that cover
// the carriageway without reaching the points beyond their neighbours, and every circuit closed.

namespace {

using Json = nlohmann::json;

struct Flat {
    float x = 0, z = 0;
};

Flat operator-(Flat a, Flat b) { return {a.x - b.x, a.z - b.z}; }
float Dot(Flat a, Flat b) { return a.x * b.x + a.z * b.z; }
float Length(Flat a) { return std::hypot(a.x, a.z); }

// Projects p onto the line through a and b and clamps the result to the segment, so a point past
// an end is measured to that end. When a and b coincide, t stays 0 and the result is the distance
// to a, with no division by zero.
float SegmentDistance(Flat p, Flat a, Flat b) {
    const Flat ab = b - a;
    const float l2 = Dot(ab, ab);
    const float t = l2 > 0 ? std::clamp(Dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    return Length(p - Flat{a.x + ab.x * t, a.z + ab.z * t});
}

struct Point {
    Flat at;
    float radius = 30.0f;
};

// The points are in driving order. `closed` adds the leg from the last point back to point 0 and
// raises the smallest allowed size from two points to three.
struct Course {
    std::string name;
    std::vector<Point> points;
    bool closed = true;
};

constexpr float kOnLane = 1.0f;        // a point this near a lane's centre line lies on it
constexpr float kCarHalfWidth = 1.0f;  // the way between two points keeps this clear of a building
constexpr float kSampleStep = 1.0f;

// The parts of the city description the rules read.
class CityCourseRules {
public:
    explicit CityCourseRules(const Json& city) {
        // Node positions are indexed by waypoint id, so ids may come in any order. This pass has
        // to finish before the links are read, since a link may name a waypoint listed later.
        std::vector<Flat> nodes;
        for (const auto& w : city.at("waypoints")) {
            const auto id = w.at("id").get<std::size_t>();
            if (id >= nodes.size()) nodes.resize(id + 1);
            nodes[id] = {w.at("p")[0].get<float>(), w.at("p")[2].get<float>()};
        }
        // Each link becomes one directed lane segment. A link to an id beyond the highest one
        // listed is dropped rather than read out of bounds.
        for (const auto& w : city.at("waypoints"))
            for (const auto& next : w.at("next"))
                if (next.get<std::size_t>() < nodes.size())
                    _lanes.push_back({nodes[w.at("id").get<std::size_t>()], nodes[next.get<std::size_t>()]});
        _roadHalfWidth = city.at("extent").at("roadHalfWidth").get<float>();
        // A road with axis "x" is fixed in x and runs along z, so it is stored as northSouth, with
        // `at` as its x and from..to as its range in z. For the others the two coordinates swap.
        for (const auto& road : city.at("roads"))
            _roads.push_back({road.at("axis") == "x", road.at("at").get<float>(), road.at("from").get<float>(),
                              road.at("to").get<float>()});
        // Sizes are halved and yaw goes from degrees to radians here, so CrossesBuilding() can
        // compare offsets from the centre directly.
        for (const auto& box : city.at("buildings"))
            if (box.at("tag") == "City")
                _boxes.push_back({{box.at("p")[0].get<float>(), box.at("p")[2].get<float>()},
                                  box.at("size")[0].get<float>() * 0.5f, box.at("size")[2].get<float>() * 0.5f,
                                  glm::radians(box.value("yaw", 0.0f))});
    }

    /// Every broken rule of the course, one readable line each.
    std::vector<std::string> Faults(const Course& course) const {
        std::vector<std::string> faults;
        const auto& p = course.points;
        // Returns at once, because the code below relies on it: with no points, `p.size() - 1`
        // would wrap round to a huge count of legs.
        if (p.size() < (course.closed ? 3u : 2u)) return {course.name + ": too few points"};
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (LaneDistance(p[i].at) > kOnLane) faults.push_back(fmt::format("{}: point {} is off the lanes", course.name, i));
            if (p[i].radius < _roadHalfWidth)
                faults.push_back(fmt::format("{}: point {} reaches less than the carriageway", course.name, i));
        }
        const std::size_t legs = course.closed ? p.size() : p.size() - 1;
        for (std::size_t i = 0; i < legs; ++i) {
            const Point& a = p[i];
            // The modulo matters only for the last leg of a closed course, where i + 1 equals the
            // size and b becomes point 0.
            const Point& b = p[(i + 1) % p.size()];
            const std::string leg = i + 1 == p.size() ? fmt::format("the way from point {} back to point 0", i)
                                                      : fmt::format("the way from point {} to {}", i, i + 1);
            if (Length(b.at - a.at) < 2.0f * CarRace::kAdvanceDistance)
                faults.push_back(fmt::format("{}: {} is shorter than twice the advance", course.name, leg));
            if (!OnRoad(a.at, b.at)) faults.push_back(fmt::format("{}: {} leaves the road", course.name, leg));
            if (CrossesBuilding(a.at, b.at)) faults.push_back(fmt::format("{}: {} meets a building", course.name, leg));
        }
        // A point's reach may overlap its neighbours' only: the standings never count a point early.
        for (std::size_t i = 0; i < p.size(); ++i)
            for (std::size_t j = i + 2; j < p.size(); ++j) {
                // Starting j at i + 2 skips the following neighbour, but on a closed course the
                // first and last points are neighbours too. On an open one this pair is checked
                // like any other.
                if (course.closed && i == 0 && j + 1 == p.size()) continue;
                // Circles that just touch pass. With radii of 12, two points must be at least 24
                // apart; with radii of 30, at least 60.
                if (Length(p[j].at - p[i].at) < p[i].radius + p[j].radius)
                    faults.push_back(fmt::format("{}: points {} and {} reach each other", course.name, i, j));
            }
        return faults;
    }

private:
    struct Road {
        bool northSouth;
        float at, from, to;
    };
    struct Box {
        Flat centre;
        float halfX, halfZ, yaw;
    };

    float LaneDistance(Flat p) const {
        float best = 1e9f;
        for (const auto& [a, b] : _lanes) best = std::min(best, SegmentDistance(p, a, b));
        return best;
    }

    // Every sample must lie on some road, but not on the same one, so a leg may turn from one road
    // into another where their strips overlap. Both ends of the leg are sampled, since k runs up
    // to and including `steps`.
    bool OnRoad(Flat a, Flat b) const {
        // Rounding down makes the real spacing a little more than kSampleStep: a leg of 25.4 gives
        // 25 steps of about 1.02. The minimum of 1 keeps the division by `steps` valid for very
        // short legs.
        const int steps = std::max(1, static_cast<int>(Length(b - a) / kSampleStep));
        for (int k = 0; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const Flat s{a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t};
            bool on = false;
            for (const Road& road : _roads) {
                const float across = road.northSouth ? s.x : s.z, along = road.northSouth ? s.z : s.x;
                if (std::fabs(across - road.at) <= _roadHalfWidth && along >= road.from && along <= road.to) on = true;
            }
            if (!on) return false;
        }
        return true;
    }

    bool CrossesBuilding(Flat a, Flat b) const {
        const int steps = std::max(1, static_cast<int>(Length(b - a) / kSampleStep));
        for (const Box& box : _boxes)
            for (int k = 0; k <= steps; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(steps);
                const Flat d = Flat{a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t} - box.centre;
                const float c = std::cos(box.yaw), s = std::sin(box.yaw);
                // Turns the offset from the centre back by the box's yaw, so the box can be tested
                // along its own axes. For a box with halfX 10, halfZ 2 and a yaw of 90 degrees,
                // the offset (0, 8) becomes (-8, 0), which is inside; without the turn it would
                // count as clear.
                const float lx = d.x * c - d.z * s, lz = d.x * s + d.z * c;
                if (std::fabs(lx) < box.halfX + kCarHalfWidth && std::fabs(lz) < box.halfZ + kCarHalfWidth) return true;
            }
        return false;
    }

    std::vector<std::pair<Flat, Flat>> _lanes;
    std::vector<Road> _roads;
    std::vector<Box> _boxes;
    float _roadHalfWidth = 8.0f;
};

const Json& City() {
    static const Json city = [] {
        std::string error;
        auto loaded = engine::Resources::LoadJson("city/SceneInGame.city.json", &error);
        EXPECT_TRUE(loaded) << error;
        // After a failed load the tests get an empty object, and the first at() in the
        // CityCourseRules constructor throws on it, so no course is judged against an empty city.
        return loaded ? *loaded : Json::object();
    }();
    return city;
}

// A course file: the route points are the root's direct children, in order.
Course FromTemplate(const std::string& name, const Json& document) {
    // The file name alone decides the kind: a name beginning with "Circuit" makes a closed course,
    // anything else an open strip.
    Course course{name, {}, name.rfind("Circuit", 0) == 0};
    for (const auto& child : document.value("children", Json::array())) {
        Point point;
        point.at = {child.at("position")[0].get<float>(), child.at("position")[2].get<float>()};
        // A point without a WayPointSettings component keeps Point's default radius of 30, and one
        // whose component has no waypointRadius field gets the same 30.
        for (const auto& component : child.value("components", Json::array()))
            if (component.value("type", "") == "WayPointSettings")
                point.radius = component.value("fields", Json::object()).value("waypointRadius", 30.0f);
        course.points.push_back(point);
    }
    return course;
}

std::vector<std::string> CourseNames() {
    std::vector<std::string> names;
    const auto folder = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets" / "missions" / "circuits";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory iteration has no fixed order, so sorting keeps the order of the reports the same
    // from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Every packaged circuit and drag strip keeps the rules; there are circuits and strips to race on.
TEST(RaceCircuits, EveryCourseLiesOnTheCityRoads) {
    const CityCourseRules rules(City());
    int circuits = 0, strips = 0;
    for (const std::string& name : CourseNames()) {
        std::string error;
        auto document = engine::Resources::LoadJson("missions/circuits/" + name + ".json", &error);
        ASSERT_TRUE(document) << error;
        EXPECT_EQ(document->value("name", ""), name);
        bool route = false;
        for (const auto& component : document->value("components", Json::array()))
            route = route || component.value("type", "") == "RaceCarWayPoints";
        EXPECT_TRUE(route) << name << " has no RaceCarWayPoints at its root";
        const Course course = FromTemplate(name, *document);
        (course.closed ? circuits : strips) += 1;
        // These failures don't stop the loop, so one run lists the faults of all the courses. A
        // file that fails to load does end the test, through the ASSERT above.
        for (const std::string& fault : rules.Faults(course)) ADD_FAILURE() << fault;
    }
    // Without these two counts, an empty folder would pass, because the loop would have nothing to
    // check.
    EXPECT_GE(circuits, 1);
    EXPECT_GE(strips, 1);
}

// The rules catch what they are for: each broken course gives its report.
TEST(RaceCircuits, BrokenCoursesAreReported) {
    const CityCourseRules rules(City());
    // A clockwise loop round the block of buildings between x 100 and 200, z 100 and 200, on its
    // right-hand lanes.
    const std::vector<Point> loop = {{{102.5f, 130}}, {{102.5f, 170}}, {{104.7f, 195.3f}}, {{130, 197.5f}},
                                     {{170, 197.5f}}, {{195.3f, 195.3f}}, {{197.5f, 170}}, {{197.5f, 130}},
                                     {{195.3f, 104.7f}}, {{170, 102.5f}}, {{130, 102.5f}}, {{104.7f, 104.7f}}};
    // The closest points that are not neighbours are those either side of a corner, such as
    // (102.5, 170) and (130, 197.5), about 38.9 apart. Radii of 12 reach 24 and pass, while the
    // default radii of 30 reach 60 and give the "reach each other" case.
    std::vector<Point> tight = loop;
    for (auto& p : tight) p.radius = 12.0f;
    struct Case {
        const char* what;
        std::vector<Point> points;
        bool closed;
        std::string expected;  // empty: no fault
    };
    auto with = [&](std::size_t i, Point p) {
        std::vector<Point> v = tight;
        v[i] = p;
        return v;
    };
    // Later points move down by one index. Without point 2 the leg from 1 to 2 cuts the corner;
    // without point 11 the cut falls on the way back to point 0.
    auto without = [&](std::size_t i) {
        std::vector<Point> v = tight;
        v.erase(v.begin() + static_cast<long>(i));
        return v;
    };
    // `expected` is only a part of one message, so a case may raise other faults as well. The
    // circuit left open passes although its first and last points are no longer exempt: they are
    // about 25.4 apart, just over the 24 that their radii reach.
    const std::vector<Case> cases = {
        {"the loop itself", tight, true, ""},
        {"a point off the lane", with(0, {{100.0f, 130}, 12}), true, "point 0 is off the lanes"},
        {"a point in a block", with(4, {{170, 150}, 12}), true, "meets a building"},
        {"points too near", with(1, {{102.5f, 140}, 12}), true, "shorter than twice the advance"},
        {"a corner cut through the block", without(2), true, "meets a building"},
        {"a circuit left open", tight, false, ""},
        {"an open circuit's gap", without(11), true, "back to point 0 meets a building"},
        {"radii of 30", loop, true, "reach each other"},
        {"a radius inside the carriageway", with(3, {{130, 197.5f}, 5}), true, "reaches less than the carriageway"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto faults = rules.Faults({"Test", c.points, c.closed});
        if (c.expected.empty()) {
            EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
        } else {
            bool found = false;
            for (const auto& f : faults) found = found || f.find(c.expected) != std::string::npos;
            EXPECT_TRUE(found) << "expected \"" << c.expected << "\", got " << (faults.empty() ? "none" : faults.front());
        }
    }
}
