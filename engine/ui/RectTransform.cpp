/*
 * Turns anchors, pivot, offsets and size into rectangles in the element's own units and in canvas
 * units. The setters only change the inputs; the computed rectangles stay as they were until Place
 * runs again. Place reads the parent's computed values, so parents have to be placed before their
 * children. Hit tests use what Place stored, with a cheaper path for elements that are not turned.
 * The object's components are also sorted by role here and cached for the layout code.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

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

// Moves the lower-left corner and leaves the upper-right one where it is. With pivot 0.5, size 100
// and position 0, going from -50 to -30 makes the size 80 and the position 10, so offsetMax is
// still 50.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 delta = value - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += delta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 delta = value - offsetMax();
    sizeDelta += delta;
    // The pivot's share of the growth goes into the position, which keeps offsetMin unchanged.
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
    // Solves the size formula of Place for sizeDelta: in a parent 400 wide with anchors 0 and 1, a
    // size of 300 gives -100. The parent's size is the last one laid out.
    sizeDelta[a] = size - parentSize * (anchorMax[a] - anchorMin[a]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin[a] = anchor;
    anchorMax[a] = anchor;
    sizeDelta[a] = size;
    // Positions run up and to the right, so insets from the top or right count negative: inset 10,
    // size 40 and pivot 0.5 from the top give -30.
    anchoredPosition[a] = fromEnd ? -inset - size * (1.0f - pivot[a]) : inset + size * pivot[a];
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const {
    const glm::vec2 d = canvasPoint - _canvasPivot;
    if (!_rotated) {
        // The scale keeps its sign, so mirrored elements map correctly, but its magnitude never
        // drops below 1e-6; the tiny addend makes a scale of 0 count as positive instead of giving
        // a sign of 0.
        const glm::vec2 sc = glm::max(glm::abs(_canvasScale), glm::vec2(1e-6f)) * glm::sign(_canvasScale + glm::vec2(1e-12f));
        return d / sc;
    }
    const float det = glm::determinant(_canvasMatrix);
    // A rectangle squashed to a line has no inside: its points map far away.
    if (std::fabs(det) < 1e-12f) return glm::vec2(1e12f);
    return glm::inverse(_canvasMatrix) * d;
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 canvasPoint) const {
    if (!_rotated) return _canvasRect.Contains(canvasPoint);
    // For a turned element _canvasRect is only the box around it and would also accept points
    // outside its corners, so the point is taken back to own units.
    return _localRect.Contains(CanvasToLocal(canvasPoint));
}

// Looks at the direct parent only: a parent object without a RectTransform gives null even if one
// exists higher up.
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
    glm::mat2 parentMatrix(1.0f);
    bool parentRotated = false;
    if (parent) {
        parentLocal = parent->_localRect;
        parentPivot = parent->_canvasPivot;
        parentScale = parent->_canvasScale;
        parentMatrix = parent->_canvasMatrix;
        parentRotated = parent->_rotated;
    }
    const glm::vec2 size = parentLocal.size() * (anchorMax - anchorMin) + sizeDelta;
    // The reference point lies between the anchors at the pivot's fraction: anchors 0 and 1 with
    // pivot 0.5 give the parent's centre.
    const glm::vec2 anchorRef = parentLocal.min() + parentLocal.size() * glm::mix(anchorMin, anchorMax, pivot);
    const glm::vec2 pivotLocal = anchorRef + anchoredPosition;
    // The origin is the pivot, so a 100 by 40 element with pivot 0.5 gets the rectangle -50, -20,
    // 100, 40.
    _localRect = UiRect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    _canvasPivot = parentPivot + parentMatrix * pivotLocal;
    // A canvas root's own scale and rotation place the canvas in the world; inside the canvas they
    // are none.
    _canvasScale = parent ? parentScale * glm::vec2(ls.x, ls.y) : glm::vec2(1.0f);
    glm::mat2 own(1.0f);
    bool turned = false;
    if (parent) {
        // The turn about the screen's axis: where the element's x axis points after its rotation.
        const glm::vec3 x = transform()->localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        // Most elements are not turned: no arc tangent for them (it is 0 exactly then anyway).
        const float angle = x.y == 0.0f && x.x > 0.0f ? 0.0f : std::atan2(x.y, x.x);
        turned = std::fabs(angle) > 1e-6f;
        if (turned) {
            const float c = std::cos(angle), s = std::sin(angle);
            own = glm::mat2(c, s, -s, c);  // columns: the turned x and y axes
        }
    }
    _rotated = parentRotated || turned;
    // Read from the right: the element's own scale first, then its turn, then everything above it.
    _canvasMatrix = parentMatrix * own * glm::mat2(ls.x, 0.0f, 0.0f, ls.y);
    if (!parent) _canvasMatrix = glm::mat2(1.0f);
    const glm::vec2 corners[4] = {LocalToCanvas(_localRect.min()), LocalToCanvas(_localRect.max()),
                                  LocalToCanvas({_localRect.x, _localRect.y + _localRect.height}),
                                  LocalToCanvas({_localRect.x + _localRect.width, _localRect.y})};
    // Takes the extremes of all four corners, since a turn or a negative scale can make any of
    // them the lowest or highest.
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    _canvasRect = UiRect::MinMax(lo, hi);
}

const RectTransform::Parts& RectTransform::parts() const {
    const auto& components = gameObject()->components();
    bool same = components.size() == _partsKey.size();
    // Compares the ids in order, so swapping two components also rebuilds the cache. An unchanged
    // list means the stored pointers still refer to the same components.
    for (std::size_t i = 0; same && i < components.size(); ++i) same = components[i]->GetInstanceID() == _partsKey[i];
    if (same) return _parts;
    // Instance ids, not addresses: a new component may reuse a destroyed one's memory.
    _partsKey.clear();
    _parts = Parts{};
    for (const auto& c : components) {
        _partsKey.push_back(c->GetInstanceID());
        Component* comp = c.get();
        // Of fitters, groups and masks the first one counts, while the other roles collect every
        // match. Enabled state is not part of the key, so users of the lists check it themselves.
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
