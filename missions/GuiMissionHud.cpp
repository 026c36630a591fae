/*
 * Runs the end-of-mission panel: the offer to revive after an advert, then the won or lost result.
 * Start registers the panel for adverts, revive events and the car-loaded message, and Bind keeps
 * the mission once it and the car exist. An offer enters through OnCheckRevive, whose count-down
 * or button leads to ButtonRevive; the advert's answer arrives in onAdRewardInterstitialClosed,
 * which either unlocks ContinueButton or skips the revive. Results go through ShowMissionLost or
 * ShowMissionWin, which read the mode, the damage and the last race position kept by Update. The
 * flags _advertPending and _reviveGranted make each answer and each grant count once.
 */
#include "missions/GuiMissionHud.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <unicode/unistr.h>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "missions/IMissionGame.h"
#include "missions/IReviveProgress.h"
#include "missions/IngameRevive.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"
#include "platform/KvAds.h"
#include "ui/GuiManager.h"
#include "ui/LanguageText.h"

namespace {

// The panel's canvas stands this far in front of the interface camera.
constexpr float kPlaneDistance = 10.0f;

// Unset or expired references are passed over, so a template may leave out parts of the panel.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->text = std::move(text);
}

// A language text with its {0} filled. A translation with broken braces shows as it is rather than
// failing the screen.
template <class T> std::string Fill(const std::string& format, const T& value) {
    // The text is known only at run time, so fmt cannot check it while compiling and reports a bad
    // format by throwing.
    try {
        return fmt::format(fmt::runtime(format), value);
    } catch (const fmt::format_error&) {
        return format;
    }
}

// Goes through ICU because the text is UTF-8: a byte-wise conversion would miss accented letters,
// and the result can be longer than the input.
std::string Upper(const std::string& text) {
    std::string out;
    icu::UnicodeString::fromUTF8(text).toUpper().toUTF8String(out);
    return out;
}

// The two-character sequence backslash-n of the language files as a real line break.
std::string LineBreaks(std::string text) {
    // Searching resumes just past the inserted break: in a, backslash, n, b the pair is found at
    // 1, the text shrinks from four characters to three, and the next search starts at 2.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

MissionScriptable* Missions() {
    IMissionGame* game = IMissionGame::Instance();
    return game ? game->MissionManager() : nullptr;
}

// Without a mission manager the mode counts as Freeride, so no race branch is taken.
eMission Mode() {
    MissionScriptable* missions = Missions();
    return missions ? missions->MissionInfo.MissionType : eMission::Freeride;
}

int Number() {
    MissionScriptable* missions = Missions();
    return missions ? missions->MissionInfo.Number : 0;
}

// Empty both when there is no game and when the game has no damage value to give; callers must not
// read it as zero damage.
std::optional<float> Damage() {
    IMissionGame* game = IMissionGame::Instance();
    return game ? game->CarCollidedFactor() : std::nullopt;
}

// Only a factor of exactly 1.0 counts: 0.99 is not wrecked, and neither is a missing value.
bool Wrecked() {
    const std::optional<float> damage = Damage();
    return damage && *damage == 1.0f;
}

}  // namespace

