#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

enum class ButtonMissionState { Enabled = 0, Disabled = 1, Undefined = 2 };

/// A two-state button: shows `enable` or `disable`. A request for the state it is already in is
/// ignored; the first request after creation always applies.
class ButtonMissionHandler : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ButtonMissionHandler>& type);

    /// Shows `enable` and hides `disable` (nothing when already enabled or either is missing).
    void SetButtonEnable();
    /// The mirror of SetButtonEnable.
    void SetButtonDisable();
    bool GetEnabled() const { return state == ButtonMissionState::Enabled; }
    bool GetDisabled() const { return state == ButtonMissionState::Disabled; }

    engine::Ref<engine::GameObject> enable;
    engine::Ref<engine::GameObject> disable;
    ButtonMissionState state = ButtonMissionState::Undefined;

private:
    void Apply(ButtonMissionState to);
};
