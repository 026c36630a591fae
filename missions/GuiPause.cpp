/*
 * Runs a pause menu made of 3D buttons. Start slows time, silences the effects, remembers the
 * control settings and fills the menu; OnDestroy undoes the slowdown and the silence whichever way
 * the menu goes. In between, pressButton and the lever handling in Update write straight to
 * Configuration, and ShowSwitches redraws the toggles and glows from what is stored there, so the
 * menu keeps no copy of the switches. The ways out set _closing, after which further presses are
 * ignored.
 */
#include "missions/GuiPause.h"

#include <algorithm>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "missions/IMissionScreensGame.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "ui/CameraMenu.h"
#include "ui/GuiManager.h"
#include "ui/GuiSelectLanguague.h"
#include "ui/LanguageText.h"
#include "ui/SoundManager.h"

namespace {

// An unset reference is skipped, so the menu also works with a template that lacks some of its
// objects.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

// Called with true in Start and false in OnDestroy; the two calls have to stay paired.
void SetMenuBlocks(bool on) {
    if (auto* camera = engine::GameObject::FindObjectOfType<CameraMenu>()) camera->activeBlocks(on);
}

}  // namespace

void GuiPause::Reflect(engine::TypeBuilder<GuiPause>& type) {
    type.Inherit<Gui>()
        .Field("_btnMenu", &GuiPause::_btnMenu)
        .Field("_btnSkipTutorial", &GuiPause::_btnSkipTutorial)
        .Field("_btnRestart", &GuiPause::_btnRestart)
        .Field("_btnResume", &GuiPause::_btnResume)
        .Field("_btnLanguage", &GuiPause::_btnLanguage)
        .Field("_btnQuests", &GuiPause::_btnQuests)
        .Field("_btnSound", &GuiPause::_btnSound)
        .Field("_btnMusic", &GuiPause::_btnMusic)
        .Field("_btnVibration", &GuiPause::_btnVibration)
        .Field("_btnWheel", &GuiPause::_btnWheel)
        .Field("_btnArrows", &GuiPause::_btnArrows)
        .Field("_btnRight", &GuiPause::_btnRight)
        .Field("_btnLeft", &GuiPause::_btnLeft)
        .Field("_btnAutomatic", &GuiPause::_btnAutomatic)
        .Field("_btnManual", &GuiPause::_btnManual)
        .Field("_soundOn", &GuiPause::_soundOn)
        .Field("_musicOn", &GuiPause::_musicOn)
        .Field("_vibrationOn", &GuiPause::_vibrationOn)
        .Field("_glowWheel", &GuiPause::_glowWheel)
        .Field("_glowArrows", &GuiPause::_glowArrows)
        .Field("_glowRight", &GuiPause::_glowRight)
        .Field("_glowLeft", &GuiPause::_glowLeft)
        .Field("_glowAutomatic", &GuiPause::_glowAutomatic)
        .Field("_glowManual", &GuiPause::_glowManual)
        .Field("_gearLever", &GuiPause::_gearLever)
        .Field("_textMode", &GuiPause::_textMode)
        .Field("_textNumber", &GuiPause::_textNumber)
        .Field("_zones", &GuiPause::_zones);
}

// A mode without a case gets a null key and no number; FillTexts then leaves the mode text alone
// and hides the number.
GuiPause::ModeText GuiPause::TextFor(eMission mode) {
    switch (mode) {
        case eMission::Freeride: return {"lbl_type_freeride", false};
        case eMission::Park: return {"lbl_type_park", true};
        case eMission::Checkpoint: return {"lbl_type_checkpoints", true};
        case eMission::Arrive: return {"lbl_type_arrive", true};
        case eMission::Truck: return {"lbl_type_truck", true};
        case eMission::Drift: return {"lbl_type_drift", true};
        case eMission::Bills: return {"lbl_bills", true};
        case eMission::Velocity: return {"lbl_type_velocity", true};
        case eMission::Race: return {"btn_race", true};
        default: return {};
    }
}

