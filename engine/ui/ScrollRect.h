#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTypes.h"

namespace engine {

template <class T>
class TypeBuilder;

class RectTransform;

/// Scrolls its `content` inside the `viewport` by dragging and by the mouse wheel: the content
/// follows the finger, keeps moving after release with `inertia` (slowing by `decelerationRate` per
/// second), and past its ends is held back (Clamped) or stretches and springs back (Elastic, taking
/// about `elasticity` seconds). Runs on unscaled time so lists scroll with the game paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<ScrollRect>& type);
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// Null: this object's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    /// Heard with the normalized position whenever the content moves.
    UiEvent<glm::vec2> onValueChanged;

    /// Units per second of the content.
    glm::vec2 velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 v) { _velocity = v; }
    bool dragging() const { return _dragging; }
    /// 0 shows the left / bottom end of the content, 1 the right / top end.
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    void StopMovement() { _velocity = glm::vec2(0.0f); }

    /// Advances inertia and elasticity by `dt` seconds (LateUpdate calls it with unscaled time).
    void Step(float dt);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* View() const;
    /// Content and view bounds in the content's parent units, with the content at `position`.
    void Bounds(glm::vec2 position, UiRect& contentBounds, UiRect& viewBounds) const;
    glm::vec2 CalculateOffset(glm::vec2 position) const;
    void SetContentPosition(glm::vec2 position);
    bool LocalCursor(const PointerEventData& e, glm::vec2& out) const;

    glm::vec2 _velocity{0.0f};
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _prevPosition{0.0f};
    bool _dragging = false;
    bool _scrolling = false;
};

}  // namespace engine
