/*
 * Tracks a press on a HUD button and tells listeners when it begins and ends. A private copy of
 * the pressing finger's event lets other code read its position between callbacks. Release events
 * can come from a lift, a reset or disabling, so listeners must accept one without a matching
 * press.
 */
#include "vehicle/BaseButtonInputIngame.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

void BaseButtonInputIngame::Reflect(engine::TypeBuilder<BaseButtonInputIngame>& type) {
    type.Field("_onPressAction", &BaseButtonInputIngame::_onPressAction)
        .Field("_onDrag", &BaseButtonInputIngame::_onDrag)
        .Field("_onPressImage", &BaseButtonInputIngame::_onPressImage);
}

void BaseButtonInputIngame::OnEnable() {
    if (!_enabledOnce) {
        _enabledOnce = true;
        // A highlight without a picture would only ever hide nothing.
        if (!_onPressImage) _onPressAction = false;
    }
}

void BaseButtonInputIngame::OnDisable() { OnEndTouch.Invoke(); }

void BaseButtonInputIngame::ShowImage(bool show) {
    if (engine::UiImage* image = _onPressImage.Get()) image->gameObject()->SetActive(show);
}

void BaseButtonInputIngame::OnPointerDown(engine::PointerEventData& e) {
    _pressed = true;
    _data = e;
    // The copy outlives this call, so it does not hold on to the event's input pointer.
    _data->input = nullptr;
    // The state is stored first, so listeners can already read Pressed() and Data(). A second
    // finger pressing replaces the stored event of the first.
    OnBeginTouch.Invoke();
    if (_onPressAction) ShowImage(true);
}

void BaseButtonInputIngame::OnPointerUp(engine::PointerEventData& e) {
    _pressed = false;
    // Raised before the stored event is cleared, so listeners can still see where the finger was.
    OnEndTouch.Invoke();
    if (_data && _data->pointerId == e.pointerId) {
        _data.reset();
        if (_onPressAction) ShowImage(false);
    }
}

void BaseButtonInputIngame::OnDrag(engine::PointerEventData& e) {
    // The stored position follows the finger even when the button itself does not move.
    if (_data && _data->pointerId == e.pointerId) {
        _data->position = e.position;
        _data->delta = e.delta;
    }
    if (!_onDrag || !_pressed) return;
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
    glm::vec2 point{0.0f};
    if (canvas == nullptr || !canvas->ScreenToCanvas(e.position, point)) return;
    // Put the pivot under the finger; the parent's scale turns canvas units into its own, in which
    // the anchored position is measured.
    const engine::RectTransform* parent = rect->parentRect();
    const glm::vec2 scale = parent != nullptr ? parent->canvasScale() : glm::vec2(1.0f);
    // A parent scaled to zero would make the division below meaningless.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    // With the finger 30 canvas units right of the pivot and a parent scale of 2, the button moves
    // by 15.
    rect->anchoredPosition += (point - rect->canvasPivot()) / scale;
}

void BaseButtonInputIngame::ResetButton() {
    _pressed = false;
    // Since the stored event stays, the finger's later lift raises OnEndTouch once more.
    OnEndTouch.Invoke();
    if (_onPressImage) ShowImage(false);
}
