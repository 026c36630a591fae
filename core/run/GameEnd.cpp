// The end of a run: what a finished mission records, the revive offer, the end-of-run advert gate
// and the exits.
#include "core/run/Game.h"

#include <cmath>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "core/MissionsData.h"
#include "core/eScene.h"
#include "core/loading/GuiLoadingIngame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/MyStore.h"
#include "missions/IEventMissionScore.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"
#include "missions/LookCheckpoint.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"
#include "rewards/Scores.h"
#include "core/Common.h"
#include "ui/FadeScreen.h"
#include "ui/GuiManager.h"
#include "ui/SoundManager.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"
#include "vehicle/CarUpgrades.h"

namespace {

bool IsFreeRideFamily(eMission type) {
    return type == eMission::Freeride || type == eMission::Drift || type == eMission::Bills ||
           type == eMission::Velocity;
}

bool IsFreeRideEvent(eMission type) { return type == eMission::Drift || type == eMission::Bills || type == eMission::Velocity; }

void LogEvent(const char* name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent(name);
}

void ChangeMusic() {
    if (SoundManager* sound = SoundManager::Instance()) sound->changeMusic();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// End of a mission

void Game::setMissionFinished() {
    Mission* mission = RunningMission();
    if (!mission || !_missionManager) return;
    _ShowGameover = true;
    _finished = true;
    LookCheckpoint::hasEnd = true;  // the 3D guidance arrow stops with the run
    const eMission type = SelectedType();
    const int number = _missionManager->MissionInfo.Number;
    if (mission->Lost()) {
        if (!IsFreeRideFamily(type)) LogEvent("mission_lost");
        AnalyticsUtils::SendMissionLose();
    } else {
        if (!IsFreeRideFamily(type)) LogEvent("mission_completed");
        GameMessenger::Broadcast(GameMessageType::firstMission);
        const CarCollision* collision = GetCarCollision();
        if (collision && collision->CollidedFactor() == 0.0f) GameMessenger::Broadcast(GameMessageType::noDamageMission);
        SavePlayerData();
        _missionManager->MissionPlayerDataSaved = true;
        AnalyticsUtils::CheckAllMissionCompleted();
        AnalyticsUtils::SendMissionCompleted();
        if (MissionsData::GetMissionAvailable(type) == number + 1) AnalyticsUtils::SendNewMissionCompleted();
    }
    IngameRevive::MissionFInished();
}

void Game::SavePlayerData() {
    // A run saves and pays once, whatever path reaches here again before the next set-up (a
    // mission started from free ride while the scene reloads, say).
    if (_runSaved) return;
    _runSaved = true;
    Configuration& configuration = Configuration::Instance();
    configuration.InGameTime += std::trunc(_timePlay);
    // A won mission adds its drift in progress; free ride only what had already ended.
    PlayerStuntCar car = StuntCar();
    _scoring.CheckDrift(GetCarController() ? &car : nullptr, _finished, engine::Time::deltaTime());

    const eMission type = SelectedType();
    Mission* mission = RunningMission();
    if (IsFreeRideFamily(type)) {
        // The rate prompt's free-ride counter (RateManager) is not built yet; analytics hears it.
        AnalyticsUtils::SendFreeRideTimePlayed(_FreeridetimePlay);
    } else if (mission && _missionManager) {
        const int number = _missionManager->MissionInfo.Number;
        const float taken = mission->MaxTimer() - mission->Timer();
        const MissionState* stored = MissionsData::GetStateMission(type, number);
        const float best = stored ? stored->BestTime : 0.0f;
        if (best == 0.0f || best > taken)
            MissionsData::UpdateMission(type, number, stored ? stored->State : eMissionState::available,
                                        stored ? stored->Prize : ePrize::unranked, taken);
        _missionManager->UnblockNextMission();
    }

    const auto* event = dynamic_cast<const IEventMissionScore*>(mission);
    switch (type) {
        case eMission::Drift:
            Scores().reportScore(_scoring.getMissionDriftTotalScore());
            return;
        case eMission::Bills:
            Scores().reportScore(event ? event->ContBillsCollect() * Common::MissionBillsCoinsMultiplier : 0);
            return;
        case eMission::Velocity:
            Scores().reportScore(
                event ? StuntScoring::Points(std::trunc(event->TimeVelocityUp()) * Common::MissionVelocityTimeMultiplier) : 0);
            return;
        default:
            break;
    }
    const int total = getTotalScore();
    Scores().reportScore(total);
    float amount = static_cast<float>(total);
    if (configuration.GetTutorialState() == eTutorialState::goselectmission) {
        // The tutorial's first mission pays exactly the first speed upgrade of the car.
        const CarController* controller = GetCarController();
        const CarUpgrades* upgrades = controller ? controller->GetComponent<CarUpgrades>() : nullptr;
        const auto price = upgrades ? upgrades->getStorePrice(eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level1)
                                    : std::nullopt;
        if (price) amount = static_cast<float>(price->Price());
    }
    if (MyStore* store = MyStore::Instance())
        store->GiveCoins(amount, eCurrency::coin1);
    else
        engine::Log::Warning("Game: no coin store in the scene; the run's coins are not credited");
}

// ---------------------------------------------------------------------------------------------
// The end-of-mission wait and the revive offer

void Game::OnMissionFinished() {
    if (CarController* car = GetCarController()) car->setParked();
    StopIACarsMovement(true);
    engine::Time::SetTimeScale(0.5f);
    if (_showGameoverRoutine.IsRunning()) StopRoutine(_showGameoverRoutine);
    _showGameoverRoutine = StartRoutine(ShowGameover());
}

engine::Routine Game::ShowGameover() {
    _timeShowGameover = 0.0f;
    while (_timeShowGameover < 3.0f && _ShowGameover) {
        _timeShowGameover += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame();
    }
    // Three seconds of real time at whatever constant scale the end runs at.
    co_await engine::WaitForSeconds(3.0f * engine::Time::timeScale());
    _ingameRevive.ReviveByRewardedInterstitial();
}

void Game::OnCheckRevive(bool revive, float, float) {
    if (!revive)
        PopUpGameOver();
    else
        _isInRevive = true;
}

void Game::OnRevive() {
    _ShowGameover = false;
    if (Mission* mission = RunningMission()) mission->SetPauseMission(true);
    engine::Time::SetTimeScale(1.0f);
    // The wreck that ended the run costs no bonus; a time-out keeps the damage share.
    const std::optional<float> damage = CarCollidedFactor();
    if (damage && *damage == 1.0f) _scoring.SetCollidedFactor(0.0f);
    GameMessenger::Broadcast(GameMessageType::CountDownBegins);
}

void Game::OnSkipRevive() {
    _isInRevive = false;
    PopUpGameOver();
}

void Game::PopUpGameOver() {
    GuiManager* gui = GuiManager::Instance();
    if (gui) gui->DestroyGui("GuiMission");
    if (IsFreeRideEvent(SelectedType()))
        GameMessenger::Broadcast(GameMessageType::RewardEventFreeRide);
    else if (gui)
        gui->AddGui("GuiGameOver");
}

// ---------------------------------------------------------------------------------------------
// The end-of-run advert gate

void Game::RequestAdvert(PendingAdvert kind) {
    _pendingAdvert = kind;
    KvAds* ads = KvAds::GetInstance();
    if (!ads) {
        // Nobody can answer: go on as after an advert that was not shown.
        if (kind == PendingAdvert::Lose)
            onAdLoseClosed(false);
        else
            onAdWinClosed(false);
        return;
    }
    _advertWatchdog = StartRoutine(AdvertWatchdog(kind));
    if (kind == PendingAdvert::Lose)
        ads->OnLose();
    else
        ads->OnWin();
}

engine::Routine Game::AdvertWatchdog(PendingAdvert kind) {
    // A platform layer that never answers (or an answer lost on the way) must not leave the player
    // stopped for ever: after this long in real time the run goes on as if no advert was shown.
    co_await engine::WaitForSecondsRealtime(kAdvertAnswerTimeout);
    if (_pendingAdvert != kind) co_return;
    _advertWatchdog = {};  // this routine ends here; nothing is to stop it
    engine::Log::Warning("Game: the end-of-run advert never answered; going on without it");
    if (kind == PendingAdvert::Lose)
        onAdLoseClosed(false);
    else
        onAdWinClosed(false);
}

bool Game::TakePendingAdvert(std::initializer_list<PendingAdvert> kinds) {
    for (PendingAdvert kind : kinds) {
        if (_pendingAdvert != kind) continue;
        _pendingAdvert = PendingAdvert::None;
        if (_advertWatchdog.IsRunning()) StopRoutine(_advertWatchdog);
        return true;
    }
    return false;
}

void Game::GameEndKVAds(std::function<void()> action) {
    // One exit at a time: a second choice while an advert is on its way is ignored.
    if (_pendingAdvert != PendingAdvert::None) return;
    engine::Time::SetTimeScale(0.0f);
    _gameEndCallback = std::move(action);
    _scoring.SetDoubleCoinsMultiplier(0);
    MissionScriptable* missions = _missionManager;
    if (!missions) return RequestAdvert(PendingAdvert::Win);
    if (_tutorialMission) return GameEndCallback(std::exchange(_gameEndCallback, {}));
    if (missions->MissionInfo.MissionType != eMission::Freeride) {
        const Mission* mission = RunningMission();
        const bool won = _finished && !(mission && mission->Lost());
        return RequestAdvert(won ? PendingAdvert::Win : PendingAdvert::Lose);
    }
    if (Configuration::Instance().IsFallInWater) return GameEndCallback(std::exchange(_gameEndCallback, {}));
    RequestAdvert(PendingAdvert::Lose);
}

void Game::onAdWinClosed(bool showedInterstitial) {
    const bool startMission = _pendingAdvert == PendingAdvert::StartMission;
    if (!TakePendingAdvert({PendingAdvert::Win, PendingAdvert::StartMission})) return;  // not ours
    if (showedInterstitial) LogEvent("ad_interstitial_ingame");
    if (startMission)
        StartNewMission();
    else
        GameEndCallback(std::exchange(_gameEndCallback, {}));
}

void Game::onAdLoseClosed(bool showedInterstitial) {
    if (!TakePendingAdvert({PendingAdvert::Lose})) return;  // not ours
    if (showedInterstitial) LogEvent("ad_interstitial_ingame");
    GameEndCallback(std::exchange(_gameEndCallback, {}));
}

void Game::GameEndCallback(std::function<void()> action) {
    GameMessenger::Broadcast(GameMessageType::GameFinished);
    engine::Time::SetTimeScale(0.0f);
    _isInRevive = false;
    _scoring.SetDoubleCoinsMultiplier(0);
    const CarController* car = GetCarController();
    const CarCollision* collision = GetCarCollision();
    if (car && car->IsTruck() && collision && collision->IaCarsCollided() >= 20)
        GameMessenger::Broadcast(GameMessageType::crashIACars20);
    MissionScriptable* missions = _missionManager;
    if ((missions && missions->MissionInfo.MissionType != eMission::Freeride) ||
        (missions && missions->MissionPlayerDataSaved)) {
        // A won mission was saved when it finished; a lost one saves nothing.
        missions->MissionPlayerDataSaved = false;
    } else {
        SavePlayerData();  // free ride ends here
    }
    ReportBestDrift();
    GameMessenger::Broadcast(GameMessageType::ExitIngame);
    if (action) action();
}

void Game::ReportBestDrift() { Scores().reportBestdrift(StuntScoring::Points(_scoring.BestDrift())); }

// ---------------------------------------------------------------------------------------------
// The exits

void Game::GoMenu() {
    AnalyticsUtils::SendFreeRideFinished(Configuration::Instance().MissionFreerideCount);
    GameEndKVAds([this] { LoadScene(eScene::SceneMenu); });
}

void Game::Restart() {
    GameEndKVAds([this] {
        if (_missionManager) ++_missionManager->RestartedTimes;
        Init();
    });
    LookCheckpoint::hasEnd = true;  // the 3D guidance arrow stops here
    ChangeMusic();
}

void Game::ContinueMission() {
    GameEndKVAds([this] {
        if (_missionManager) _missionManager->RestartedTimes = 0;
        Init();
    });
    ChangeMusic();
}

void Game::BackToFreeMode() {
    GameEndKVAds([this] { LoadScene(eScene::SceneInGame); });
    ChangeMusic();
}

void Game::LoadScene(eScene scene) {
    if (_missionManager) _missionManager->RestartedTimes = 0;
    GuiManager* gui = GuiManager::Instance();
    if (gui) gui->AddGui("GuiLoadingIngame");
    if (GuiLoadingIngame* loading = GuiLoadingIngame::Instance()) {
        loading->Initialize(1);
        loading->SetSceneToLoadAsync(scene, true);
        loading->SendStep();
    } else if (gui) {
        // A scene without the loading screen's template still changes scene.
        gui->LoadScene(scene);
    }
}

void Game::initMissionFromFreeride(eMission type, int number) {
    if (_pendingAdvert != PendingAdvert::None) return;  // an exit is already on its way
    _pMissionType = type;
    _pMissionNumber = number;
    _isStartedMission = true;
    if (!IsFreeRideEvent(type) && RemoteConfigManager::GetValueBool("freeride_interstitial_active"))
        RequestAdvert(PendingAdvert::StartMission);
    else
        StartNewMission();
}

void Game::StartNewMission() {
    _isStartedMission = false;
    SavePlayerData();  // the free ride so far pays its coins
    ReportBestDrift();
    GameMessenger::Broadcast(GameMessageType::ExitIngame);
    MissionScriptable* missions = _missionManager;
    if (missions) missions->AccesFromFreeride = true;
    if (engine::GameObject* car = CarObject()) {
        const engine::Vector3 at = car->transform()->position();
        engine::PlayerPrefs::SetFloat("SpawnX", at.x);
        engine::PlayerPrefs::SetFloat("SpawnZ", at.z);
    }
    if (missions) missions->MissionInfo = {_pMissionType, _pMissionNumber};
    AnalyticsUtils::SendMissionFreerideInitialized(_pMissionType, _pMissionNumber);
    if (missions && _pMissionType == eMission::Bills) missions->setHaveIaCars(false);
    LoadScene(eScene::SceneInGame);
}

void Game::ShowWhiteScreen() {
    // A second fall while the fade runs is the same fall.
    if (_falling) return;
    _falling = true;
    _fallRoutine = StartRoutine(FallOutOfTheWorld());
}

engine::Routine Game::FallOutOfTheWorld() {
    if (FadeScreen* fade = _fadeScreen.Get()) fade->FadeInBlack(2.0f);
    co_await engine::WaitForSeconds(2.0f);
    if (FadeScreen* fade = _fadeScreen.Get()) fade->FadeOutBlack(1.0f);
    // From here the fall is this routine's own set-up, which a restart no longer has to stop.
    _falling = false;
    // No advert after a fall: the same run is set up again in place.
    GameEndCallback([this] {
        if (_missionManager) ++_missionManager->RestartedTimes;
        Init();
    });
}
