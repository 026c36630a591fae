#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 delta = value - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += delta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 delta = value - offsetMax();
    sizeDelta += delta;
    anchoredPosition += delta * pivot;
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->rect().size()[a] : 0.0f;
    sizeDelta[a] = size - parentSize * (anchorMax[a] - anchorMin[a]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin[a] = anchor;
    anchorMax[a] = anchor;
    sizeDelta[a] = size;
    anchoredPosition[a] = fromEnd ? -inset - size * (1.0f - pivot[a]) : inset + size * pivot[a];
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const {
    const glm::vec2 s = glm::max(glm::abs(_canvasScale), glm::vec2(1e-6f)) * glm::sign(_canvasScale + glm::vec2(1e-12f));
    return (canvasPoint - _canvasPivot) / s;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(true); }

void RectTransform::Place(const RectTransform* parent, const UiRect& rootRect) {
    const glm::vec3 ls = transform()->localScale();
    UiRect parentLocal = rootRect;
    glm::vec2 parentPivot(0.0f);  // a root's parent space is canvas space itself
    glm::vec2 parentScale(1.0f);
    if (parent) {
        parentLocal = parent->_localRect;
        parentPivot = parent->_canvasPivot;
        parentScale = parent->_canvasScale;
    }
    const glm::vec2 size = parentLocal.size() * (anchorMax - anchorMin) + sizeDelta;
    const glm::vec2 anchorRef = parentLocal.min() + parentLocal.size() * glm::mix(anchorMin, anchorMax, pivot);
    const glm::vec2 pivotLocal = anchorRef + anchoredPosition;
    _localRect = UiRect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    _canvasPivot = parentPivot + pivotLocal * parentScale;
    // A canvas root's own scale places the canvas in the world; inside the canvas it is 1.
    _canvasScale = parent ? parentScale * glm::vec2(ls.x, ls.y) : glm::vec2(1.0f);
    const glm::vec2 a = LocalToCanvas(_localRect.min());
    const glm::vec2 b = LocalToCanvas(_localRect.max());
    _canvasRect = UiRect::MinMax(glm::min(a, b), glm::max(a, b));
}

const RectTransform::Parts& RectTransform::parts() const {
    const auto& components = gameObject()->components();
    bool same = components.size() == _partsKey.size();
    for (std::size_t i = 0; same && i < components.size(); ++i) same = components[i]->GetInstanceID() == _partsKey[i];
    if (same) return _parts;
    // Instance ids, not addresses: a new component may reuse a destroyed one's memory.
    _partsKey.clear();
    _parts = Parts{};
    for (const auto& c : components) {
        _partsKey.push_back(c->GetInstanceID());
        Component* comp = c.get();
        if (auto* f = dynamic_cast<ContentSizeFitter*>(comp); f && !_parts.fitter) _parts.fitter = f;
        if (auto* g = dynamic_cast<LayoutGroup*>(comp); g && !_parts.group) _parts.group = g;
        if (auto* m = dynamic_cast<Mask*>(comp); m && !_parts.mask) _parts.mask = m;
        if (auto* m = dynamic_cast<RectMask2D*>(comp); m && !_parts.rectMask) _parts.rectMask = m;
        if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) _parts.canvasGroups.push_back(cg);
        if (auto* gr = dynamic_cast<Graphic*>(comp)) _parts.graphics.push_back(gr);
        if (auto* le = dynamic_cast<const ILayoutElement*>(comp)) _parts.layoutElements.emplace_back(comp, le);
    }
    return _parts;
}

}  // namespace engine
