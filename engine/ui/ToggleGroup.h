#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class TypeBuilder;

class Toggle;

/// Keeps at most one of its toggles on (tabs, option lists); with `allowSwitchOff` off, the one
/// that is on cannot be switched off by clicking it.
class ToggleGroup : public Component {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<ToggleGroup>& type);
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// `toggle` came on: every other toggle of the group goes off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
