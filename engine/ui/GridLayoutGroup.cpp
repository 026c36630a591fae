/*
 * Sizes and places children in a grid of equal cells. CellCounts settles columns and rows,
 * LayoutInput turns counts into a size request, and Arrange uses them to give each child its cell.
 * In a Flexible grid filled row by row, the height request reads the current width, so the width
 * has to be placed before the height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

// Both results are at least 1, even without children, so Arrange can divide by them.
glm::ivec2 GridLayoutGroup::CellCounts(const RectTransform& self, int count) const {
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        const glm::vec2 inner = self.rect().size() - glm::vec2(padding.horizontal(), padding.vertical());
        const glm::vec2 step = cellSize + spacing;
        if (startAxis == StartAxis::Horizontal) {
            // n cells have n - 1 gaps, so one spacing is added before dividing: width 320, cells
            // of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding from
            // losing a column that fits exactly. A step of zero or less cannot be divided by, so
            // all children go in one row.
            columns = step.x > 0.0f ? static_cast<int>(std::floor((inner.x + spacing.x + 0.001f) / step.x)) : count;
            columns = std::clamp(columns, 1, std::max(1, count));
            rows = std::max(1, CeilDiv(count, columns));
        } else {
            rows = step.y > 0.0f ? static_cast<int>(std::floor((inner.y + spacing.y + 0.001f) / step.y)) : count;
            rows = std::clamp(rows, 1, std::max(1, count));
            columns = std::max(1, CeilDiv(count, rows));
        }
    }
    return {columns, rows};
}

LayoutSizes GridLayoutGroup::LayoutInput(int axis) const {
    const auto* self = GetComponent<RectTransform>();
    if (!self) return {};
    const int count = static_cast<int>(LayoutUtility::LayoutChildren(*self).size());
    int cells = 0;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) cells = std::max(1, constraintCount);
        else if (constraint == Constraint::FixedRowCount) cells = CeilDiv(count, std::max(1, constraintCount));
        else cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    } else {
        cells = CellCounts(*self, count).y;
    }
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float size = pad + static_cast<float>(cells) * cellSize[axis] + static_cast<float>(std::max(0, cells - 1)) * spacing[axis];
    // Minimum equals preferred because cells do not shrink; the negative flexible size means not
    // set.
    return {size, size, -1.0f};
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    const std::vector<RectTransform*> children = LayoutUtility::LayoutChildren(self);
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const glm::ivec2 cells = CellCounts(self, count);
    // The block actually used: a partly filled last row still aligns as a full one.
    const int usedColumns = startAxis == StartAxis::Horizontal ? std::min(cells.x, count) : CeilDiv(count, cells.y);
    const int usedRows = startAxis == StartAxis::Horizontal ? CeilDiv(count, cells.x) : std::min(cells.y, count);
    // Measured from the cells in use, without padding: 3 children under 5 fixed columns, filled by
    // row, align as a block 3 wide. Filling by column can also leave columns over: 5 children
    // under 4 fixed columns make 2 rows and use 3 columns.
    const glm::vec2 required(static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                             static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y);
    const glm::vec2 start(StartOffset(self, 0, required.x), StartOffset(self, 1, required.y));
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // Filling by row with 3 columns, child 4 lands in column 1, row 1.
        int column = startAxis == StartAxis::Horizontal ? i % cells.x : i / cells.y;
        int row = startAxis == StartAxis::Horizontal ? i / cells.x : i % cells.y;
        // Mirrors within the used block, not the whole grid, so the first child sits at the
        // block's own corner: column 0 of 3 becomes column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, start.x + static_cast<float>(column) * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, start.y + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace engine
