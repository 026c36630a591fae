#pragma once
#include "core/SettingsTypes.h"
#include "ui/ConfigItemSelectable.h"

/// A control-layout entry: a steering layout on one side of the screen.
class ControlsConfigItem : public ConfigItemSelectable {
public:
    static void Reflect(engine::TypeBuilder<ControlsConfigItem>& type);

    eControls _directionMode = eControls::SteeringWheel;
    eControlSide _orientationMode = eControlSide::Left;

    eControls DirectionMode() const { return _directionMode; }
    eControlSide OrientationMode() const { return _orientationMode; }
    /// Gives the entry its list's handler.
    void SetValues(PressedConfigButtonDelegate action) { OnPressButtonBase = std::move(action); }
};
