/*
 * Lays children out in a line, with one implementation for rows and columns. ChildSizes gives one
 * child's sizes, LayoutInput combines them into the group's request, and Arrange shares the real
 * rectangle out from the same numbers. Width is handled before height, and children are placed
 * after each axis, because a height may depend on the width just set.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = LayoutUtility::Sizes(child, axis);
    } else {
        // An uncontrolled child counts with the size it has.
        const float size = child.sizeDelta[axis];
        // Minimum equals preferred here, so a lack of space cannot shrink the child; a flexible
        // weight still widens the slot it sits in.
        s = {size, size, LayoutUtility::Sizes(child, axis).flexible};
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::LayoutInput(int axis) const {
    const auto* self = GetComponent<RectTransform>();
    if (!self) return {};
    // True for the axis the children follow one another on: horizontal for a row, vertical for a
    // column.
    const bool along = (axis == 1) == _vertical;
    const std::vector<RectTransform*> children = LayoutUtility::LayoutChildren(*self);
    LayoutSizes total;
    for (const RectTransform* c : children) {
        const LayoutSizes s = ChildSizes(*c, axis);
        if (along) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            // Across the line children lie side by side, so the largest one decides.
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // Gaps lie between children, one fewer than there are; the test also keeps the unsigned size()
    // - 1 from wrapping when there are none.
    if (along && children.size() > 1) {
        const float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    total.min += pad;
    total.preferred += pad;
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& self) {
    const std::vector<RectTransform*> children = LayoutUtility::LayoutChildren(self);
    for (int axis = 0; axis < 2; ++axis) {
        const bool along = (axis == 1) == _vertical;
        const bool control = axis == 0 ? childControlWidth : childControlHeight;
        const float size = self.rect().size()[axis];
        const float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        if (!along) {
            for (RectTransform* c : children) {
                const LayoutSizes s = ChildSizes(*c, axis);
                // A flexible child fills the inner size, another stops at its preferred size: with
                // inner 200, minimum 50 and preferred 120 the result is 200 or 120.
                const float required = control ? std::clamp(inner, s.min, s.flexible > 0.0f ? inner : s.preferred)
                                               : c->sizeDelta[axis];
                const float required2 = std::max(required, s.min);
                SetChildAlongAxis(*c, axis, StartOffset(self, axis, required2), required2);
                // In a column this is the width pass, so the heights measured next already see
                // these widths.
                c->Place(&self);
            }
            continue;
        }
        const LayoutSizes total = LayoutInput(axis);
        float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
        // The totals from LayoutInput include padding, so they are compared with the full size and
        // not with `inner`.
        const float surplus = size - total.preferred;
        float flexibleMultiplier = 0.0f;
        if (surplus > 0.0f && total.flexible > 0.0f) {
            // Size 300 with preferred 200 leaves 100; weights 1 and 3 make the multiplier 25, so
            // the children gain 25 and 75.
            flexibleMultiplier = surplus / total.flexible;
        } else if (surplus > 0.0f && total.flexible == 0.0f) {
            // Nothing stretches: the block sits where the child alignment puts it.
            pos = StartOffset(self, axis, total.preferred - static_cast<float>(axis == 0 ? padding.horizontal()
                                                                                           : padding.vertical()));
        }
        float minMaxLerp = 0.0f;
        // How far children grow from minimum to preferred: size 150 between totals of 100 and 300
        // gives 0.25, so a child with minimum 40 and preferred 120 gets 60. Below the total
        // minimum it stays 0 and the children run past the rectangle. The test avoids dividing by
        // zero.
        if (total.min != total.preferred) minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
        for (RectTransform* c : children) {
            const LayoutSizes s = ChildSizes(*c, axis);
            float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
            float placed = childSize;
            float offset = 0.0f;
            if (!control) {
                // An uncontrolled child keeps its size and sits in the space it was given as the
                // child alignment says.
                placed = c->sizeDelta[axis];
                const glm::vec2 f = AnchorFraction(childAlignment);
                // A child of 60 in a slot of 100 with f.x = 0.5 moves in by 20. Vertical positions
                // count from the top, so f.y is turned round and 1 means no offset.
                offset = (childSize - placed) * (axis == 0 ? f.x : 1.0f - f.y);
            }
            SetChildAlongAxis(*c, axis, pos + offset, placed);
            // Advances by the slot, not the placed size, so a smaller uncontrolled child does not
            // pull the next one closer.
            pos += childSize + spacing;
        }
        // Place now, so sizes measured on the next axis (wrapped text height) see the new widths.
        for (RectTransform* c : children) c->Place(&self);
    }
}

}  // namespace engine
