/*
 * Turns drags, wheel turns and leftover speed into a new anchored position for the content,
 * measured in the units of the content's parent. Pointer handlers move the content directly during
 * a drag and Step moves it between drags, both through SetContentPosition, which places it and
 * tells listeners. How far a position lies past the ends comes from CalculateOffset, which relies
 * on Bounds to try that position out. Step also samples the drag's speed, so the velocity it
 * leaves behind carries the content on after release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// How far content pulled past its end actually moves: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // Guards the division below. With a view of 200 units, a pull of 100 gives 1 - 1 / 1.275,
    // about 0.216, so the content moves about 43 units; however far the pull, the result stays
    // short of the view's size.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the spring-back of elastic scrolling).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is 0; the spring then arrives almost at once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // True when the step went past the target: stop exactly on it with no speed left, so the
    // content doesn't swing to the other side.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Needs a non-null content, which callers check first. The content is really moved to the trial
// position, measured and put back, so the method is const only on the surface; the second Place is
// what restores the rectangle, not just the field.
void ScrollRect::Bounds(glm::vec2 position, UiRect& contentBounds, UiRect& viewBounds) const {
    RectTransform* c = content.Get();
    const RectTransform* parent = c->parentRect();
    const RectTransform* view = View();
    // Work in the content parent's units: anchoredPosition lives there.
    const glm::vec2 saved = c->anchoredPosition;
    c->anchoredPosition = position;
    c->Place(parent);
    const UiRect cr = c->canvasRect();
    c->anchoredPosition = saved;
    c->Place(parent);
    auto toParent = [&](const UiRect& r) {
        if (!parent) return r;
        // Converting may flip an axis, so the corners are sorted again into a true minimum and
        // maximum.
        const glm::vec2 a = parent->CanvasToLocal(r.min()), b = parent->CanvasToLocal(r.max());
        return UiRect::MinMax(glm::min(a, b), glm::max(a, b));
    };
    contentBounds = toParent(cr);
    viewBounds = view ? toParent(view->canvasRect()) : contentBounds;
    // Content smaller than the view counts as the view's size, grown about its pivot, so a short
    // list rests at its top (pivot 1) instead of bouncing between the ends.
    for (int a = 0; a < 2; ++a) {
        // A 100-unit list in a 300-unit view has an excess of 200: with pivot 1 it all goes below
        // the list, with pivot 0.5 each side gets 100.
        const float excess = viewBounds.size()[a] - contentBounds.size()[a];
        if (excess <= 0.0f) continue;
        glm::vec2 lo = contentBounds.min(), hi = contentBounds.max();
        lo[a] -= excess * c->pivot[a];
        hi[a] += excess * (1.0f - c->pivot[a]);
        contentBounds = UiRect::MinMax(lo, hi);
    }
}

// The move that would bring the content back to cover the view, zero on an axis that is off or
// within its ends. Content whose minimum is at 20 against a view minimum of 0 gives -20.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 position) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    UiRect cb, vb;
    Bounds(position, cb, vb);
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        if (cb.min()[a] > vb.min()[a]) offset[a] = vb.min()[a] - cb.min()[a];
        else if (cb.max()[a] < vb.max()[a]) offset[a] = vb.max()[a] - cb.max()[a];
    }
    return offset;
}

// An axis that is switched off keeps its present coordinate whatever the caller asks. An unchanged
// position returns early, so listeners hear only real moves, and the content is placed before they
// are called.
void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    c->Place(c->parentRect());
    onValueChanged.Invoke(normalizedPosition());
}

glm::vec2 ScrollRect::normalizedPosition() {
    glm::vec2 n(0.0f);
    if (!content) return n;
    UiRect cb, vb;
    Bounds(content->anchoredPosition, cb, vb);
    for (int a = 0; a < 2; ++a) {
        const float range = cb.size()[a] - vb.size()[a];
        // With 600 units of content in a view of 200 the range is 400; content starting 100 below
        // the view's minimum gives 0.25. Without any range the answer is just one end or the
        // other.
        n[a] = range > 0.0f ? (vb.min()[a] - cb.min()[a]) / range : (vb.min()[a] > cb.min()[a] ? 1.0f : 0.0f);
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    if (!content) return;
    UiRect cb, vb;
    Bounds(content->anchoredPosition, cb, vb);
    glm::vec2 p = content->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
        const float range = cb.size()[a] - vb.size()[a];
        // The inverse of normalizedPosition: with a range of 400, 0.25 puts the content's minimum
        // 100 units before the view's. Shifting the anchored position by the difference works
        // because both are in the parent's units.
        const float wantedMin = vb.min()[a] - position[a] * range;
        p[a] += wantedMin - cb.min()[a];
    }
    SetContentPosition(p);
}

void ScrollRect::LateUpdate() { Step(Time::unscaledDeltaTime()); }

void ScrollRect::Step(float dt) {
    RectTransform* c = content.Get();
    // Also turns away a zero dt, which the drag speed below divides by.
    if (!c || !(dt > 0.0f)) return;
    const glm::vec2 offset = CalculateOffset(c->anchoredPosition);
    // While dragging, OnDrag owns the position, so spring and inertia wait for the release.
    if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = _velocity[a];
                // Content pushed past its end by the wheel returns three times slower than after a
                // drag.
                const float smoothTime = _scrolling ? elasticity * 3.0f : elasticity;
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, smoothTime, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                _velocity[a] = speed;
            } else if (inertia) {
                // The power of dt makes the slowing independent of frame rate: at 0.135, a speed
                // of 1000 is 135 after one second, in however many steps. Below 1 unit per second
                // it is cut to zero, as decay alone would hardly ever end.
                _velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[a]) < 1.0f) _velocity[a] = 0.0f;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position);
        SetContentPosition(position);
    }
    if (_dragging && inertia) {
        // Speed is measured from the position at the end of the previous step and blended in
        // gradually (a fifth at dt 0.02), so one jerky frame doesn't decide the throw.
        const glm::vec2 newVelocity = (c->anchoredPosition - _prevPosition) / dt;
        _velocity = glm::mix(_velocity, newVelocity, std::min(dt * 10.0f, 1.0f));
    }
    _prevPosition = c->anchoredPosition;
    _scrolling = false;
}

bool ScrollRect::LocalCursor(const PointerEventData& e, glm::vec2& out) const {
    const RectTransform* view = View();
    // The screen point is converted by the root canvas, so nested canvases are climbed first. The
    // result is in the content parent's units, ready to be added to anchoredPosition.
    const Canvas* canvas = view ? view->canvas() : nullptr;
    while (canvas && !canvas->isRootCanvas())
        canvas = canvas->transform()->parent()->gameObject()->GetComponentInParent<Canvas>(true);
    glm::vec2 p;
    if (!canvas || !canvas->ScreenToCanvas(e.position, p)) return false;
    const RectTransform* parent = content ? content->parentRect() : nullptr;
    out = parent ? parent->CanvasToLocal(p) : p;
    return true;
}

// Pressing on coasting content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    if (!LocalCursor(e, _pointerStart)) return;
    _contentStart = content->anchoredPosition;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !content) return;
    glm::vec2 cursor;
    if (!LocalCursor(e, cursor)) return;
    // Worked out from the start of the drag rather than added up per event, so the rubber
    // resistance isn't applied on top of itself.
    glm::vec2 position = _contentStart + (cursor - _pointerStart);
    const glm::vec2 offset = CalculateOffset(position);
    // Puts the content exactly on its end; the elastic branch then gives back a reduced part of
    // the overshoot. The offset points inwards, hence the subtraction.
    position += offset;
    if (movementType == MovementType::Elastic) {
        UiRect cb, vb;
        Bounds(position, cb, vb);
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], vb.size()[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    glm::vec2 delta = e.scrollDelta;
    // Wheel away from the player shows what is above: the content moves down.
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        // With one axis scrollable, the stronger wheel direction drives it, so a plain vertical
        // wheel also scrolls a horizontal list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    glm::vec2 position = content->anchoredPosition + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position);
    SetContentPosition(position);
    // Lasts until the end of the next Step, which picks the slower spring from it.
    _scrolling = true;
}

}  // namespace engine
