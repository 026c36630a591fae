#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class WayPoint;
namespace engine {
class World;
}

/// The city's waypoints bucketed by where they stand on the ground (square cells), so a traffic
/// car's first look for a waypoint reads the few hundred nodes around it instead of all ~8,000.
///
/// Built from the scene index's list of waypoints the first time it is asked after that list
/// changed (a scene load, a waypoint made), so once per scene load in the game. `Near` answers in
/// the index's own order and with the index's own filter (active nodes of loaded scenes), so a walk
/// over its answer meets the same nodes, in the same order, as a walk over
/// `GameObject::FindObjectsOfType<WayPoint>()` that skips those farther than the radius. Road nodes
/// stand still; one met moved since the build makes the grid build again.
class WaypointGrid {
public:
    /// Side of a cell, metres.
    static constexpr float kCell = 50.0f;

    /// Every waypoint that may lie within `radius` of `at` (each one within it is there; some a
    /// little farther may be too), in the order of the scene index.
    static std::vector<WayPoint*> Near(const engine::Vector3& at, float radius);

    /// How many times a grid was built so far (for tests and benchmarks).
    static int builds();

private:
    struct Node {
        engine::Ref<WayPoint> waypoint;
        engine::Vector3 position{0.0f};
        std::uint64_t worldVersion = 0;
    };

    // Rebuilds when the index's list changed since the last build; false when there are no waypoints.
    bool Fresh();
    void Build();
    // The nodes of the cells around `at`; false when one of them moved since the build.
    bool Collect(const engine::Vector3& at, float radius, std::vector<WayPoint*>& out);
    // Those of `picked` (node numbers, rising) still there and active; false as for Collect.
    bool Resolve(const std::vector<std::uint32_t>& picked, std::vector<WayPoint*>& out) const;

    engine::World* _world = nullptr;
    std::uint64_t _version = 0;
    std::vector<Node> _nodes;                 // in the index's order
    std::vector<std::uint32_t> _cellStart;    // per cell, its first entry in _cellNodes (one past the end last)
    std::vector<std::uint32_t> _cellNodes;    // node numbers, rising within each cell
    float _minX = 0.0f, _minZ = 0.0f;
    int _columns = 0, _rows = 0;
};
