/*
 * Tracks the toggles that belong together and switches the others off when one comes on. Toggles
 * register themselves, then report through NotifyToggleOn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(toggle)) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return t.Get() == toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (const Ref<Toggle>& ref : _toggles) {
        Toggle* t = ref.Get();
        if (!t || t == toggle || !t->isOn()) continue;
        // Written directly instead of through Set, whose keep-one-on check could refuse the
        // change.
        t->_isOn = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : _toggles)
        if (Toggle* t = ref.Get(); t && t->isOn()) on.push_back(t);
    return on;
}

// Leaves the group with none on even when allowSwitchOff is false, since that rule is checked only
// in Toggle::Set.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (const Ref<Toggle>& ref : _toggles) {
        Toggle* t = ref.Get();
        if (!t || !t->isOn()) continue;
        t->_isOn = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

}  // namespace engine
