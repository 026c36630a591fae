#include "engine/render/RenderGrid.h"

#include <cmath>
#include <limits>

#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
// Cells are grown by this much beyond their items, so rounding in the box arithmetic never makes
// a cell test stricter than the test of an item inside it.
constexpr float kCellMargin = 0.01f;

// Items with a cull distance and items seen to the far plane share no cell, so a cell of lamps
// can be skipped by distance even where a building stands beside them.
std::uint64_t CellKey(const glm::vec3& centre, bool culled) {
    const auto ix = static_cast<std::int64_t>(std::floor(centre.x / RenderGrid::kCellSize));
    const auto iz = static_cast<std::int64_t>(std::floor(centre.z / RenderGrid::kCellSize));
    return (static_cast<std::uint64_t>(ix & 0x7FFFFFFF) << 33) | (static_cast<std::uint64_t>(iz & 0x7FFFFFFF) << 1) |
           (culled ? 1u : 0u);
}
}  // namespace

bool RenderGrid::Fits(const Bounds& bounds) {
    const glm::vec3 size = bounds.Size();
    return std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z) && size.x <= 2.0f * kCellSize &&
           size.z <= 2.0f * kCellSize && std::isfinite(bounds.Center().x) && std::isfinite(bounds.Center().z);
}

void RenderGrid::Add(RenderSource& source, const Bounds& bounds, float cullDistance) {
    if (source._gridCell >= 0) Remove(source);
    const bool culled = cullDistance > 0.0f;
    const std::uint64_t key = CellKey(bounds.Center(), culled);
    auto [it, added] = _cellAt.try_emplace(key, static_cast<std::uint32_t>(_cells.size()));
    if (added) _cells.emplace_back();
    Cell& cell = _cells[it->second];
    const Bounds padded(bounds.Center(), bounds.Size() + glm::vec3(2.0f * kCellMargin));
    if (added) {
        cell.bounds = padded;
    } else {
        cell.bounds.Encapsulate(padded);
    }
    cell.reach = std::max(cell.reach, culled ? cullDistance : std::numeric_limits<float>::infinity());
    source._gridCell = static_cast<long>(it->second);
    source._gridAt = static_cast<long>(cell.sources.size());
    cell.sources.push_back(&source);
    ++_size;
}

void RenderGrid::Remove(RenderSource& source) {
    if (source._gridCell < 0) return;
    Cell& cell = _cells[static_cast<std::size_t>(source._gridCell)];
    const auto at = static_cast<std::size_t>(source._gridAt);
    // Order inside a cell does not matter: the last one takes the leaver's place.
    cell.sources[at] = cell.sources.back();
    cell.sources[at]->_gridAt = static_cast<long>(at);
    cell.sources.pop_back();
    source._gridCell = -1;
    source._gridAt = -1;
    --_size;
}

std::vector<RenderSource*> RenderGrid::All() const {
    std::vector<RenderSource*> out;
    out.reserve(_size);
    for (const Cell& cell : _cells) out.insert(out.end(), cell.sources.begin(), cell.sources.end());
    return out;
}

void RenderGrid::Clear() {
    for (Cell& cell : _cells)
        for (RenderSource* s : cell.sources) {
            s->_gridCell = -1;
            s->_gridAt = -1;
        }
    _cells.clear();
    _cellAt.clear();
    _size = 0;
}

}  // namespace engine