// The strings are the registered names, separate from the C++ identifiers, so renaming a member
// here does not rename what is looked up by string.
void GuiMissionHud::Reflect(engine::TypeBuilder<GuiMissionHud>& type) {
    type.Field("_containerWin", &GuiMissionHud::_containerWin);
    type.Field("_timeisup", &GuiMissionHud::_timeisup);
    type.Field("_destroyed", &GuiMissionHud::_destroyed);
    type.Field("_carRaceLose", &GuiMissionHud::_carRaceLose);
    type.Field("_carRacePosition", &GuiMissionHud::_carRacePosition);
    type.Field("_containerPosLastRace", &GuiMissionHud::_containerPosLastRace);
    type.Field("_disableLastRace", &GuiMissionHud::_disableLastRace);
    type.Field("_continuePopup", &GuiMissionHud::_continuePopup);
    type.Field("_revivedPopUp", &GuiMissionHud::_revivedPopUp);
    type.Field("_wreckedImage", &GuiMissionHud::_wreckedImage);
    type.Field("_timeUpImage", &GuiMissionHud::_timeUpImage);
    type.Field("_textDistance", &GuiMissionHud::_textDistance);
    type.Field("_textPos", &GuiMissionHud::_textPos);
    type.Field("_sufixPos", &GuiMissionHud::_sufixPos);
    type.Field("_textPosLastRace", &GuiMissionHud::_textPosLastRace);
    type.Field("_textLastRaceSufix", &GuiMissionHud::_textLastRaceSufix);
    type.Field("_completedText", &GuiMissionHud::_completedText);
    type.Field("_reviveDescription", &GuiMissionHud::_reviveDescription);
    type.Field("_secondsLeft", &GuiMissionHud::_secondsLeft);
    type.Method("ContinueButton", &GuiMissionHud::ContinueButton);
    type.Method("GameOverButton", &GuiMissionHud::GameOverButton);
    type.Method("ButtonRevive", &GuiMissionHud::ButtonRevive);
}
CITYDRIVE_REGISTER_COMPONENT(GuiMissionHud)

void GuiMissionHud::Start() {
    // Registration waits for the start: the run controller's set-up has renewed the offer's listener
    // list by then, so this panel is not dropped from it.
    if (KvAds* ads = KvAds::GetInstance()) ads->AddListener(this);
    IngameRevive::AddReviveListener(this);
    if (engine::Canvas* canvas = GetComponentInChildren<engine::Canvas>(true)) {
        GuiManager* manager = GuiManager::Instance();
        if (engine::Camera* camera = manager ? manager->GuiCamera() : nullptr) {
            // The canvas is given a pointer to the camera's own view, not a copy, so it follows
            // that camera; the cast is needed because view() hands it out as const. With no
            // manager or camera the canvas keeps the settings it had.
            canvas->worldCamera = const_cast<engine::CameraView*>(&camera->view());
            canvas->planeDistance = kPlaneDistance;
        }
    }
    _subscribed = GameMessenger::AddListener(GameMessageType::CarLoaded, this, &GuiMissionHud::OnCarLoaded);
    // A restart opens the panel after the car exists: bind at once then.
    Bind();
}

// Undoes the registrations made in Start, since each list would otherwise still hold a pointer to
// a destroyed panel.
void GuiMissionHud::OnDestroy() {
    if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(this);
    IngameRevive::RemoveReviveListener(this);
    Unsubscribe();
}

// The flag makes a repeated call, or one before Start has subscribed, do nothing.
void GuiMissionHud::Unsubscribe() {
    if (_subscribed) GameMessenger::RemoveListener(GameMessageType::CarLoaded, this, &GuiMissionHud::OnCarLoaded);
    _subscribed = false;
}

void GuiMissionHud::OnCarLoaded() { Bind(); }

// May be called too early or more than once: until the game, the mission, the car and its damage
// value all exist it changes nothing, and a later call simply binds again.
void GuiMissionHud::Bind() {
    IMissionGame* game = IMissionGame::Instance();
    MissionScriptable* missions = Missions();
    Mission* mission = missions ? missions->MissionInstance() : nullptr;
    if (!game || !mission || !game->CarGameObject() || !game->CarCollidedFactor()) return;
    _mission = mission;
    _initialized = true;
}

void GuiMissionHud::Update() {
    Mission* mission = _mission.Get();
    // Stopping at Finished freezes _playerPosition, which ShowMissionWin reads afterwards.
    if (!_initialized || !mission || mission->Finished() || Mode() != eMission::Race) return;
    // Kept while the race runs, so the position shown at the end is the standing at the finish.
    if (const auto* race = dynamic_cast<const IRaceProgress*>(mission)) _playerPosition = race->getPlayerPosition();
}

