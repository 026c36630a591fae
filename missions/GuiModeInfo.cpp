/*
 * Fills the level selector's mode popup and takes it away again. InitializeModeInfo writes one
 * record's picture and texts, then passes the mode to either the free-ride panel or the mission
 * panel, and Start shows the badge and any car offer the selector reports. The buttons hand their
 * work to GuiLevelSelector. ChangeMode and Close share _closing, so whichever comes first destroys
 * the popup, through GuiManager when there is one and through the engine otherwise.
 */
#include "missions/GuiModeInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFieldCodecs.h"
#include "engine/ui/UiImage.h"
#include "missions/GuiLevelSelector.h"
#include "missions/ModeInfoFreeRide.h"
#include "missions/ModeInfoProgress.h"
#include "ui/GuiManager.h"
#include "ui/LanguageText.h"
#include "vehicle/RecordCodec.h"

// An explicit specialization has to be declared before its first use, here the _listSprites field
// in Reflect.
template <>
struct engine::FieldCodec<GuiModeInfo::ModeData> : RecordCodec<GuiModeInfo::ModeData> {};

void GuiModeInfo::Reflect(engine::TypeBuilder<GuiModeInfo>& type) {
    type.Inherit<Gui>()
        .Field("_listSprites", &GuiModeInfo::_listSprites)
        .Field("_titleText", &GuiModeInfo::_titleText)
        .Field("_descriptionText", &GuiModeInfo::_descriptionText)
        .Field("_languageTitleText", &GuiModeInfo::_languageTitleText)
        .Field("_languageDescriptionText", &GuiModeInfo::_languageDescriptionText)
        .Field("_imageMode", &GuiModeInfo::_imageMode)
        .Field("_progressInfoFR", &GuiModeInfo::_progressInfoFR)
        .Field("_progressInfoMissions", &GuiModeInfo::_progressInfoMissions)
        .Field("_newLevelsLabel", &GuiModeInfo::_newLevelsLabel)
        .Field("_popUpSelectTruck", &GuiModeInfo::_popUpSelectTruck)
        .Field("_popUpSelectCar", &GuiModeInfo::_popUpSelectCar)
        .Method("ChangeMode", &GuiModeInfo::ChangeMode)
        .Method("SetTruck", &GuiModeInfo::SetTruck)
        .Method("SetCar", &GuiModeInfo::SetCar)
        .Method("Close", &GuiModeInfo::CloseByButton);
}
CITYDRIVE_REGISTER_COMPONENT(GuiModeInfo)

engine::UiEvent<>& GuiModeInfo::closePopup() {
    // One event serves every popup; it is made on the first call, so listeners outlive any single
    // popup.
    static engine::UiEvent<> event;
    return event;
}

void GuiModeInfo::InitializeModeInfo(eMission mode) {
    for (const ModeData& data : _listSprites) {
        // The first record of the mode wins. With no match the picture and texts stay as they
        // were, but the panels below are still set.
        if (data._mission != mode) continue;
        if (_imageMode) _imageMode->sprite = data._sprite;
        if (_titleText) _titleText->text = data.title;
        if (_descriptionText) _descriptionText->text = data.description;
        if (_languageTitleText) {
            // The id goes in before the refresh, so ChangeLanguage works with this mode's label.
            _languageTitleText->SetId(data.titleTranslationLabel);
            _languageTitleText->ChangeLanguage(true);
        }
        if (_languageDescriptionText) {
            _languageDescriptionText->SetId(data.descriptionTranslationLabel);
            _languageDescriptionText->ChangeLanguage(true);
        }
        break;
    }
    // Only the unwanted panel is switched off and none is switched on again, which relies on a
    // fresh popup for each mode.
    if (mode == eMission::Freeride) {
        if (_progressInfoMissions) _progressInfoMissions->gameObject()->SetActive(false);
        if (_progressInfoFR) _progressInfoFR->ISetModeInfo(mode);
    } else {
        if (_progressInfoFR) _progressInfoFR->gameObject()->SetActive(false);
        if (_progressInfoMissions) _progressInfoMissions->ISetModeInfo(mode);
    }
}

void GuiModeInfo::Start() {
    Gui::Start();
    // The popup is laid out over the selector and matches the screen as the selector does.
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = GuiLevelSelector::CanvasMatch();
    if (_newLevelsLabel)
        _newLevelsLabel->SetActive(_progressInfoMissions && _progressInfoMissions->NewMissions());
    if (GuiLevelSelector* selector = GuiLevelSelector::Instance()) {
        // TakeTruckSelected stands first in the condition, so it is called even when the popup
        // object is not set; the car line works the same way.
        if (selector->TakeTruckSelected() && _popUpSelectTruck) _popUpSelectTruck->SetActive(true);
        if (selector->TakeCarSelected() && _popUpSelectCar) _popUpSelectCar->SetActive(true);
    }
}

void GuiModeInfo::pressButton(engine::GameObject* button) {
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->Press();
}

void GuiModeInfo::ChangeMode() {
    if (_closing) return;
    if (GuiLevelSelector* selector = GuiLevelSelector::Instance()) selector->ChangeInfo();
    _closing = true;
    if (GuiManager* manager = GuiManager::Instance())
        manager->DestroyGui(gameObject());
    else
        engine::Object::Destroy(gameObject());
}

void GuiModeInfo::SetTruck() {
    if (GuiLevelSelector* selector = GuiLevelSelector::Instance()) selector->SetTruck();
}

void GuiModeInfo::SetCar() {
    if (GuiLevelSelector* selector = GuiLevelSelector::Instance()) selector->SetCar();
}

void GuiModeInfo::Close(bool clickFromButton) {
    if (_closing) return;
    _closing = true;
    if (GuiManager* manager = GuiManager::Instance())
        manager->DestroyGui(gameObject());
    else
        engine::Object::Destroy(gameObject());
    // Gives the selector its mode buttons back. ChangeMode leaves this out because the next mode's
    // popup takes this one's place.
    if (GuiLevelSelector* selector = GuiLevelSelector::Instance()) {
        selector->SetPlayButton(false);
        selector->SetModeButtonsInteractable(true);
    }
    if (clickFromButton) closePopup().Invoke();
}
