/*
 * Turns the run's bus messages into HUD state: Awake subscribes the handlers, and a handler does
 * its own work, if it has any, and relays the event through ForEachComponent. OnGameInitialized
 * stores the mission that the pause and resume handlers act on later, so until it has run they
 * leave the mission alone. Start and resume both restart the veil's fade, whose progress lives in
 * _time and _fading.
 */
#include "missions/IngameHolderManager.h"

#include <algorithm>

#include "core/GameMessenger.h"
#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiImage.h"
#include "missions/IMissionGame.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"
#include "platform/KvAds.h"
#include "ui/GuiManager.h"
#include "vehicle/BaseIngameUIComponent.h"

void IngameHolderManager::Reflect(engine::TypeBuilder<IngameHolderManager>& type) {
    type.Field("_ingameHUD", &IngameHolderManager::_ingameHUD)
        .Field("_baseIngameUis", &IngameHolderManager::_baseIngameUis)
        .Field("_fadeImage", &IngameHolderManager::_fadeImage)
        .Field("_totalTimeFade", &IngameHolderManager::_totalTimeFade);
}

// Built on first use and shared by every holder, so a link set here stays in force until it is
// replaced.
IngameHolderManager::Links& IngameHolderManager::Services() {
    static Links links;
    return links;
}

// An installed link decides alone: even a null from it is final, and the catalogue is not asked.
Mission* IngameHolderManager::RunMission() {
    if (Services().runMission) return Services().runMission();
    IMissionGame* game = IMissionGame::Instance();
    MissionScriptable* missions = game != nullptr ? game->MissionManager() : nullptr;
    return missions != nullptr ? missions->MissionInstance() : nullptr;
}

void IngameHolderManager::Awake() {
    GameMessenger::AddListener(GameMessageType::GameInitialized, this, &IngameHolderManager::OnGameInitialized);
    GameMessenger::AddListener(GameMessageType::GamePaused, this, &IngameHolderManager::OnGamePaused);
    GameMessenger::AddListener(GameMessageType::GameUnpaused, this, &IngameHolderManager::OnGameUnpaused);
    GameMessenger::AddListener(GameMessageType::CarLoaded, this, &IngameHolderManager::OnCarLoaded);
    GameMessenger::AddListener(GameMessageType::ControlsLoaded, this, &IngameHolderManager::OnControlsLoaded);
    GameMessenger::AddListener(GameMessageType::GameFinished, this, &IngameHolderManager::OnGameFinished);
}

// Mirrors Awake pair by pair; a listener left behind would let the bus call into a destroyed
// holder.
void IngameHolderManager::OnDestroy() {
    GameMessenger::RemoveListener(GameMessageType::GameInitialized, this, &IngameHolderManager::OnGameInitialized);
    GameMessenger::RemoveListener(GameMessageType::GamePaused, this, &IngameHolderManager::OnGamePaused);
    GameMessenger::RemoveListener(GameMessageType::GameUnpaused, this, &IngameHolderManager::OnGameUnpaused);
    GameMessenger::RemoveListener(GameMessageType::CarLoaded, this, &IngameHolderManager::OnCarLoaded);
    GameMessenger::RemoveListener(GameMessageType::ControlsLoaded, this, &IngameHolderManager::OnControlsLoaded);
    GameMessenger::RemoveListener(GameMessageType::GameFinished, this, &IngameHolderManager::OnGameFinished);
}

template <class F> void IngameHolderManager::ForEachComponent(F call) {
    // A copy: a component may change the holder's list (or go) while it is told.
    const std::vector<engine::Ref<BaseIngameUIComponent>> components = _baseIngameUis;
    // Entries whose component is gone resolve to null and are passed over, so the list needs no
    // tidying first.
    for (const auto& ref : components)
        if (BaseIngameUIComponent* c = ref.Get()) call(*c);
}

void IngameHolderManager::ShowHud(bool show) {
    if (_ingameHUD) _ingameHUD->SetActive(show);
}

