#pragma once
#include <vector>

#include "core/SettingsTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine
class ControlsConfigItem;
class EnableConfigItem;

/// The control-layout popup "GuiControlSelection", shown before the player's first run: steering
/// layout and side, and the gearbox. Every choice is stored at once and announced with
/// `ControlsLoaded`, so the HUD behind re-lays itself while the popup is still open.
class GuiControlSelection : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GuiControlSelection>& type);

    std::vector<engine::Ref<ControlsConfigItem>> _itemSelectableList;
    engine::Ref<EnableConfigItem> _enableAutomatic, _enableManual;

    void OnConfigButtonPressed(ControlsConfigItem& item);
    void OnChangeTransmision(EnableConfigItem& item);
    /// Closes the popup and stores whether layout or side now differ from when it opened.
    void Close();

    eControls OriginalControlType() const { return _originalControlType; }
    eControlSide OriginalSide() const { return _originalSide; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    eControls _originalControlType = eControls::SteeringWheel;
    eControlSide _originalSide = eControlSide::Left;
    bool _enabledOnce = false;
    bool _closed = false;
};
