/*
 * Maps a pointer position along a track to a value and the value back to the anchors of the fill
 * and handle. Presses and drags go through UpdateDrag to the normalized value and end in Set, the
 * one place that limits, stores, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Also works with swapped bounds: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fits the stored value to the current bounds without telling listeners.
    Set(_value, false);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;  // a broken value never reaches a setting
    // Sorted because std::clamp needs its lower bound first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != _value;
    _value = v;
    // Redrawn even when the value is unchanged, since the bounds may have moved, and before
    // listeners run.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // At 0.25 a reversed fill spans 0.75 to 1, a normal one 0 to 0.25.
        if (reversed()) lo[a] = 1.0f - n;
        else hi[a] = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        lo[a] = hi[a] = reversed() ? 1.0f - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = handleRect ? handleRect->parentRect() : (fillRect ? fillRect->parentRect() : nullptr);
    if (!track) track = rectTransform();
    if (!track) return;
    const RectTransform* self = rectTransform();
    glm::vec2 local;
    if (!ScreenToLocal(e.position, local)) return;
    // From this element's own units to the track's.
    const glm::vec2 trackLocal = track->CanvasToLocal(self->LocalToCanvas(local));
    const UiRect r = track->rect();
    const int a = axis();
    if (r.size()[a] <= 0.0f) return;
    // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float n = std::clamp((trackLocal[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base goes first to handle selection and the pressed state; the value then jumps to the
    // pointer without waiting for a drag.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateDrag(e);
}

// A slider follows the finger from the first pixel.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateDrag(e);
}

}  // namespace engine
