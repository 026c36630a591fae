#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Children in a row (horizontal) or a column (vertical) with `spacing` between them.
///
/// With `childControlWidth`/`Height` the group sizes the children from their min, preferred and
/// flexible sizes (min when space is short, preferred when there is room, the surplus shared by
/// flexible weight); without, children keep their own sizes. `childForceExpand*` gives every child a
/// flexible weight of at least 1, so the row fills the rectangle.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void Arrange(RectTransform& self) override;
    LayoutSizes LayoutInput(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    bool _vertical;
};

}  // namespace engine
