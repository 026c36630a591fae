#pragma once
#include <functional>

#include "core/SettingsTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// One choice of the control-layout popup: a steering layout on one side of the screen. It shows
/// its highlight when chosen and tells its popup when clicked.
class ControlsConfigItem : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Reflect(engine::TypeBuilder<ControlsConfigItem>& type);

    eControls _controlType = eControls::SteeringWheel;
    eControlSide _side = eControlSide::Left;
    engine::Ref<engine::GameObject> _highlight;
    std::function<void(ControlsConfigItem&)> onPressed;

    /// Shows or hides the highlight.
    void SetHighlighted(bool on);
    bool Highlighted() const { return _highlighted; }
    /// What a click does (tests and scripts press through it).
    void Press() {
        if (onPressed) onPressed(*this);
    }
    void OnPointerClick(engine::PointerEventData&) override { Press(); }

private:
    bool _highlighted = false;
};
