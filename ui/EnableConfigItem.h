#pragma once
#include "ui/ConfigItemSelectable.h"

/// An on/off entry (sound, music, gearbox, vibration): the value it stands for.
class EnableConfigItem : public ConfigItemSelectable {
public:
    static void Reflect(engine::TypeBuilder<EnableConfigItem>& type);

    bool _enable = false;

    bool EnableAction() const { return _enable; }
    /// Gives the entry its value and its list's handler.
    void SetValues(bool enable, PressedConfigButtonDelegate action);
};
