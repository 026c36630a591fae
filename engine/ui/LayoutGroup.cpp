/*
 * Works out where a block of children starts inside the padded rectangle and hands each child's
 * offset and size to its RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutGroup::StartOffset(const RectTransform& self, int axis, float required) const {
    const float available = self.rect().size()[axis] - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float surplus = available - required;
    const glm::vec2 f = AnchorFraction(childAlignment);
    // Offsets run down from the top while the fraction's y runs up, hence the flip; with 40 units
    // spare, a centred block starts 20 past the padding.
    const float alignment = axis == 0 ? f.x : 1.0f - f.y;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
