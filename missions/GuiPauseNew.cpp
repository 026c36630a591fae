/*
 * Runs the in-game pause menu: a city map with pointers, and settings sections that open over it.
 * Start slows the game, reads the mission's mode and number, then places the pointers, centres the
 * map on the car and makes room where no banner is shown. A press on an entry reaches
 * OnButtonPauseSelect, which invokes that entry's click event; sections and the map are swapped at
 * the midpoint of a fade that Update steps. Fade and checkpoint retry run on real time because
 * game time almost stands still. Resume, Home and Restart share _closing, so only the first takes
 * effect.
 */
#include "missions/GuiPauseNew.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <glm/gtc/quaternion.hpp>

#include "city/AICarScript.h"
#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "missions/IMissionGame.h"
#include "missions/IMissionScreensGame.h"
#include "missions/IngameHolderManager.h"
#include "missions/Mission.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"
#include "platform/SocialPlatformHandler.h"
#include "ui/ButtonClickEvent.h"
#include "ui/ConfigItemSelectable.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiLanguageConfigMenu.h"
#include "ui/GuiManager.h"
#include "ui/LanguageText.h"
#include "vehicle/HudText.h"

namespace {

/// A heading of `yaw` degrees about the world's up axis, as the map draws it: −yaw about the
/// screen's z axis.
engine::Quaternion MapHeading(float yaw) { return glm::angleAxis(glm::radians(-yaw), engine::Vector3(0.0f, 0.0f, 1.0f)); }

// Heading in degrees from the forward vector's ground part: facing +z gives 0, facing +x gives 90.
// MapHeading turns the 90 into -90 about the screen's z axis, which points an upright arrow to the
// right.
float Yaw(const engine::Transform& t) {
    const engine::Vector3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

void GuiPauseNew::Reflect(engine::TypeBuilder<GuiPauseNew>& type) {
    type.Field("_buttonEvents", &GuiPauseNew::_buttonEvents)
        .Field("_mode", &GuiPauseNew::_mode)
        .Field("_level", &GuiPauseNew::_level)
        .Field("_driverName", &GuiPauseNew::_driverName)
        .Field("_configHolder", &GuiPauseNew::_configHolder)
        .Field("_soundDisplaySection", &GuiPauseNew::_soundDisplaySection)
        .Field("_controlsSection", &GuiPauseNew::_controlsSection)
        .Field("_languageSection", &GuiPauseNew::_languageSection)
        .Field("_fadeImage", &GuiPauseNew::_fadeImage)
        .Field("_legend", &GuiPauseNew::_legend)
        .Field("_cityHolder", &GuiPauseNew::_cityHolder)
        .Field("_pointsHolder", &GuiPauseNew::_pointsHolder)
        .Field("_offsetPointsHolder", &GuiPauseNew::_offsetPointsHolder)
        .Field("_pointsPositionFactor", &GuiPauseNew::_pointsPositionFactor)
        .Field("_carPointer", &GuiPauseNew::_carPointer)
        .Field("_nextCheckPointer", &GuiPauseNew::_nextCheckPointer)
        .Field("_raceCheckPointer", &GuiPauseNew::_raceCheckPointer)
        .Field("_route", &GuiPauseNew::_route)
        .Field("despX", &GuiPauseNew::despX)
        .Field("despY", &GuiPauseNew::despY)
        .Field("escala", &GuiPauseNew::escala)
        .Field("_bannerBackground", &GuiPauseNew::_bannerBackground)
        .Field("_separatorTransform", &GuiPauseNew::_separatorTransform)
        .Field("_separatorHeight", &GuiPauseNew::_separatorHeight)
        .Field("_canvasScaler", &GuiPauseNew::_canvasScaler)
        .Method("OnButtonResume", &GuiPauseNew::OnButtonResume)
        .Method("OnButtonHome", &GuiPauseNew::OnButtonHome)
        .Method("OnButtonRestart", &GuiPauseNew::OnButtonRestart)
        .Method("OnButtonMap", &GuiPauseNew::OnButtonMap)
        .Method("OnButtonSoundDisplay", &GuiPauseNew::OnButtonSoundDisplayEntry)
        .Method("OnButtonControls", &GuiPauseNew::OnButtonControlsEntry)
        .Method("OnButtonLanguage", &GuiPauseNew::OnButtonLanguageEntry);
}

// A mode without a case returns a null key, on which FillLabels leaves the mode and level labels
// untouched. The flag decides whether the level label is shown.
GuiPauseNew::ModeLabel GuiPauseNew::LabelFor(eMission mode) {
    switch (mode) {
        case eMission::Freeride: return {"lbl_title_events", false};
        case eMission::Park: return {"lbl_parking_mode", true};
        case eMission::Checkpoint: return {"lbl_type_checkpoints", true};
        case eMission::Arrive: return {"lbl_arrive_mode", true};
        case eMission::Truck: return {"lbl_truck_mode", true};
        case eMission::Drift: return {"lbl_type_drift", false};
        case eMission::Bills: return {"lbl_type_bills", false};
        case eMission::Velocity: return {"lbl_type_velocity", false};
        case eMission::Race: return {"lbl_race_mode", true};
        case eMission::DragRace: return {"lbl_new_drag", true};
        default: return {};
    }
}

std::vector<glm::vec2> GuiPauseNew::RoutePoints(const std::vector<glm::vec3>& waypoints, float escala, float despX,
                                                float despY) {
    std::vector<glm::vec2> points;
    // Needed before the calls to front() below, which an empty vector does not allow.
    if (waypoints.empty()) return points;
    auto point = [&](const glm::vec3& p) { return glm::vec2(escala * (p.x + despX), escala * (p.z + despY)); };
    // A made-up reference 10 units away from the first waypoint, so that one passes the 5 unit
    // test and is kept.
    glm::vec3 reference = waypoints.front() + glm::vec3(0.0f, 0.0f, 10.0f);
    for (const glm::vec3& w : waypoints) {
        // Distance is measured from the last point kept, not from the previous waypoint, so close
        // ones cannot add up unnoticed. With waypoints at z 0, 3 and 6, the first is kept, 3 is
        // dropped, and 6 is kept because it lies 6 from the first.
        if (glm::distance(w, reference) <= 5.0f) continue;
        points.push_back(point(w));
        reference = w;
    }
    // Ends at the first waypoint again to close the loop; a single waypoint therefore gives two
    // equal points.
    points.push_back(point(waypoints.front()));
    return points;
}

// World x and z become map x and y; height is dropped. The result is relative to the points
// holder, whose own offset is added by its position.
glm::vec2 GuiPauseNew::MapPosition(const glm::vec3& world) const {
    return {world.x * _pointsPositionFactor, world.z * _pointsPositionFactor};
}

void GuiPauseNew::Start() {
    const engine::Input& input = engine::InputModule::Active();
    if (engine::CanvasScaler* scaler = _canvasScaler.Get(); scaler && input.ScreenHeight() > 0) {
        const float aspect = static_cast<float>(input.ScreenWidth()) / static_cast<float>(input.ScreenHeight());
        // The limit lies just above 4:3: 1024 by 768 gives 1.3333 and sets the match to 0, while
        // 1280 by 720 gives 1.78 and keeps the scaler's value.
        if (aspect <= 1.334f) scaler->matchWidthOrHeight = 0.0f;
    }
    GuiCanvasCamera::Give(*this);
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->SetPaused(true);
    engine::Time::SetTimeScale(kPausedTimeScale);
    // Read before the labels and pointers are made, since both depend on the mode.
    if (const MissionScriptable* missions = MissionScreens::MissionManager()) {
        _modeSelected = missions->MissionInfo.MissionType;
        _number = missions->MissionInfo.Number;
    }
    if (engine::GameObject* legend = _legend.Get()) legend->SetActive(_modeSelected == eMission::Freeride);
    FillLabels();
    // Presses of every entry are routed through this menu. The callbacks hold a plain this, so
    // they must not be called once the menu is gone.
    for (const auto& ref : _buttonEvents)
        if (ButtonClickEvent* entry = ref.Get(); entry && entry->_buttonSelectable)
            entry->_buttonSelectable->OnPressButtonBase = [this](ConfigItemSelectable& item) { OnButtonPauseSelect(item); };
    if (engine::RectTransform* points = _pointsHolder.Get()) points->anchoredPosition = _offsetPointsHolder;
    // The map's resting place has to be noted before CenterOnCar moves it, and the car pointer has
    // to be placed before that as well.
    if (engine::RectTransform* city = _cityHolder.Get()) _cityStart = city->anchoredPosition;
    PlacePointers();
    BuildRoute();
    CenterOnCar();
    SetupBanner();
    // Entry 0 stands for the map, which is what the menu opens on.
    SelectEntry(0);
}

void GuiPauseNew::FillLabels() {
    if (engine::Text* name = _driverName.Get())
        name->text = HudText::EscapeRichText(SocialPlatformHandler::ShownUserName(SocialPlatformHandler::Instance()));
    const ModeLabel label = LabelFor(_modeSelected);
    if (label.key == nullptr) return;
    if (engine::Text* mode = _mode.Get()) {
        // The language's font and size through the label's text component, then the mode's text in
        // upper case by the language's own rules (Turkish "i" becomes "İ").
        if (LanguageText* text = mode->GetComponent<LanguageText>()) {
            text->SetId(label.key);
            text->ChangeLanguage(true);
        }
        // Turkish is cased by its own rules, every other language by the English ones.
        const char* locale = Configuration::getLanguague() == eLanguage::Tr ? "tr" : "en";
        std::string upper;
        icu::UnicodeString::fromUTF8(Configuration::GetLanguageValue(label.key)).toUpper(icu::Locale(locale)).toUTF8String(upper);
        mode->text = upper;
    }
    if (engine::Text* level = _level.Get()) {
        level->gameObject()->SetActive(label.showsNumber);
        // The stored number counts from zero, so mission 0 is shown as 1.
        level->text = Configuration::GetLanguageValue("lbl_mission") + " " + std::to_string(_number + 1);
    }
}

// Clones a pointer under the points holder, where MapPosition's coordinates apply, and returns
// null when either is not set. With first the copy becomes the lowest sibling and is drawn beneath
// the others.
engine::RectTransform* GuiPauseNew::Copy(const engine::Ref<engine::RectTransform>& pointer, bool first) {
    engine::RectTransform* source = pointer.Get();
    engine::RectTransform* holder = _pointsHolder.Get();
    if (source == nullptr || holder == nullptr) return nullptr;
    engine::GameObject* copy = engine::Template::Clone(*source->gameObject(), holder->transform());
    copy->SetActive(true);
    if (first) copy->transform()->SetSiblingIndex(0);
    // Remembered so that ClearPointers can remove it; a copy left out of this list would stay on
    // the map after a refresh.
    _access.emplace_back(copy);
    return copy->GetComponent<engine::RectTransform>();
}

void GuiPauseNew::Place(engine::RectTransform& pointer, const engine::Transform& at, bool heading) const {
    pointer.anchoredPosition = MapPosition(at.position());
    if (heading) pointer.transform()->SetLocalRotation(MapHeading(Yaw(at)));
}

void GuiPauseNew::PlacePointers() {
    IMissionGame* game = IMissionGame::Instance();
    engine::GameObject* car = game != nullptr ? game->CarGameObject() : nullptr;
    if (engine::RectTransform* pointer = _carPointer.Get()) {
        // Without a car the pointer is hidden, and CenterOnCar then leaves the map where it is.
        pointer->gameObject()->SetActive(car != nullptr);
        if (car != nullptr) Place(*pointer, *car->transform(), true);
        // Drawn last, over every other pointer.
        pointer->transform()->SetAsLastSibling();
    }
    if (_modeSelected == eMission::Bills) {
        if (AICarScript* bills = engine::GameObject::FindObjectOfType<AICarScript>()) {
            // The other car borrows the player's pointer in green. Copy switches it on, so it
            // shows even if the player's own is hidden, and puts it at index 0, so the player's
            // pointer stays on top.
            if (engine::RectTransform* copy = Copy(_carPointer, true)) {
                Place(*copy, *bills->transform(), true);
                if (auto* image = copy->GetComponent<engine::UiImage>()) image->color = engine::Color::Green();
            }
        }
    }
    // Both are hidden first because setStartCheckpoint shows at most one of them, perhaps only
    // after some retries.
    if (engine::RectTransform* next = _nextCheckPointer.Get()) next->gameObject()->SetActive(false);
    if (engine::RectTransform* race = _raceCheckPointer.Get()) race->gameObject()->SetActive(false);
    if (_modeSelected != eMission::Freeride && _modeSelected != eMission::Drift && _modeSelected != eMission::Bills &&
        _modeSelected != eMission::Velocity)
        setStartCheckpoint();
}

// Shows the pointer to the mission's objective, or tries again later. A mission that is not yet
// initiated sets _retryAt and Update calls back here, as often as it takes; with no mission
// running nothing is scheduled.
void GuiPauseNew::setStartCheckpoint() {
    // A negative value means no retry is waiting. It is cleared first, so Update does not call
    // again unless this attempt sets a new time.
    _retryAt = -1.0f;
    Mission* mission = IngameHolderManager::RunMission();
    if (mission == nullptr) return;
    if (!mission->Initated()) {
        // Real time: under the pause time scale 0.1 s of game time would be 1000 s.
        _retryAt = engine::Time::realtimeSinceStartup() + 0.1f;
        return;
    }
    const engine::Vector3 target = mission->GetObjetivePosition();
    if (_modeSelected == eMission::Race) {
        if (engine::RectTransform* race = _raceCheckPointer.Get()) {
            race->gameObject()->SetActive(true);
            race->anchoredPosition = MapPosition(target);
            // Only the race pointer has a heading; if the mission gives no transform, it keeps the
            // rotation it had.
            if (const engine::Transform* t = mission->GetObjetiveTransform())
                race->transform()->SetLocalRotation(MapHeading(Yaw(*t)));
        }
    } else if (engine::RectTransform* next = _nextCheckPointer.Get()) {
        next->gameObject()->SetActive(true);
        next->anchoredPosition = MapPosition(target);
    }
}

void GuiPauseNew::ClearPointers() {
    // Only the clones are destroyed. The car and checkpoint pointers belong to the template and
    // are placed again by PlacePointers.
    for (const auto& ref : _access)
        if (engine::GameObject* copy = ref.Get()) Destroy(copy);
    _access.clear();
}

void GuiPauseNew::BuildRoute() {
    // The route is drawn only in a race; this game's races bring their waypoints with them.
    if (_route) _route->gameObject()->SetActive(false);
}

void GuiPauseNew::CenterOnCar() {
    engine::RectTransform* city = _cityHolder.Get();
    const engine::RectTransform* car = _carPointer.Get();
    if (city == nullptr || car == nullptr || !car->gameObject()->activeSelf()) return;
    // Shifts the map against the car's place. With a start of (0, 0), an offset of (5, 0) and the
    // car at (30, -20), the map goes to (-35, 20). Counting from _cityStart and not from the
    // current position keeps repeated calls from adding up.
    city->anchoredPosition = _cityStart - (car->anchoredPosition + _offsetPointsHolder);
}

void GuiPauseNew::SetupBanner() {
    KvAds* ads = KvAds::GetInstance();
    // All three must hold: the remote switch, an ads object and ads being enabled. The null test
    // precedes IsAdsEnabled and also covers the use of ads below.
    const bool banner = RemoteConfigManager::adsRemoteController().banner_enabled && ads != nullptr && ads->IsAdsEnabled();
    if (banner) {
        ads->ExitGame();
        return;
    }
    // No banner: the settings holder takes over the space, with only the y offsets changed, the
    // banner's background goes and the separator gets its full height.
    if (engine::RectTransform* holder = _configHolder.Get()) {
        holder->SetOffsetMax({holder->offsetMax().x, 1.0f});
        holder->SetOffsetMin({holder->offsetMin().x, 0.0f});
    }
    if (engine::RectTransform* background = _bannerBackground.Get()) background->gameObject()->SetActive(false);
    if (engine::RectTransform* separator = _separatorTransform.Get()) separator->sizeDelta.y = _separatorHeight;
}

// Enables the entry at index id and disables the rest; an id outside the list disables them all.
void GuiPauseNew::SelectEntry(int id) {
    for (std::size_t i = 0; i < _buttonEvents.size(); ++i)
        if (ButtonClickEvent* entry = _buttonEvents[i].Get(); entry && entry->_buttonSelectable)
            entry->_buttonSelectable->SetEnabled(static_cast<int>(i) == id);
}

// Works in two passes: the first disables the other entries and stores the pressed index, the
// second runs the click event. A handler therefore finds both already settled.
void GuiPauseNew::OnButtonPauseSelect(ConfigItemSelectable& item) {
    for (std::size_t i = 0; i < _buttonEvents.size(); ++i) {
        ButtonClickEvent* entry = _buttonEvents[i].Get();
        if (entry == nullptr || !entry->_buttonSelectable) continue;
        if (entry->_buttonSelectable.Get() != &item) {
            entry->_buttonSelectable->SetEnabled(false);
            continue;
        }
        _pressedEntry = static_cast<int>(i);
    }
    for (const auto& ref : _buttonEvents)
        if (ButtonClickEvent* entry = ref.Get(); entry && entry->_buttonSelectable.Get() == &item) entry->_clickEvent.Invoke();
}

void GuiPauseNew::OnButtonSoundDisplay(int id) { OpenSection(_soundDisplaySection, id, false); }
void GuiPauseNew::OnButtonControls(int id) { OpenSection(_controlsSection, id, false); }
void GuiPauseNew::OnButtonLanguage(int id) { OpenSection(_languageSection, id, true); }

void GuiPauseNew::OpenSection(const engine::TemplateRef& section, int id, bool language) {
    // A press during a fade is dropped, not queued, so the midpoint that is waiting cannot be
    // replaced.
    if (_fading) return;
    // The lambda runs frames later from StepFade, so section, id and language are captured by
    // value; references to the parameters would be dead by then.
    Fade([this, section, id, language] {
        engine::RectTransform* holder = _configHolder.Get();
        if (holder == nullptr) return;
        holder->gameObject()->SetActive(true);
        // The old section is read before _configSection is overwritten and destroyed once the new
        // one exists. On the first opening it is null.
        engine::GameObject* previous = _configSection.Get();
        engine::GameObject* made = engine::Template::Instantiate(section, holder->transform());
        _configSection = made;
        SelectEntry(id);
        if (previous != nullptr) Destroy(previous);
        // The language section reports a change back here, so the texts outside it follow at once.
        if (language && made != nullptr)
            if (auto* menu = made->GetComponent<GuiLanguageConfigMenu>()) menu->OnLanguageChange = [this] { OnLanguageChanged(); };
    });
}

void GuiPauseNew::OnButtonMap() {
    if (_fading) return;
    Fade([this] {
        if (engine::RectTransform* holder = _configHolder.Get()) holder->gameObject()->SetActive(false);
        if (engine::GameObject* section = _configSection.Get()) Destroy(section);
        // Update looks at this reference to choose what the back key does. Once it is null, the
        // next press resumes the game.
        _configSection = nullptr;
        SelectEntry(0);
    });
}

// Starts a fade out and in, with midpoint run between the halves. Callers test _fading first, as
// this resets a running fade. The image is optional; the clock drives the steps without it.
void GuiPauseNew::Fade(std::function<void()> midpoint) {
    _fading = true;
    _fadeClock = 0.0f;
    _midpointDone = false;
    _midpoint = std::move(midpoint);
    if (engine::UiImage* image = _fadeImage.Get()) {
        image->gameObject()->SetActive(true);
        image->color.a = 0.0f;
    }
}

void GuiPauseNew::StepFade() {
    // Unscaled time, since scaled time would stretch the fade along with the paused game.
    _fadeClock += engine::Time::unscaledDeltaTime();
    engine::UiImage* image = _fadeImage.Get();
    if (!_midpointDone) {
        if (image) image->color.a = std::clamp(_fadeClock / kFadeSeconds, 0.0f, 1.0f);
        if (_fadeClock < kFadeSeconds) return;
        // The state for the second half is set before the callback, and time beyond the first half
        // is dropped, so fading in starts from zero.
        _midpointDone = true;
        _fadeClock = 0.0f;
        // The callback is moved to a local first, so it stays alive while it runs even if it were
        // to fill _midpoint again.
        if (std::function<void()> midpoint = std::move(_midpoint)) midpoint();
        return;
    }
    // The second half mirrors the first: halfway through kFadeSeconds the alpha is 0.5, and at the
    // end it is 0. Only then is the image hidden and the next fade allowed.
    if (image) image->color.a = 1.0f - std::clamp(_fadeClock / kFadeSeconds, 0.0f, 1.0f);
    if (_fadeClock < kFadeSeconds) return;
    if (image) image->gameObject()->SetActive(false);
    _fading = false;
}

void GuiPauseNew::OnLanguageChanged() {
    for (LanguageText* text : gameObject()->GetComponentsInChildren<LanguageText>(true)) text->ChangeLanguage(true);
    // Runs after the loop, so the upper-case mode name and the numbered level label replace
    // whatever the loop put there.
    FillLabels();
}

void GuiPauseNew::OnButtonResume() {
    if (_closing) return;
    _closing = true;
    if (KvAds* ads = KvAds::GetInstance()) ads->EnterGame();
    if (GuiManager* screens = GuiManager::Instance()) screens->DestroyGui(gameObject());
    else Destroy(gameObject());
    // Set before the broadcast, so listeners of GameUnpaused already run at normal speed.
    engine::Time::SetTimeScale(1.0f);
    GameMessenger::Broadcast(GameMessageType::GameUnpaused);
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->SetPaused(false);
}

// Leaves for the menu without touching the time scale or sending GameUnpaused; OnDestroy restores
// the scale when this object goes.
void GuiPauseNew::OnButtonHome() {
    if (_closing) return;
    _closing = true;
    AnalyticsUtils::SendMissionLose();
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->GoMenu();
}

void GuiPauseNew::OnButtonRestart() {
    if (_closing) return;
    _closing = true;
    // Assigned before SendMissionLose is called, so the value is in place when the loss is
    // reported.
    AnalyticsUtils::mission5 = "restart";
    AnalyticsUtils::SendMissionLose();
    GameMessenger::Broadcast(GameMessageType::GameUnpaused);
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->Restart();
}

void GuiPauseNew::Update() {
    if (_fading) StepFade();
    // The sign test comes first: without it the idle value -1 would count as a time long past and
    // retry on each frame.
    if (_retryAt >= 0.0f && engine::Time::realtimeSinceStartup() >= _retryAt) setStartCheckpoint();
    const engine::Input& input = engine::InputModule::Active();
    // The back key goes one step at a time: from an open section to the map, from the map to the
    // game.
    if (input.GetKeyUp(engine::kBackKey)) {
        if (_configSection) OnButtonMap();
        else OnButtonResume();
        return;
    }
    if (input.GetKeyUp(engine::Key::Space)) {
        // Refresh the map: every copy goes, the pointers are placed anew.
        ClearPointers();
        // CenterOnCar is not part of the refresh, so the map stays where it is while the pointers
        // are renewed.
        if (engine::RectTransform* points = _pointsHolder.Get()) points->anchoredPosition = _offsetPointsHolder;
        PlacePointers();
        BuildRoute();
    }
}

// Covers the ways out that do not reset the scale themselves; after OnButtonResume it only repeats
// the same value.
void GuiPauseNew::OnDestroy() { engine::Time::SetTimeScale(1.0f); }
