#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

class RenderSource;

/// The renderers that stand still, filed in square cells of the ground plane by where their box's
/// centre lies. Each cell keeps the box around everything filed in it and how far its farthest
/// item may be seen, so a frame tests a few hundred cells instead of thousands of renderers: a
/// cell no camera can see holds nothing any camera would draw (a box outside a frustum plane or
/// beyond a distance has every box inside it out too). Cells only grow until the grid is emptied.
class RenderGrid {
public:
    /// The side of a cell, in metres.
    static constexpr float kCellSize = 64.0f;

    /// True when a box this size may be filed: one wider than two cells (the ground, long walls)
    /// would widen its cell to most of the map and is better walked every frame.
    static bool Fits(const Bounds& bounds);
    /// Files `source` by `bounds`; `cullDistance` 0 means it is seen as far as the cameras see.
    void Add(RenderSource& source, const Bounds& bounds, float cullDistance);
    /// Takes `source` out of its cell (nothing if it is in none).
    void Remove(RenderSource& source);
    /// Calls `visit(source)` for every source of every cell `mayShow(cellBox, reach)` accepts, where
    /// `reach` is the largest cull distance in the cell (infinite when one item has none).
    template <typename MayShow, typename Visit>
    void ForEachShown(MayShow&& mayShow, Visit&& visit) const {
        for (const Cell& cell : _cells) {
            if (cell.sources.empty() || !mayShow(cell.bounds, cell.reach)) continue;
            // By index: a source leaving while this runs only swaps the cell's last one into place.
            for (std::size_t i = 0; i < cell.sources.size(); ++i) visit(*cell.sources[i]);
        }
    }
    /// Sources filed.
    std::size_t Size() const { return _size; }
    /// Every source filed, in no particular order.
    std::vector<RenderSource*> All() const;
    /// Takes every source out and forgets the cells.
    void Clear();

private:
    struct Cell {
        Bounds bounds;
        float reach = 0.0f;
        std::vector<RenderSource*> sources;
    };
    std::vector<Cell> _cells;
    std::unordered_map<std::uint64_t, std::uint32_t> _cellAt;  // cell key -> index in _cells
    std::size_t _size = 0;
};

}  // namespace engine