void GuiMissionHud::OnCheckRevive(bool revive, float secondsToSkip, float secondsLeft) {
    if (!revive) return;  // the run controller opens the result
    IngameRevive::SendAnalyticsRevive(IngameRevive::AnalyticsRevive::OnShowed);
    // Must be set before SetValues, which puts it into the description; secondsToSkip is a
    // separate value and sets only the length of the count-down.
    _secondsRevive = secondsLeft;
    ClearPregameOver();
    Show(_continuePopup, true);
    SetValues();
    // A new offer replaces the old count-down; two running together would both write the label and
    // both end in ButtonRevive.
    StopAllRoutines();
    StartRoutine(SecondsLeftForRevive(secondsToSkip));
}

// Chooses the reason shown for the offer. A timer at or below zero wins over a wreck, so a car
// wrecked as time runs out gets the time text. If neither holds, the description is emptied and
// both images stay as they were.
void GuiMissionHud::SetValues() {
    const Mission* mission = _mission.Get();
    std::string description;
    if (mission && mission->Timer() <= 0.0f) {
        description = Fill(Configuration::GetLanguageValue("lbl_revive_add_time"), _secondsRevive);
        Show(_timeUpImage, true);
        Show(_wreckedImage, false);
    } else if (Wrecked()) {
        description = Configuration::GetLanguageValue("lbl_revive_fix");
        Show(_wreckedImage, true);
        Show(_timeUpImage, false);
    }
    Write(_reviveDescription, LineBreaks(std::move(description)));
}

// Counts down in unscaled time, so a paused or slowed game does not hold it. Rounding up keeps a
// started second visible: from 3.0, a frame of 0.5 leaves 2.5 and still shows 3. A length of zero
// or less goes straight to ButtonRevive.
engine::Routine GuiMissionHud::SecondsLeftForRevive(float secondsToSkip) {
    float remaining = secondsToSkip;
    std::string format = "{0}";
    if (engine::Text* label = _secondsLeft.Get())
        if (auto* key = label->GetComponent<LanguageText>()) format = Configuration::GetLanguageValue(key->Id());
    while (remaining > 0.0f) {
        remaining -= engine::Time::unscaledDeltaTime();
        Write(_secondsLeft, Fill(format, static_cast<int>(std::ceil(remaining))));
        co_await engine::NextFrame();
    }
    ButtonRevive();
}

void GuiMissionHud::ButtonRevive() {
    // Ends the count-down on a tap, so it does not run on behind the advert.
    StopAllRoutines();
    // One advert per offer: a second tap (or the count-down running out after a tap) asks nothing.
    if (_advertPending) return;
    KvAds* ads = KvAds::GetInstance();
    if (!ads) {
        // Nobody could ever answer: treat it as an advert not watched, so the run is not held up.
        onAdRewardInterstitialClosed(false);
        return;
    }
    // Set before the advert is requested, so that an answer arriving during the call itself is
    // already accepted.
    _advertPending = true;
    ads->ShowRewardInterstitial();
}

void GuiMissionHud::onAdRewardInterstitialClosed(bool completedVideo) {
    // Without KvAds the check lets the call through, because ButtonRevive then calls this directly
    // with nothing pending.
    if (!_advertPending && KvAds::GetInstance()) return;  // not the answer to this panel's request
    _advertPending = false;
    Show(_continuePopup, false);
    if (completedVideo) {
        IngameRevive::SendAnalyticsRevive(IngameRevive::AnalyticsRevive::OnWatchAdComplete);
        Show(_revivedPopUp, true);
        // Watching the advert only grants the revive; the run resumes when ContinueButton spends
        // the grant.
        _reviveGranted = true;
    } else {
        IngameRevive::SendAnalyticsRevive(IngameRevive::AnalyticsRevive::OnWatchAdIncomplete);
        IngameRevive::SkipRevive();
    }
}