void IngameHolderManager::OnGameInitialized() {
    if (KvAds* ads = KvAds::GetInstance()) ads->EnterGame();
    _mission = RunMission();
    FadeIn();
    ForEachComponent([](BaseIngameUIComponent& c) { c.GameInitialized(); });
    ShowHud(true);
}

// Opens the screen before touching anything else, so a failed opening leaves mission, HUD and
// components as they were.
void IngameHolderManager::OnGamePaused() {
    if (_pause) return;  // the pause screen opened earlier is still up
    engine::GameObject* pause = nullptr;
    if (Services().openPauseScreen) pause = Services().openPauseScreen();
    else if (GuiManager* screens = GuiManager::Instance()) pause = screens->AddGui("GuiPauseNew");
    if (pause == nullptr) {
        // Without a pause screen nothing could ever resume the run: leave it driving.
        Logger::LogMessage("IngameHolderManager", "the pause screen \"GuiPauseNew\" could not be opened", logType::error);
        return;
    }
    if (Mission* mission = _mission.Get()) mission->SetPauseMission(true);
    ShowHud(false);
    // The reference reads null once the screen is destroyed, which is what lets the next pause
    // message past the check at the top.
    _pause = pause;
    ForEachComponent([](BaseIngameUIComponent& c) { c.ShowPause(); });
}

void IngameHolderManager::OnGameUnpaused() {
    ShowHud(true);
    FadeIn();
    if (Mission* mission = _mission.Get()) {
        mission->SetPauseMission(false);
        // Resuming before the count-down ran (paused at the briefing) starts it now.
        if (!mission->Initated()) GameMessenger::Broadcast(GameMessageType::CountDownBegins);
    }
    ForEachComponent([](BaseIngameUIComponent& c) { c.HidePause(); });
}

void IngameHolderManager::OnCarLoaded() {
    ForEachComponent([](BaseIngameUIComponent& c) { c.CarInitialized(); });
}

void IngameHolderManager::OnControlsLoaded() {
    ForEachComponent([](BaseIngameUIComponent& c) { c.ControlsInitialized(); });
}

// Leaves the HUD's visibility and the stored mission alone; only the ads facade and the components
// hear of the end.
void IngameHolderManager::OnGameFinished() {
    if (KvAds* ads = KvAds::GetInstance()) ads->ExitGame();
    ForEachComponent([](BaseIngameUIComponent& c) { c.GameFinished(); });
}

// Restarts the fade from a fully opaque veil. A fade still running is stopped first, otherwise two
// routines would advance the same _time and pull on the same alpha.
void IngameHolderManager::FadeIn() {
    if (_fading) StopRoutine(_fadeCorroutine);
    _fading = false;
    if (engine::UiImage* veil = _fadeImage.Get()) veil->color.a = 1.0f;
    _time = 0.0f;
    if (!isActiveAndEnabled()) return;
    // Set before the start, so that a routine which runs to its end inside StartRoutine can still
    // clear it.
    _fading = true;
    _fadeCorroutine = StartRoutine(Fade(false));
}

// Each frame moves the alpha by the share t of what is left, not along a straight line. With 0.5 s
// in total and frames of 0.1 s, t is 0.2 and then 0.4, so the alpha goes from 1 to 0.8 and then to
// 0.48. A total of zero or less skips the loop and lands on the target at once.
engine::Routine IngameHolderManager::Fade(bool toOpaque) {
    const float target = toOpaque ? 1.0f : 0.0f;
    while (_time < _totalTimeFade) {
        co_await engine::NextFrame();
        _time += engine::Time::deltaTime();
        const float t = _totalTimeFade > 0.0f ? std::clamp(_time / _totalTimeFade, 0.0f, 1.0f) : 1.0f;
        if (engine::UiImage* veil = _fadeImage.Get()) veil->color.a = veil->color.a + (target - veil->color.a) * t;
    }
    // Sets the exact end value, whatever the last step left over.
    if (engine::UiImage* veil = _fadeImage.Get()) veil->color.a = target;
    _fading = false;
}
