#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "ui/ConfigSubmenuBase.h"

class ControlsConfigItem;
class EnableConfigItem;

/// The controls submenu: the steering layout and side, the gearbox and the vibration, each stored
/// the moment it is chosen.
class GuiControlsConfigMenu : public ConfigSubmenuBase {
public:
    static void Reflect(engine::TypeBuilder<GuiControlsConfigMenu>& type);

    std::vector<engine::Ref<ControlsConfigItem>> _controlsOrderSelect;
    std::vector<engine::Ref<EnableConfigItem>> _tractionSelect, _vibrationSelect;

    void OnControlsSelected(ControlsConfigItem& item);
    void OnTractionSelected(EnableConfigItem& item);
    void OnVibrationSelected(EnableConfigItem& item);

protected:
    void Start() override;
};
