#pragma once
#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Children in a grid of equal cells, filled row by row (or column by column) from a corner. The
/// number of columns comes from the width (Flexible) or is fixed by a column or row count.
class GridLayoutGroup : public LayoutGroup {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<GridLayoutGroup>& type);
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(RectTransform& self) override;
    LayoutSizes LayoutInput(int axis) const override;

private:
    /// Columns and rows for `count` children inside `self`.
    glm::ivec2 CellCounts(const RectTransform& self, int count) const;
};

}  // namespace engine
