#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTypes.h"

namespace engine {

template <class T>
class TypeBuilder;

struct CameraView;
class Graphic;
class RectTransform;

/// The root of a tree of interface elements: lays them out, lists what they draw back to front, and
/// answers which graphic a screen point hits.
///
/// Screen-space overlay canvases cover the screen and draw after every 3D camera; screen-space camera
/// canvases cover the screen too but draw right after their camera (so later cameras draw over
/// them); world-space canvases are a rectangle in the 3D world, placed by the object's Transform,
/// one world unit per canvas unit before its scale. Among canvases of a kind, a higher
/// `sortingOrder` draws later and is hit first. A canvas nested in another is laid out and drawn as
/// part of its root canvas.
class Canvas : public Component {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<Canvas>& type);
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    /// One graphic in draw order, with what the branch above it says.
    struct Entry {
        Ref<Graphic> graphic;
        Color tint = Color::White();
        bool clipped = false;
        UiRect clip;
        bool blocksRaycasts = true;
        /// False for the graphic of a mask that hides it (it still takes pointer events).
        bool drawn = true;
    };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// The camera of a camera or world-space canvas (it must outlive the canvas); world-space canvases
    /// use it to turn screen points into rays. Null: the render system's main camera.
    CameraView* worldCamera = nullptr;
    /// Distance in front of the camera a camera canvas is drawn at (for depth against 3D drawn later).
    float planeDistance = 100.0f;

    /// Every enabled root canvas in draw order: world-space and camera canvases, then overlays, each
    /// kind by sorting order (stable for equal orders).
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    RectTransform* rectTransform() const;
    /// True when no canvas above contains this one.
    bool isRootCanvas() const;
    /// Pixels per canvas unit, from the CanvasScaler (1 without one), as of the last layout.
    float scaleFactor() const { return _scaleFactor; }

    /// Lays out the whole tree for a screen of `screenSize` pixels: scaler, anchors, content size
    /// fitters and layout groups, parents before children; lists the graphics in draw order.
    /// `unscaledDelta` advances colour transitions.
    void Layout(glm::vec2 screenSize, float unscaledDelta = 0.0f);
    /// The graphics of the last layout, back to front.
    const std::vector<Entry>& Graphics() const { return _entries; }

    /// Screen pixels (origin bottom left) to canvas units; false when the point misses the canvas
    /// plane (world-space canvases seen edge-on or from behind).
    bool ScreenToCanvas(glm::vec2 screenPoint, glm::vec2& canvasPoint) const;
    /// The graphics `screenPoint` hits, front first: raycast targets whose rectangles and masks contain
    /// it, under groups that block raycasts.
    void Raycast(glm::vec2 screenPoint, std::vector<Graphic*>& hits) const;
    /// Builds the draw list of the last layout.
    void BuildDrawList(UiDrawList& list, GlyphAtlas* atlas) const;
    /// Canvas units to world (world-space canvases: the object's transform).
    glm::mat4 CanvasToWorld() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BranchState {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool clipped = false;
        UiRect clip;
    };
    void Visit(RectTransform& rt, const RectTransform* parent, const UiRect& rootRect, BranchState state,
               float unscaledDelta);

    std::vector<Entry> _entries;
    float _scaleFactor = 1.0f;
    glm::vec2 _screenSize{0.0f};
};

}  // namespace engine
