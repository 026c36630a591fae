#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTypes.h"

namespace engine {

template <class T>
class TypeBuilder;

class Canvas;
class RectTransform;

/// What a graphic needs to draw itself: its rectangle, the tint and alpha from above, the clip.
struct GraphicContext {
    UiDrawList* list = nullptr;
    /// Multiplies the graphic's colour: canvas-group alpha and the selectable's transition tint.
    Color tint = Color::White();
    bool clipped = false;
    UiRect clip;
    /// Canvas units to pixels, so text is rasterised at the size it shows.
    float scaleFactor = 1.0f;
};

/// The base of everything a canvas draws (images, texts, polylines). A graphic with `raycastTarget`
/// is what pointer events hit; the event goes to the first handler on its object or above.
class Graphic : public Component {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<Graphic>& type);
    Color color = Color::White();
    /// Pointer events hit this graphic (within its rectangle, masks and canvas groups permitting).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    /// Fades the transition tint to `target` over `duration` unscaled seconds (0: at once).
    void CrossFadeColor(const Color& target, float duration);
    /// The tint from button and toggle transitions (white when none).
    const Color& transitionTint() const { return _tint; }
    /// Advances a running cross-fade (the canvas calls it each layout pass).
    void AdvanceFade(float unscaledDelta);

    /// Appends this graphic's triangles.
    virtual void Populate(GraphicContext& ctx) const = 0;
    /// True when `canvasPoint` hits this graphic (its rectangle by default).
    virtual bool Raycast(glm::vec2 canvasPoint) const;
    /// Called by the layout pass after this graphic's rectangle is placed (texts re-shape here).
    virtual void OnRectPlaced() {}

protected:
    void Awake() override;
    /// Adds the quad of own-unit rectangle lo..hi of `rt` with texture coordinates uv0..uv1, turned
    /// with the element when it is rotated.
    static void AddRectQuad(UiDrawList& list, const RectTransform& rt, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0, glm::vec2 uv1,
                            const Color& color);

private:
    Color _tint = Color::White();
    Color _fadeFrom = Color::White();
    Color _fadeTo = Color::White();
    float _fadeDuration = 0.0f;
    float _fadeElapsed = 0.0f;
};

}  // namespace engine