void GuiMissionHud::ContinueButton() {
    if (!_reviveGranted) return;  // only once per watched advert
    _reviveGranted = false;
    ClearPregameOver();
    IngameRevive::Revive();
    Show(_revivedPopUp, false);
}

void GuiMissionHud::GameOverButton() {
    // Otherwise the count-down would reach zero after the refusal and ask for an advert.
    StopAllRoutines();
    _advertPending = false;  // an answer still on its way no longer concerns the declined offer
    IngameRevive::SkipRevive();
    ShowMissionLost();
}

void GuiMissionHud::OnSkipRevive() {
    Show(_continuePopup, false);
    ShowMissionLost();
}

// With no mission bound the result counts as won, since only a mission that reports itself lost
// leads to the other branch.
void GuiMissionHud::OnMissionFinished() {
    const Mission* mission = _mission.Get();
    if (mission && mission->Lost())
        ShowMissionLost();
    else
        ShowMissionWin();
}

void GuiMissionHud::ClearPregameOver() {
    Show(_destroyed, false);
    Show(_timeisup, false);
    Show(_carRaceLose, false);
    Show(_containerWin, false);
}

// Shows at most one reason for losing: a wreck comes first in every mode, then a lost race or drag
// race, and time running out for the rest. If the mission is not lost, all three are hidden and
// the win container appears instead.
void GuiMissionHud::ShowMissionLost() {
    const Mission* mission = _mission.Get();
    const bool lost = mission && mission->Lost();
    Show(_containerWin, !lost);
    const eMission mode = Mode();
    const bool wrecked = Wrecked();
    const bool race = !wrecked && (mode == eMission::Race || mode == eMission::DragRace);
    Show(_destroyed, wrecked && lost);
    Show(_carRaceLose, race && lost);
    Show(_timeisup, !wrecked && !race && lost);
    Write(_textDistance, "");
}

void GuiMissionHud::ShowMissionWin() {
    const Mission* mission = _mission.Get();
    const bool lost = mission && mission->Lost();
    Show(_containerWin, !lost);
    const eMission mode = Mode();
    const int number = Number();
    MissionScriptable* missions = Missions();
    const int count = missions ? missions->GetMaxMissionNumber(mode) : 0;
    const std::string suffix = Upper(Configuration::GetLanguageValue("lbl_pos_ord"));
    if (mode == eMission::Race) {
        const int position = _playerPosition;
        // Numbers count from zero here: with 10 races, number 8 gives 9 < 10 and is an ordinary
        // race, while number 9 gives 10 < 10 and is the last. The last race also lands here unless
        // it was finished first.
        if (number + 1 < count || position != 1) {
            Write(_textPos, std::to_string(position));
            Write(_sufixPos, suffix + std::to_string(position));
            // Overrides the container shown above, as an ordinary race result uses the position
            // panel alone.
            Show(_containerWin, false);
            Show(_carRacePosition, true);
        } else {
            // The mode's last race won in first place.
            Show(_containerWin, true);
            Show(_containerPosLastRace, true);
            Show(_carRacePosition, false);
            Write(_textPosLastRace, std::to_string(position));
            Write(_textLastRaceSufix, suffix + std::to_string(position));
            Write(_completedText, Configuration::GetLanguageValue("lbl_congratulations_complete_all_missions"));
            Show(_disableLastRace, false);
        }
    } else {
        // These modes get the plain completed text whatever their number; in the others, the last
        // number congratulates on finishing all missions.
        const bool freeRideEvent = mode == eMission::Drift || mode == eMission::Bills || mode == eMission::Velocity;
        Write(_completedText, Configuration::GetLanguageValue(freeRideEvent || number + 1 < count
                                                                  ? "lbl_mission_completed"
                                                                  : "lbl_congratulations_complete_all_missions"));
    }
    Write(_textDistance, "");
}