void GuiPause::Start() {
    Gui::Start();
    SetMenuBlocks(true);
    // Paired with EnterGame in Resume. The menu and restart buttons leave without that call.
    if (KvAds* ads = KvAds::GetInstance()) ads->ExitGame();
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->SetPaused(true);
    // One unit in front of the interface camera (the template is drawn at that scale).
    GuiManager* screens = GuiManager::Instance();
    if (engine::Camera* camera = screens ? screens->GuiCamera() : nullptr) {
        const engine::Transform* eye = camera->transform();
        // The forward vector has length one, so an eye at (0, 2, 0) looking along +z puts the menu
        // at (0, 2, 1), turned as the camera is.
        transform()->SetPosition(eye->position() + eye->forward());
        transform()->SetRotation(eye->rotation());
    }
    // One real second now moves game time by 0.0001 s, so anything timed inside the menu has to
    // use real time. OnDestroy sets the scale back to 1.
    engine::Time::SetTimeScale(0.0001f);
    const Configuration& settings = Configuration::Instance();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->SetSounds(false, settings.getSound(), Configuration::Instance().getMusic());
    // Kept so that OnDestroy can tell whether the layout or the side differs from what the game
    // was paused with.
    _startControls = settings.getControls();
    _startSide = settings.getControlSide();
    if (const MissionScriptable* missions = MissionScreens::MissionManager()) {
        _mode = missions->MissionInfo.MissionType;
        _number = missions->MissionInfo.Number;
    }
    // The secret gifts' zones light up in free ride once the city holds live gifts; none yet.
    for (const auto& zone : _zones) Show(zone, false);
    ShowSwitches();
    SetLever(settings.isAutomatic());
    FillTexts();
}

void GuiPause::FillTexts() {
    const ModeText text = TextFor(_mode);
    // A null key must not reach GetLanguageValue, hence the test beside the pointer check.
    if (engine::TextMesh* mode = _textMode.Get(); mode && text.key)
        mode->SetText(Configuration::GetLanguageValue(text.key));
    if (engine::TextMesh* number = _textNumber.Get()) {
        number->gameObject()->SetActive(text.numbered);
        // Mission numbers are stored from zero and shown from one: _number 0 reads as 1. The text
        // is written even when the object is hidden.
        number->SetText(Configuration::GetLanguageValue("lbl_number") + " " + std::to_string(_number + 1));
    }
}

void GuiPause::RefreshTexts() {
    for (LanguageText* text : gameObject()->GetComponentsInChildren<LanguageText>(true)) text->ChangeLanguage(true);
    // Comes after the loop because the mode and number texts are put together in code and have to
    // be built again in the new language.
    FillTexts();
}

// Each pair lights exactly one glow, since the second is the negation of the first: any layout
// other than the wheel lights the arrows, any side other than right lights the left.
void GuiPause::ShowSwitches() {
    Configuration& settings = Configuration::Instance();
    Show(_soundOn, settings.getSound());
    Show(_musicOn, settings.getMusic());
    Show(_vibrationOn, settings.getVibrations());
    const bool wheel = settings.getControls() == eControls::SteeringWheel;
    Show(_glowWheel, wheel);
    Show(_glowArrows, !wheel);
    const bool right = settings.getControlSide() == eControlSide::Right;
    Show(_glowRight, right);
    Show(_glowLeft, !right);
    const bool automatic = settings.isAutomatic();
    Show(_glowAutomatic, automatic);
    Show(_glowManual, !automatic);
}

// Moves only the height; the lever's x and z stay as the template has them.
void GuiPause::SetLever(bool automatic) {
    if (engine::Transform* lever = _gearLever.Get()) {
        engine::Vector3 at = lever->localPosition();
        at.y = automatic ? kLeverAutomatic : kLeverManual;
        lever->SetLocalPosition(at);
    }
}

