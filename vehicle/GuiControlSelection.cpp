/*
 * Runs the popup that picks the steering layout, its side and the gearbox type. OnEnable records
 * the stored layout and side, hooks up the items and highlights the current choices. The press
 * handlers then write each choice to Configuration at once and broadcast ControlsLoaded. Closing
 * therefore stores only whether layout or side differ from the values at opening.
 */
#include "vehicle/GuiControlSelection.h"

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "platform/AnalyticsUtils.h"
#include "ui/ControlsConfigItem.h"
#include "ui/EnableConfigItem.h"
#include "ui/GuiManager.h"

void GuiControlSelection::Reflect(engine::TypeBuilder<GuiControlSelection>& type) {
    type.Field("_itemSelectableList", &GuiControlSelection::_itemSelectableList)
        .Field("_enableAutomatic", &GuiControlSelection::_enableAutomatic)
        .Field("_enableManual", &GuiControlSelection::_enableManual)
        .Method("Close", &GuiControlSelection::Close);
}

void GuiControlSelection::OnEnable() {
    // A second enable would replace the original values with ones already changed here, and Close
    // compares against them.
    if (_enabledOnce) return;
    _enabledOnce = true;
    const Configuration& settings = Configuration::Instance();
    _originalControlType = settings.getControls();
    _originalSide = settings.getControlSide();
    for (const auto& ref : _itemSelectableList) {
        ControlsConfigItem* item = ref.Get();
        if (item == nullptr) continue;
        // The handler captures this, so an item must not call it after this object is gone.
        item->SetValues([this](ConfigItemSelectable& pressed) { OnConfigButtonPressed(static_cast<ControlsConfigItem&>(pressed)); });
        // An item is marked only when both its layout and its side match the stored settings.
        item->SetEnabled(item->_directionMode == _originalControlType && item->_orientationMode == _originalSide);
    }
    const bool automatic = settings.isAutomatic();
    auto bind = [this](EnableConfigItem* item, bool value) {
        if (item == nullptr) return;
        item->SetValues(value, [this](ConfigItemSelectable& pressed) { OnChangeTransmision(static_cast<EnableConfigItem&>(pressed)); });
        item->SetEnabled(value);
    };
    bind(_enableAutomatic.Get(), automatic);
    bind(_enableManual.Get(), !automatic);
}

void GuiControlSelection::OnConfigButtonPressed(ControlsConfigItem& item) {
    Configuration& settings = Configuration::Instance();
    // Side and layout are both stored before the broadcast below, so receivers that read the
    // settings find the new choice.
    settings.setControlSide(item._orientationMode);
    settings.setControls(item._directionMode);
    // The list rule: the others are de-selected here, the pressed entry selects itself.
    for (const auto& ref : _itemSelectableList)
        if (ControlsConfigItem* other = ref.Get(); other && other != &item) other->SetEnabled(false);
    AnalyticsUtils::SendControlPosition(item._orientationMode == eControlSide::Right ? "speed_direction" : "direction_speed");
    AnalyticsUtils::SendControlSelection(item._directionMode == eControls::Arrows ? "buttons" : "steering_wheel");
    GameMessenger::Broadcast(GameMessageType::ControlsLoaded);
}

void GuiControlSelection::OnChangeTransmision(EnableConfigItem& item) {
    const bool automatic = item._enable;
    EnableConfigItem* other = automatic ? _enableManual.Get() : _enableAutomatic.Get();
    if (other != nullptr && other != &item) other->SetEnabled(false);
    Configuration::Instance().setIsAutomatic(automatic);
    GameMessenger::Broadcast(GameMessageType::ControlsLoaded);
}

void GuiControlSelection::Close() {
    // The back key and the confirm button may both ask in one frame; the answer is stored once.
    if (_closed) return;
    _closed = true;
    // Without a GUI manager the popup destroys its own object.
    if (GuiManager* screens = GuiManager::Instance()) screens->DestroyGui(gameObject());
    else Destroy(gameObject());
    const Configuration& settings = Configuration::Instance();
    // Only the end state counts: a layout switched and then switched back is unchanged, and the
    // gearbox choice plays no part.
    const bool changed = settings.getControls() != _originalControlType || settings.getControlSide() != _originalSide;
    Configuration::Instance().SetControlsChanged(changed ? 1 : 0);
}

void GuiControlSelection::Update() {
    // Closing waits for the release of the back key, not its press.
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) Close();
}
