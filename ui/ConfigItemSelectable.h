#pragma once
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// A selectable entry of a settings list: tapped, it tells its list (which de-selects the other
/// entries), clicks, and selects itself: its background shows and, with `_textTint`, its label
/// takes the selected colour. The settings screen, the pause screen and the control-layout popup
/// build their lists from it and its kinds.
class ConfigItemSelectable : public engine::Component, public engine::IPointerClickHandler {
public:
    using PressedConfigButtonDelegate = std::function<void(ConfigItemSelectable&)>;

    static void Reflect(engine::TypeBuilder<ConfigItemSelectable>& type);

    /// The entry's label; the first canvas text below it when the template names none.
    engine::Ref<engine::Text> textSelection;
    engine::Ref<engine::GameObject> _selectedBg;
    engine::Color _enableColor = engine::Color::Black();
    engine::Color _disableColor = engine::Color::White();
    bool _textTint = false;
    /// The list's handler, set by the screen that owns the list.
    PressedConfigButtonDelegate OnPressButtonBase;

    /// What a tap does: the list's handler, the click, then the entry selects itself.
    virtual void OnButtonPressed();
    /// Shows or hides the selection (background and label colour).
    virtual void SetEnabled(bool enabled);
    bool Selected() const { return _selected; }

    void OnPointerClick(engine::PointerEventData&) override { OnButtonPressed(); }

protected:
    void Awake() override;

private:
    bool _selected = false;
};
