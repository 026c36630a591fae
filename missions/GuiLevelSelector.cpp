/*
 * Lets the player pick a mission mode, checks it against the selected car and starts the run.
 * ShowInfo opens either a car popup or the information popup; SelectLevel writes the chosen
 * mission into the shared MissionInfo and lights the play button; goIngame then loads the game
 * scene. ChangeInfo walks through the modes from inside the information popup. While the tutorial
 * holds the screen, _tutorialOnly keeps the mode buttons, ShowInfo and the back key inactive until
 * TutorialSkipped clears it.
 */
#include "missions/GuiLevelSelector.h"

#include <utility>

#include <algorithm>
#include <iterator>

#include "core/CarTypes.h"
#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "missions/ButtonMissionType.h"
#include "missions/GuiModeInfo.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "missions/SelectedCarTraits.h"
#include "platform/AnalyticsUtils.h"
#include "platform/SocialPlatformHandler.h"
#include "ui/GuiManager.h"

namespace {

// Set by Awake and cleared by the same object's OnDestroy, so a destroyed duplicate cannot
// unregister the real selector.
engine::Ref<GuiLevelSelector> g_instance;

// Null means the mode has no analytics name; SelectLevel then keeps the previously recorded one.
const char* AnalyticsModeName(eMission mode) {
    switch (mode) {
        case eMission::Freeride: return "freeride";
        case eMission::Park: return "park";
        case eMission::Checkpoint: return "checkpoint";
        case eMission::Arrive: return "arrive";
        case eMission::Truck: return "truck";
        case eMission::Race: return "race";
        case eMission::DragRace: return "dragrace";
        default: return nullptr;
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

// The strings are the names under which fields and methods are bound, so a renamed member needs
// its old string kept or its users changed too. ClosePopUp is overloaded, and the cast picks the
// version without arguments.
void GuiLevelSelector::Reflect(engine::TypeBuilder<GuiLevelSelector>& type) {
    type.Inherit<Gui>()
        .Field("_levelButtons", &GuiLevelSelector::_levelButtons)
        .Field("_canvasScaler", &GuiLevelSelector::_canvasScaler)
        .Field("_driverName", &GuiLevelSelector::_driverName)
        .Field("_SelectTruckPopUp", &GuiLevelSelector::_SelectTruckPopUp)
        .Field("_SelectCarPopUp", &GuiLevelSelector::_SelectCarPopUp)
        .Field("_SelectNoElectricCar", &GuiLevelSelector::_SelectNoElectricCar)
        .Field("_btnPlayOn", &GuiLevelSelector::_btnPlayOn)
        .Field("_btnPlayOff", &GuiLevelSelector::_btnPlayOff)
        .Field("_selectModeContainer", &GuiLevelSelector::_selectModeContainer)
        .Field("_backgroundModeInfo", &GuiLevelSelector::_backgroundModeInfo)
        .Method("Play", &GuiLevelSelector::Play)
        .Method("goIngame", &GuiLevelSelector::goIngame)
        .Method("SetTruck", &GuiLevelSelector::SetTruck)
        .Method("SetCar", &GuiLevelSelector::SetCar)
        .Method("goBack", &GuiLevelSelector::goBack)
        .Method("TutorialSkipped", &GuiLevelSelector::TutorialSkipped)
        .Method("ChangeInfo", &GuiLevelSelector::ChangeInfo)
        .Method("ClosePopUp", static_cast<void (GuiLevelSelector::*)()>(&GuiLevelSelector::ClosePopUp))
        .Method("closeBackgroundModeInfo", &GuiLevelSelector::closeBackgroundModeInfo)
        .Method("CheckNewMissions", &GuiLevelSelector::CheckNewMissions);
}
CITYDRIVE_REGISTER_COMPONENT(GuiLevelSelector)

GuiLevelSelector* GuiLevelSelector::Instance() { return g_instance.Get(); }

void GuiLevelSelector::Awake() {
    // A second selector asks for its own destruction and leaves _registered false, which makes
    // Start and Update skip their work if they still run on it.
    if (g_instance && g_instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
    _registered = true;
    Show(_SelectTruckPopUp, false);
    _isTruckSelected = false;
}

void GuiLevelSelector::Start() {
    Gui::Start();
    if (!_registered) return;
    // The id is kept as an int so that -1 can mean "not subscribed", the state of a duplicate. The
    // listener holds a Ref instead of a bare this, so an event arriving after the selector is gone
    // does nothing.
    _closePopupSubscription = static_cast<int>(
        GuiModeInfo::closePopup().AddListener([self = engine::Ref<GuiLevelSelector>(this)] {
            if (self) self->closeBackgroundModeInfo();
        }));
    // Play starts off; the tutorial branch below may turn it on again through SelectLevel, so this
    // must come first.
    SetPlayButton(false);
    Show(_selectModeContainer, !Configuration::Instance().ShowSelectMode);
    CheckNewMissions();
    // A mode without missions yet is shown, marked as coming, and not offered.
    for (const auto& button : _levelButtons)
        if (const auto* type = button ? button->GetComponent<ButtonMissionType>() : nullptr)
            if (engine::GameObject* upcoming = type->LabelUpcoming()) upcoming->SetActive(!ModePlayable(type->missionType));
    SetModeButtonsInteractable(true);
    if (_canvasScaler) _canvasScaler->matchWidthOrHeight = CanvasMatch();

    if (Configuration::Instance().GetTutorialState() == eTutorialState::goselectmission) {
        // Set before SelectLevel, whose truck check reads _missionSelected and not its argument.
        // With the initial Freeride value a truck would pass that check.
        _missionSelected = eMission::Arrive;
        SelectLevel(static_cast<int>(eMission::Arrive), 0);
        if (MissionScreens::Services().showTutorial)
            MissionScreens::Services().showTutorial(static_cast<int>(eTutorialState::godrive), gameObject());
        else if (GuiManager* manager = GuiManager::Instance())
            manager->AddGui("GuiTutorial");
        // Only the tutorial's own button may respond now.
        _tutorialOnly = true;
        // TutorialSkipped puts the mask back to all bits. _tutorialOnly is already up here, so
        // later calls that ask for usable mode buttons still leave them off.
        _LayerMask = 0;
        SetModeButtonsInteractable(false);
    }
    if (_driverName)
        if (SocialPlatformHandler* social = SocialPlatformHandler::Instance())
            _driverName->text = SocialPlatformHandler::ShownUserName(social);
    Show(_backgroundModeInfo, false);
}

void GuiLevelSelector::OnDestroy() {
    // A duplicate never subscribed and still holds -1, which must not be cast to an unsigned id.
    if (_closePopupSubscription >= 0)
        GuiModeInfo::closePopup().RemoveListener(static_cast<std::size_t>(_closePopupSubscription));
    if (g_instance.Get() == this) g_instance.Reset();
}

void GuiLevelSelector::Update() {
    if (!_registered) return;
    // The base turns touches into presses; the back key is ours (it walks the popups first).
    Gui::Update();
}

void GuiLevelSelector::pressButton(engine::GameObject* button) {
    // Buttons of this screen are canvas buttons wired in the template; a ray-cast press of a 3D
    // button with a click handler goes the same way.
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->Press();
}

void GuiLevelSelector::pressEscape() {
    // Leaving during the tutorial would break its forced path to the drive, so the key is ignored.
    // Otherwise it closes the open popup first, and with none open it goes to the menu.
    if (_tutorialOnly) return;
    if (!_isPopUpOpen) {
        LoadScene(eScene::SceneMenu);
        return;
    }
    if (Shown(_SelectTruckPopUp) || Shown(_SelectCarPopUp) || Shown(_SelectNoElectricCar)) {
        ClosePopUp();
        return;
    }
    // The information popup is open.
    if (engine::GameObject* questRow = engine::GameObject::Find("GuiQuestItem")) engine::Object::Destroy(questRow);
    // Mirrors what opening the popup changed: the mode buttons answer again, and play stays off
    // until another mission is selected.
    SetPlayButton(false);
    SetModeButtonsInteractable(true);
    _isPopUpOpen = false;
    closeBackgroundModeInfo();
}

bool GuiLevelSelector::CheckTruckSelected() { return SelectedCarTraits::Selected().isTruck; }

bool GuiLevelSelector::CheckCarIsElectric() { return SelectedCarTraits::Selected().electric; }

// Differs in name from the static CheckTruckSelected by its first letter alone. With a non-truck
// car it is true for Park and false for Truck.
bool GuiLevelSelector::checkTruckSelected() const {
    return CheckTruckSelected() || _missionSelected != eMission::Truck;
}

float GuiLevelSelector::CanvasMatch() {
    const engine::Input& input = engine::InputModule::Active();
    // The height test avoids a division by zero before the screen size is known. A 1024x768 screen
    // gives 1.33 and counts as narrow; 1920x1080 gives 1.78 and does not.
    const bool narrow = input.ScreenHeight() > 0 &&
                        static_cast<float>(input.ScreenWidth()) / static_cast<float>(input.ScreenHeight()) < 1.7f;
    // The condition groups as (scale or narrow) ? 0 : 1. A 1920x1080 screen has scale 1.5 and is
    // not narrow, so it matches by height; a 2560x1440 screen has scale 2 and matches by width.
    return GetScale() > 1.599f || narrow ? 0.0f : 1.0f;
}

float GuiLevelSelector::GetScale() {
    return static_cast<float>(engine::InputModule::Active().ScreenHeight()) / 720.0f;
}

bool GuiLevelSelector::TakeTruckSelected() { return std::exchange(_isTruckSelected, false); }

bool GuiLevelSelector::TakeCarSelected() { return std::exchange(_isCarSelected, false); }

bool GuiLevelSelector::ModePlayable(eMission mode) {
    if (mode == eMission::Freeride) return true;
    const MissionScriptable* missions = MissionScreens::MissionManager();
    // Without a mission manager the catalogue cannot be asked, and the mode counts as playable so
    // that the buttons are not all locked.
    return missions == nullptr || missions->GetMaxMissionNumber(mode) > 0;
}

void GuiLevelSelector::SetModeButtonsInteractable(bool interactable) {
    for (const auto& button : _levelButtons) {
        if (!button) continue;
        auto* b = button->GetComponent<engine::Button>();
        if (!b) continue;
        const auto* type = button->GetComponent<ButtonMissionType>();
        // A button without a ButtonMissionType has no mode to test and is treated as playable.
        const bool playable = !type || ModePlayable(type->missionType);
        b->interactable = interactable && !_tutorialOnly && playable;
    }
}

void GuiLevelSelector::SetPlayButton(bool on) {
    Show(_btnPlayOn, on);
    Show(_btnPlayOff, !on);
}

void GuiLevelSelector::CheckNewMissions() {
    MissionScriptable* missions = MissionScreens::MissionManager();
    if (missions == nullptr) return;
    // Buttons and modes are paired by index, so _levelButtons must follow the order of
    // missionsNumber. The shorter list sets the limit, and missing buttons are skipped.
    for (std::size_t i = 0; i < missionsNumber.size() && i < _levelButtons.size(); ++i) {
        const eMission mode = missionsNumber[i];
        if (mode == eMission::Freeride || !_levelButtons[i]) continue;
        const NewMissionsMode* marks = missions->NewMissions(mode);
        if (marks == nullptr) continue;
        auto* button = _levelButtons[i]->GetComponent<ButtonMissionType>();
        if (button == nullptr || button->LabelNewLevels() == nullptr) continue;
        // One new mission is enough, so the search stops at the first. Labels are switched on here
        // but not off, so a label that is already showing stays.
        for (int n = 0, count = MissionsData::GetMissionsAmmount(mode); n < count; ++n) {
            if (marks->IsNew(n)) {
                button->LabelNewLevels()->SetActive(true);
                break;
            }
        }
    }
}

// Play goes off because the car on hand cannot run the chosen mode; the way on is to take another
// car or close the popup.
void GuiLevelSelector::OpenCarPopUp(engine::GameObject* popup) {
    if (popup) popup->SetActive(true);
    _isTruckSelected = true;
    SetPlayButton(false);
    _isPopUpOpen = true;
}

void GuiLevelSelector::OpenModeInfo(eMission mode) {
    GuiManager* manager = GuiManager::Instance();
    engine::GameObject* popup = manager ? manager->AddGui("GuiModeInfo") : nullptr;
    if (popup == nullptr) return;
    if (auto* info = popup->GetComponent<GuiModeInfo>()) info->InitializeModeInfo(mode);
}

void GuiLevelSelector::ShowInfo(int missionType) {
    if (_tutorialOnly) return;
    const auto mode = static_cast<eMission>(missionType);
    // Nothing has been changed yet at this point, so a refused mode keeps the earlier selection
    // and popup state.
    if (!ModePlayable(mode)) return;
    _isTruckSelected = false;
    _currentMission = _missionSelected = mode;
    _isPopUpOpen = true;
    const SelectedCarTraits car = SelectedCarTraits::Selected();
    // The branches exclude one another. With a truck selected, Park opens the car popup and Truck
    // opens the information; with an electric car, DragRace opens the no-electric popup.
    if (mode == eMission::Truck && !car.isTruck) {
        OpenCarPopUp(_SelectTruckPopUp.Get());
    } else if (mode != eMission::Freeride && mode != eMission::Truck && mode != eMission::DragRace && car.isTruck) {
        OpenCarPopUp(_SelectCarPopUp.Get());
    } else if (mode == eMission::DragRace && car.electric) {
        OpenCarPopUp(_SelectNoElectricCar.Get());
    } else {
        OpenModeInfo(mode);
        Show(_backgroundModeInfo, true);
    }
    // Applies whichever popup opened, so a second mode cannot be chosen behind it. ClosePopUp and
    // pressEscape turn the buttons on again.
    SetModeButtonsInteractable(false);
}

void GuiLevelSelector::SelectLevel(int pMission, int pNumber) {
    const auto mode = static_cast<eMission>(pMission);
    const SelectedCarTraits car = SelectedCarTraits::Selected();
    // These returns come before any write: a refused selection leaves MissionInfo, the analytics
    // name and the play button as they were.
    if (mode == eMission::DragRace && car.electric) return;
    if (mode == eMission::Truck && !car.isTruck) return;
    if (_missionSelected != eMission::Freeride && _missionSelected != eMission::Truck &&
        _missionSelected != eMission::DragRace && car.isTruck)
        return;
    if (const char* name = AnalyticsModeName(mode)) AnalyticsUtils::modeSelected = name;
    SetPlayButton(true);
    if (MissionScriptable* missions = MissionScreens::MissionManager()) missions->MissionInfo = {mode, pNumber};
}

void GuiLevelSelector::Play() {
    Configuration::Instance().ShowSelectMode = true;
    goIngame();
}

void GuiLevelSelector::goIngame() {
    // The flag stays up for the life of the selector, so a double press cannot load the scene or
    // send the analytics twice.
    if (_isGoInGameSelected) return;
    _isGoInGameSelected = true;
    Configuration& config = Configuration::Instance();
    if (config.GetTutorialState() == eTutorialState::tutorialFinished && engine::PlayerPrefs::GetInt("EventFirstMission", 0) == 0)
        engine::PlayerPrefs::SetInt("EventFirstMission", 1);
    LoadScene(eScene::SceneInGame);
    if (MissionScriptable* missions = MissionScreens::MissionManager()) {
        // Any other mode drops the mark of having been entered from free ride, while free ride
        // itself restarts its mission count at 0.
        if (missions->MissionInfo.MissionType != eMission::Freeride)
            missions->AccesFromFreeride = false;
        else
            config.MissionFreerideCount = 0;
    }
    AnalyticsUtils::CheckSendModeSelected();
    config.ShowSelectMode = true;
}

void GuiLevelSelector::TutorialSkipped() {
    // The exchange clears the lock before SetModeButtonsInteractable reads it; with the lock still
    // up the buttons would stay off. A call without the lock returns here.
    if (!std::exchange(_tutorialOnly, false)) return;
    _LayerMask = 0xFFFFFFFFu;
    SetModeButtonsInteractable(true);
    Show(_btnPlayOff, true);
    Show(_btnPlayOn, false);
}

void GuiLevelSelector::LoadScene(eScene scene) { MissionScreens::LoadScene(scene); }

void GuiLevelSelector::SetTruck() {
    Configuration::Instance().Car.setCar(eCar::carMercedesTruck);
    LoadScene(eScene::SceneMenu);
}

void GuiLevelSelector::SetCar() {
    Configuration::Instance().Car.setCar(eCar::carGolf);
    LoadScene(eScene::SceneMenu);
}

void GuiLevelSelector::goBack() { LoadScene(eScene::SceneMenu); }

void GuiLevelSelector::ChangeInfo() {
    const auto* at = std::find(missionsNumber.begin(), missionsNumber.end(), _currentMission);
    // A mode outside the list (a drag race shown from elsewhere) moves on to the first mode; modes
    // that cannot be played are stepped over (free ride always can, so the walk ends).
    const std::size_t size = missionsNumber.size();
    // A mode that is not found starts at the last index, so the first step wraps: with 6 modes, (5
    // + 1) % 6 = 0, which is Freeride. Race, the last entry, wraps the same way.
    std::size_t index = at == missionsNumber.end() ? size - 1 : static_cast<std::size_t>(at - missionsNumber.begin());
    do {
        index = (index + 1) % size;
    } while (!ModePlayable(missionsNumber[index]));
    const eMission next = missionsNumber[index];
    _currentMission = _missionSelected = next;
    const SelectedCarTraits car = SelectedCarTraits::Selected();
    // The requests are raised before OpenModeInfo, so a popup that takes them while being set up
    // finds them. Unlike ShowInfo, this keeps the information popup in use and does not open a car
    // popup of the selector.
    if (next == eMission::Truck && !car.isTruck) {
        _isTruckSelected = true;
        SetPlayButton(false);
    } else if (next != eMission::Freeride && !(next == eMission::Truck && car.isTruck)) {
        if (car.isTruck || (next == eMission::DragRace && car.electric)) {
            _isCarSelected = true;
            SetPlayButton(false);
        }
    }
    OpenModeInfo(next);
}

void GuiLevelSelector::ClosePopUp(engine::GameObject* popup) {
    SetModeButtonsInteractable(true);
    if (popup) popup->SetActive(false);
}

void GuiLevelSelector::ClosePopUp() {
    // Stops at the first popup shown. With none shown, _isPopUpOpen and the mode buttons stay as
    // they are.
    for (const auto* popup : {&_SelectTruckPopUp, &_SelectCarPopUp, &_SelectNoElectricCar}) {
        if (Shown(*popup)) {
            ClosePopUp(popup->Get());
            _isPopUpOpen = false;
            return;
        }
    }
}

void GuiLevelSelector::closeBackgroundModeInfo() {
    auto* info = engine::GameObject::FindObjectOfType<GuiModeInfo>();
    // Without an open information popup the background is left alone too, so this can be called at
    // any time, as Start's listener and pressEscape do.
    if (info == nullptr) return;
    Show(_backgroundModeInfo, false);
    info->Close(false);
}
