/*
 * Reads what layout needs from an object: its merged sizes along an axis, and the children a group
 * should place.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSizes LayoutUtility::Sizes(const RectTransform& rt, int axis) {
    float value[3] = {0.0f, 0.0f, 0.0f};
    // Starts below the priorities in use, so the first component that sets a value replaces the 0.
    int priority[3] = {-1000, -1000, -1000};
    for (const auto& [c, e] : rt.parts().layoutElements) {
        if (!c->enabled()) continue;
        const LayoutSizes s = e->LayoutInput(axis);
        const float got[3] = {s.min, s.preferred, s.flexible};
        const int p = e->layoutPriority();
        for (int i = 0; i < 3; ++i) {
            // A negative value means "not set" and is skipped per value, so a component may give
            // only a minimum and leave the rest to others.
            if (got[i] < 0.0f) continue;
            if (p > priority[i]) {
                priority[i] = p;
                value[i] = got[i];
            } else if (p == priority[i]) {
                value[i] = std::max(value[i], got[i]);
            }
        }
    }
    return {value[0], std::max(value[0], value[1]), value[2]};
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform& rt) {
    std::vector<RectTransform*> out;
    const Transform* t = rt.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* go = t->GetChild(i)->gameObject();
        if (!go->activeSelf()) continue;
        auto* child = go->GetComponent<RectTransform>();
        if (!child) continue;
        // A disabled LayoutElement no longer takes its object out of the layout.
        if (const auto* le = go->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(child);
    }
    return out;
}

}  // namespace engine
