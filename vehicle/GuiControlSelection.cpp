#include "vehicle/GuiControlSelection.h"

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "platform/AnalyticsUtils.h"
#include "ui/GuiManager.h"
#include "vehicle/ControlsConfigItem.h"
#include "vehicle/EnableConfigItem.h"

void GuiControlSelection::Reflect(engine::TypeBuilder<GuiControlSelection>& type) {
    type.Field("_itemSelectableList", &GuiControlSelection::_itemSelectableList)
        .Field("_enableAutomatic", &GuiControlSelection::_enableAutomatic)
        .Field("_enableManual", &GuiControlSelection::_enableManual)
        .Method("Close", &GuiControlSelection::Close);
}

void GuiControlSelection::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    const Configuration& settings = Configuration::Instance();
    _originalControlType = settings.getControls();
    _originalSide = settings.getControlSide();
    for (const auto& ref : _itemSelectableList) {
        ControlsConfigItem* item = ref.Get();
        if (item == nullptr) continue;
        item->onPressed = [this](ControlsConfigItem& pressed) { OnConfigButtonPressed(pressed); };
        item->SetHighlighted(item->_controlType == _originalControlType && item->_side == _originalSide);
    }
    const bool automatic = settings.isAutomatic();
    auto bind = [this](EnableConfigItem* item, bool value) {
        if (item == nullptr) return;
        item->value = value;
        item->onPressed = [this](EnableConfigItem& pressed) { OnChangeTransmision(pressed); };
        item->SetHighlighted(value);
    };
    bind(_enableAutomatic.Get(), automatic);
    bind(_enableManual.Get(), !automatic);
}

void GuiControlSelection::OnConfigButtonPressed(ControlsConfigItem& item) {
    Configuration& settings = Configuration::Instance();
    settings.setControlSide(item._side);
    settings.setControls(item._controlType);
    for (const auto& ref : _itemSelectableList)
        if (ControlsConfigItem* other = ref.Get()) other->SetHighlighted(other == &item);
    AnalyticsUtils::SendControlPosition(item._side == eControlSide::Right ? "speed_direction" : "direction_speed");
    AnalyticsUtils::SendControlSelection(item._controlType == eControls::Arrows ? "buttons" : "steering_wheel");
    GameMessenger::Broadcast(GameMessageType::ControlsLoaded);
}

void GuiControlSelection::OnChangeTransmision(EnableConfigItem& item) {
    const bool automatic = &item == _enableAutomatic.Get();
    if (EnableConfigItem* a = _enableAutomatic.Get()) a->SetHighlighted(automatic);
    if (EnableConfigItem* m = _enableManual.Get()) m->SetHighlighted(!automatic);
    Configuration::Instance().setIsAutomatic(automatic);
    GameMessenger::Broadcast(GameMessageType::ControlsLoaded);
}

void GuiControlSelection::Close() {
    // The back key and the confirm button may both ask in one frame; the answer is stored once.
    if (_closed) return;
    _closed = true;
    if (GuiManager* screens = GuiManager::Instance()) screens->DestroyGui(gameObject());
    else Destroy(gameObject());
    const Configuration& settings = Configuration::Instance();
    const bool changed = settings.getControls() != _originalControlType || settings.getControlSide() != _originalSide;
    Configuration::Instance().SetControlsChanged(changed ? 1 : 0);
}

void GuiControlSelection::Update() {
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) Close();
}
