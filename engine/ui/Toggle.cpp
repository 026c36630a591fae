/*
 * Keeps a switch's state, its check mark and its group in step. Clicks and both setters go through
 * Set, which ignores a repeat of the current state.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // A template names the group directly: join it now.
    if (ToggleGroup* g = _group.Get()) {
        g->RegisterToggle(this);
        // Joining here switches the other toggles off without calling their listeners.
        if (_isOn) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    _group = group;
    if (group) {
        group->RegisterToggle(this);
        // Unlike the join in OnEnable, this one does call the listeners of the toggles it switches
        // off.
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    ToggleGroup* g = _group.Get();
    // The last toggle on in a group that must keep one on stays on.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool anotherOn = false;
        for (Toggle* t : g->ActiveToggles()) anotherOn = anotherOn || t != this;
        if (!anotherOn) return;
    }
    _isOn = on;
    ShowGraphic();
    // The state is stored first, then the group switches the others off, so their listeners run
    // before this toggle's own.
    if (on && g) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace engine
