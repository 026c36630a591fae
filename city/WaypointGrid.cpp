#include "city/WaypointGrid.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "city/WayPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneIndex.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

WaypointGrid& Shared() {
    static WaypointGrid grid;
    return grid;
}

int g_builds = 0;

}  // namespace

int WaypointGrid::builds() { return g_builds; }

std::vector<WayPoint*> WaypointGrid::Near(const engine::Vector3& at, float radius) {
    WaypointGrid& grid = Shared();
    std::vector<WayPoint*> out;
    if (!grid.Fresh()) return out;
    // A node that moved since the build (not a road node) sends us round once more on a new grid.
    if (!grid.Collect(at, radius, out)) {
        grid.Build();
        out.clear();
        grid.Collect(at, radius, out);
    }
    return out;
}

bool WaypointGrid::Fresh() {
    engine::World& world = engine::World::Require();
    // Asking for the list builds the index's table when there is none yet.
    (void)engine::GameObject::FindObjectOfType<WayPoint>(true);
    const std::uint64_t version = world.sceneIndex().Version(std::type_index(typeid(WayPoint)));
    if (&world != _world || version != _version) {
        _world = &world;
        Build();
        _version = version;
    }
    return !_nodes.empty();
}

void WaypointGrid::Build() {
    ++g_builds;
    _nodes.clear();
    _cellStart.clear();
    _cellNodes.clear();
    _columns = _rows = 0;
    // Inactive nodes too, in the index's order: activation is checked on every answer.
    for (WayPoint* w : engine::GameObject::FindObjectsOfType<WayPoint>(true))
        _nodes.push_back({w, w->transform()->position(), w->transform()->worldVersion()});
    if (_nodes.empty()) return;
    float maxX = _nodes.front().position.x, maxZ = _nodes.front().position.z;
    _minX = maxX;
    _minZ = maxZ;
    for (const Node& n : _nodes) {
        _minX = std::min(_minX, n.position.x);
        _minZ = std::min(_minZ, n.position.z);
        maxX = std::max(maxX, n.position.x);
        maxZ = std::max(maxZ, n.position.z);
    }
    _columns = static_cast<int>((maxX - _minX) / kCell) + 1;
    _rows = static_cast<int>((maxZ - _minZ) / kCell) + 1;
    auto cellOf = [&](const engine::Vector3& p) {
        const int cx = std::clamp(static_cast<int>((p.x - _minX) / kCell), 0, _columns - 1);
        const int cz = std::clamp(static_cast<int>((p.z - _minZ) / kCell), 0, _rows - 1);
        return static_cast<std::size_t>(cz) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(cx);
    };
    // Counting sort by cell: each cell keeps its nodes in the index's order.
    _cellStart.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows) + 1, 0);
    for (const Node& n : _nodes) ++_cellStart[cellOf(n.position) + 1];
    for (std::size_t c = 1; c < _cellStart.size(); ++c) _cellStart[c] += _cellStart[c - 1];
    _cellNodes.resize(_nodes.size());
    std::vector<std::uint32_t> fill(_cellStart.begin(), _cellStart.end() - 1);
    for (std::uint32_t i = 0; i < _nodes.size(); ++i) _cellNodes[fill[cellOf(_nodes[i].position)]++] = i;
}

bool WaypointGrid::Collect(const engine::Vector3& at, float radius, std::vector<WayPoint*>& out) {
    if (_nodes.empty() || !(radius >= 0.0f)) return true;
    std::vector<std::uint32_t> picked;
    if (!std::isfinite(at.x) || !std::isfinite(at.z) || !std::isfinite(radius)) {
        // No square to read: every node, as the walk would meet them.
        picked.resize(_nodes.size());
        for (std::uint32_t i = 0; i < picked.size(); ++i) picked[i] = i;
        return Resolve(picked, out);
    }
    // Cells of the square around the circle on the ground (a node within `radius` in space is
    // within it on the ground), clamped to the grid: a node outside it sits in an edge cell.
    auto column = [&](float x) { return std::clamp(static_cast<int>(std::floor((x - _minX) / kCell)), 0, _columns - 1); };
    auto row = [&](float z) { return std::clamp(static_cast<int>(std::floor((z - _minZ) / kCell)), 0, _rows - 1); };
    const int x0 = column(at.x - radius), x1 = column(at.x + radius);
    const int z0 = row(at.z - radius), z1 = row(at.z + radius);
    for (int z = z0; z <= z1; ++z) {
        const std::size_t rowStart = static_cast<std::size_t>(z) * static_cast<std::size_t>(_columns);
        picked.insert(picked.end(), _cellNodes.begin() + _cellStart[rowStart + static_cast<std::size_t>(x0)],
                      _cellNodes.begin() + _cellStart[rowStart + static_cast<std::size_t>(x1) + 1]);
    }
    std::sort(picked.begin(), picked.end());
    return Resolve(picked, out);
}

bool WaypointGrid::Resolve(const std::vector<std::uint32_t>& picked, std::vector<WayPoint*>& out) const {
    out.reserve(picked.size());
    for (std::uint32_t i : picked) {
        WayPoint* w = _nodes[i].waypoint.Get();
        if (!w) continue;  // destroyed
        if (w->transform()->worldVersion() != _nodes[i].worldVersion) return false;
        const engine::GameObject* go = w->gameObject();
        if (go->scene() && go->scene()->isLoaded() && go->activeInHierarchy()) out.push_back(w);
    }
    return true;
}