void GuiPause::pressButton(engine::GameObject* button) {
    // The null test is needed for more than safety of calls: a null button would compare equal to
    // the first button reference that is not set and run its branch.
    if (button == nullptr || _closing) return;
    Configuration& settings = Configuration::Instance();
    IMissionScreensGame* game = IMissionScreensGame::Instance();
    if (button == _btnMenu.Get()) {
        _closing = true;
        AnalyticsUtils::SendMissionLose();
        if (game) game->GoMenu();
    } else if (button == _btnSkipTutorial.Get()) {
        _closing = true;
        AnalyticsUtils::SendTutorialStepSkip();
        // Stored before GoMenu, so the menu that follows finds the tutorial already marked as
        // skipped.
        settings.SetTutorialSkiped(true);
        if (game) game->GoMenu();
    } else if (button == _btnRestart.Get()) {
        _closing = true;
        AnalyticsUtils::mission5 = "restart";
        AnalyticsUtils::SendMissionLose();
        // Restart does not go through Resume, so it has to announce the end of the pause itself,
        // before the game is told to start again.
        GameMessenger::Broadcast(GameMessageType::GameUnpaused);
        if (game) game->Restart();
    } else if (button == _btnResume.Get()) {
        // Resume sets _closing itself. Setting it here, as the branches above do, would make
        // Resume return at once and leave the menu open.
        Resume();
    } else if (button == _btnLanguage.Get()) {
        GuiManager* screens = GuiManager::Instance();
        engine::GameObject* picker = screens ? screens->AddGui("GuiSelectLanguague") : nullptr;
        // Hands this menu's object to the picker, which is opened through GuiManager; without a
        // manager the button has no effect.
        if (auto* languages = picker ? picker->GetComponent<GuiSelectLanguague>() : nullptr)
            languages->setPauseObject(gameObject());
    } else if (button == _btnSound.Get()) {
        settings.changeSound();
        // The effects stay silent while the menu is open; the switch applies when it closes.
        if (SoundManager* sounds = SoundManager::Instance()) sounds->SetSounds(false, settings.getSound(), settings.getMusic());
    } else if (button == _btnMusic.Get()) {
        settings.changeMusic();
        if (SoundManager* sounds = SoundManager::Instance()) sounds->SetSounds(false, settings.getSound(), settings.getMusic());
    } else if (button == _btnVibration.Get()) {
        settings.changeVibrations();
    } else if (button == _btnWheel.Get() || button == _btnArrows.Get()) {
        // The pair shares one branch, so a button that is not the wheel must be the arrows.
        // Pressing the item already chosen stores and reports it again.
        const bool wheel = button == _btnWheel.Get();
        settings.setControls(wheel ? eControls::SteeringWheel : eControls::Arrows);
        AnalyticsUtils::SendControlSelection(wheel ? "steering_wheel" : "buttons");
    } else if (button == _btnRight.Get() || button == _btnLeft.Get()) {
        const bool right = button == _btnRight.Get();
        settings.setControlSide(right ? eControlSide::Right : eControlSide::Left);
        AnalyticsUtils::SendControlPosition(right ? "speed_direction" : "direction_speed");
    } else if (button == _btnAutomatic.Get() || button == _btnManual.Get()) {
        const bool automatic = button == _btnAutomatic.Get();
        settings.setIsAutomatic(automatic);
        // A press on either button also moves the lever, so the lever and the glows agree however
        // the gearbox was chosen.
        SetLever(automatic);
    }
    // The quests button does nothing.
    ShowSwitches();
}

void GuiPause::ShowGuiQuestsCallback(bool show) {
    if (show)
        if (GuiManager* screens = GuiManager::Instance()) screens->AddGui("GuiQuests");
    gameObject()->SetActive(true);
}

void GuiPause::pressEscape() {
    GuiManager* screens = GuiManager::Instance();
    // With another screen in front the key is left to that screen. Without a manager there is no
    // order to ask about, so the menu resumes.
    if (screens == nullptr || screens->getIsFrontGui(gameObject())) Resume();
}

// Removes the menu before telling the game it is running again. The time scale and the effects are
// not touched here; OnDestroy brings them back.
void GuiPause::Resume() {
    if (_closing) return;
    _closing = true;
    if (KvAds* ads = KvAds::GetInstance()) ads->EnterGame();
    if (GuiManager* screens = GuiManager::Instance()) screens->DestroyGui(gameObject());
    else Destroy(gameObject());
    GameMessenger::Broadcast(GameMessageType::GameUnpaused);
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->SetPaused(false);
}

void GuiPause::Update() {
    Gui::Update();
    engine::Transform* lever = _gearLever.Get();
    if (lever == nullptr) return;
    const engine::Input& input = engine::InputModule::Active();
    if (PressedObject() == lever->gameObject() && input.TouchCount() > 0) {
        // The lever follows the finger (0.01 of a unit a pixel) between its two rests.
        _dragging = true;
        engine::Vector3 at = lever->localPosition();
        // The lower bound must come first for std::clamp, and manual is the lower rest. From
        // -0.57, a 50 pixel move up gives -0.07; 100 pixels would give 0.43 and stops at 0.34.
        at.y = std::clamp(at.y + input.GetTouch(0).deltaPosition.y * 0.01f, kLeverManual, kLeverAutomatic);
        lever->SetLocalPosition(at);
        return;
    }
    // The setting is written once, on release, and not while the finger moves. The rests meet at
    // -0.115: a lever let go at -0.07 becomes automatic, one at -0.2 manual, and SetLever then
    // snaps it to its rest.
    if (_dragging && input.TouchCount() == 0) {
        _dragging = false;
        const bool automatic = LeverAutomatic(lever->localPosition().y);
        Configuration::Instance().setIsAutomatic(automatic);
        SetLever(automatic);
        ShowSwitches();
    }
}

void GuiPause::OnDestroy() {
    SetMenuBlocks(false);
    const Configuration& settings = Configuration::Instance();
    // Compares with the values from Start, so a layout changed and then changed back does not
    // count as a change.
    if (settings.getControls() != _startControls || settings.getControlSide() != _startSide)
        Configuration::Instance().SetControlsChanged(2);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->SetSounds(settings.getSound(), Configuration::Instance().getMusic());
    engine::Time::SetTimeScale(1.0f);
}
