#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine {

template <class T>
class TypeBuilder;

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class ILayoutElement;
class LayoutGroup;
class Mask;
class RectMask2D;

/// The rectangle of an interface element, placed relative to its parent's rectangle.
///
/// The anchors (`anchorMin`, `anchorMax`, fractions of the parent's rectangle) give a reference box;
/// the element's size is that box's size plus `sizeDelta`, and its `pivot` (a fraction of its own
/// rectangle) sits at the anchors' reference point plus `anchoredPosition`. Anchors together keep a
/// fixed size; anchors apart stretch with the parent. The GameObject's Transform supplies the
/// hierarchy, the x/y scale (for popping effects) and the rotation about the screen's axis (z, in
/// degrees, counter-clockwise), all about the pivot: a steering wheel or a needle turns in place,
/// its children with it, and hit tests follow the turned rectangle.
///
/// The computed rectangles are refreshed by the canvas layout pass (Canvas::Layout), so they read
/// what the last pass placed.
class RectTransform final : public Component {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<RectTransform>& type);
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    /// The RectTransform of `go`, added when it has none.
    static RectTransform* Of(GameObject* go);

    /// Lower-left corner relative to the anchor box's lower-left corner.
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void SetOffsetMin(glm::vec2 value);
    /// Upper-right corner relative to the anchor box's upper-right corner.
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void SetOffsetMax(glm::vec2 value);
    /// Stretches to the parent's full rectangle (anchors 0..1, no offsets).
    void Stretch();
    /// Sets the size on one axis, keeping anchors (and so the stretch part) as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge and places the element `inset` from it with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle in the element's own units, relative to its pivot (as last laid out).
    UiRect rect() const { return _localRect; }
    /// The rectangle in its canvas's units, scale applied; when turned, the box around the turned
    /// rectangle (as last laid out).
    UiRect canvasRect() const { return _canvasRect; }
    /// Where the pivot is in canvas units, and the scale from own units to canvas units.
    glm::vec2 canvasPivot() const { return _canvasPivot; }
    glm::vec2 canvasScale() const { return _canvasScale; }
    /// Own units to canvas units about the pivot: scale and rotation of this element and above.
    const glm::mat2& canvasMatrix() const { return _canvasMatrix; }
    /// True when this element or one above it is turned.
    bool rotated() const { return _rotated; }
    /// Canvas point to a point in own units relative to the pivot.
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
    glm::vec2 LocalToCanvas(glm::vec2 localPoint) const { return _canvasPivot + _canvasMatrix * localPoint; }
    /// True when `canvasPoint` lies in the (possibly turned) rectangle.
    bool ContainsCanvasPoint(glm::vec2 canvasPoint) const;
    /// The parent's RectTransform, or null at a canvas root.
    RectTransform* parentRect() const;
    /// The canvas this element is drawn by (the nearest Canvas upwards), or null.
    Canvas* canvas() const;

    /// Places this element inside `parent` (null: `rootRect` in canvas units at scale 1).
    /// Called by the canvas layout pass and by layout groups that need a child's rect at once.
    void Place(const RectTransform* parent, const UiRect& rootRect = {});

    /// The interface components of this object, sorted by role. Kept until the object's list of
    /// components changes, so layout passes do not search every component by type each time.
    struct Parts {
        ContentSizeFitter* fitter = nullptr;
        LayoutGroup* group = nullptr;
        Mask* mask = nullptr;
        RectMask2D* rectMask = nullptr;
        std::vector<CanvasGroup*> canvasGroups;
        std::vector<Graphic*> graphics;
        std::vector<std::pair<const Component*, const ILayoutElement*>> layoutElements;
    };
    const Parts& parts() const;

private:
    mutable Parts _parts;
    mutable std::vector<int> _partsKey;  // instance ids of the components the parts were sorted from

    UiRect _localRect{-50.0f, -50.0f, 100.0f, 100.0f};
    UiRect _canvasRect{-50.0f, -50.0f, 100.0f, 100.0f};
    glm::vec2 _canvasPivot{0.0f};
    glm::vec2 _canvasScale{1.0f};
    glm::mat2 _canvasMatrix{1.0f};
    bool _rotated = false;
};

}  // namespace engine
