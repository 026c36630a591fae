/*
 * Connects three lists of choices to the stored settings. Start binds each list with a handler for
 * a selection and a test that tells which item matches the current setting. Each handler first
 * deselects the other items of its list and then writes the choice to Configuration at once, so
 * there is no separate save step.
 */
#include "ui/GuiControlsConfigMenu.h"

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "ui/ConfigItemList.h"
#include "ui/ControlsConfigItem.h"
#include "ui/EnableConfigItem.h"

void GuiControlsConfigMenu::Reflect(engine::TypeBuilder<GuiControlsConfigMenu>& type) {
    type.Inherit<ConfigSubmenuBase>()
        .Field("_controlsOrderSelect", &GuiControlsConfigMenu::_controlsOrderSelect)
        .Field("_tractionSelect", &GuiControlsConfigMenu::_tractionSelect)
        .Field("_vibrationSelect", &GuiControlsConfigMenu::_vibrationSelect);
}

void GuiControlsConfigMenu::Start() {
    const Configuration& settings = Configuration::Instance();
    ConfigItemList::Bind(_controlsOrderSelect, [this](ControlsConfigItem& item) { OnControlsSelected(item); },
                         [&settings](const ControlsConfigItem& item) {
                             // Direction and orientation must both match: an item with the stored
                             // direction but the other side is not the current one.
                             return item._directionMode == settings.getControls() &&
                                    item._orientationMode == settings.getControlSide();
                         });
    ConfigItemList::Bind(_tractionSelect, [this](EnableConfigItem& item) { OnTractionSelected(item); },
                         [&settings](const EnableConfigItem& item) { return item._enable == settings.isAutomatic(); });
    ConfigItemList::Bind(_vibrationSelect, [this](EnableConfigItem& item) { OnVibrationSelected(item); },
                         [&settings](const EnableConfigItem& item) { return item._enable == settings.getVibrations(); });
}

void GuiControlsConfigMenu::OnControlsSelected(ControlsConfigItem& item) {
    ConfigItemList::DeselectOthers(_controlsOrderSelect, item);
    Configuration& settings = Configuration::Instance();
    settings.setControls(item._directionMode);
    // Both values are written before the broadcast, so a listener that reads the settings sees the
    // new pair and not a mix of old and new.
    settings.setControlSide(item._orientationMode);
    // A HUD behind (the pause screen's section) lays itself out again.
    GameMessenger::Broadcast(GameMessageType::ControlsLoaded);
}

void GuiControlsConfigMenu::OnTractionSelected(EnableConfigItem& item) {
    ConfigItemList::DeselectOthers(_tractionSelect, item);
    Configuration::Instance().setIsAutomatic(item._enable);
}

void GuiControlsConfigMenu::OnVibrationSelected(EnableConfigItem& item) {
    ConfigItemList::DeselectOthers(_vibrationSelect, item);
    Configuration& settings = Configuration::Instance();
    // changeVibrations takes no value, so it is called only if the choice differs from the
    // setting: with vibration on, choosing off calls it and choosing on again does nothing.
    if (item._enable != settings.getVibrations()) settings.changeVibrations();
}
