#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine

/// The pressable button every HUD control is made of (pedals, arrows, the wheel, the lever knob, the
/// unflip button). It keeps whether it is held and the event of the finger that pressed it, raises
/// `OnBeginTouch` and `OnEndTouch`, shows a highlight while held and, when asked, follows the finger.
class BaseButtonInputIngame : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IDragHandler {
public:
    static void Reflect(engine::TypeBuilder<BaseButtonInputIngame>& type);

    bool _onPressAction = false;
    bool _onDrag = false;
    engine::Ref<engine::UiImage> _onPressImage;

    /// Raised on every press and every release (whichever finger lifts).
    engine::UiEvent<> OnBeginTouch;
    engine::UiEvent<> OnEndTouch;

    bool Pressed() const { return _pressed; }
    void SetPressed(bool pressed) { _pressed = pressed; }
    /// The pressing finger's event as last seen (its position follows the drag); null when none.
    const engine::PointerEventData* Data() const { return _data ? &*_data : nullptr; }

    void OnPointerDown(engine::PointerEventData& e) override;
    /// Only the finger that pressed clears the stored event and the highlight; any finger releases.
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    /// Releases the button as a lift would (the stored event stays).
    void ResetButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowImage(bool show);
    bool _pressed = false;
    bool _enabledOnce = false;
    // A copy, not a pointer: the event system's record of a finger ends with the finger.
    std::optional<engine::PointerEventData> _data;
};
