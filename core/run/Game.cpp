/*
 * Runs one drive through the city, as free ride or as a mission. Start subscribes to messages,
 * installs the callbacks through which traffic, overtaking detection and the HUD read the run, and
 * calls Init. Init resets the state, selects and creates the mission, chooses the spawn point and
 * starts the spawning routine; Update then advances the clocks and the scoring. The installed
 * callbacks capture this object, so both OnDestroy and the destructor take them away. A run can
 * lack a catalogue, a mission or a car, and a missing catalogue is treated as free ride.
 */
#include "core/run/Game.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "city/IaCarList.h"
#include "city/PeopleController.h"
#include "city/RampController.h"
#include "city/TrafficContext.h"
#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "multiplayer/MultiplayerController.h"
#include "missions/CarRace.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"
#include "missions/RadarController.h"
#include "missions/MissionsFreeRideManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/RateRemoteData.h"
#include "platform/RemoteConfigManager.h"
#include "rewards/Scores.h"
#include "ui/CameraMenu.h"
#include "ui/FadeScreen.h"
#include "ui/GuiManager.h"
#include "ui/SoundManager.h"
#include "vehicle/CarCameras.h"
#include "vehicle/AICarDetector.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"
#include "vehicle/IngameDirectionController.h"
#include "vehicle/GuiJoystick.h"

namespace {
engine::Ref<Game> g_instance;

// The static lives inside the function, so it is constructed on first use and a source can be
// installed however early start-up runs.
std::function<MissionScriptable*()>& CatalogueSource() {
    static std::function<MissionScriptable*()> source;
    return source;
}

// The packaged catalogue, loaded once for the process when start-up installed none.
MissionScriptable* PackagedCatalogue() {
    static std::unique_ptr<MissionScriptable> catalogue;
    // A failed load is remembered too, so it is neither retried nor logged again on the next run.
    // The static keeps ownership; callers borrow the pointer, which is null after a failure.
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::string error;
        catalogue = MissionScriptable::Load("missions/MissionScriptable.json", &error);
        if (catalogue)
            catalogue->LoadStates();
        else
            engine::Log::Error(fmt::format("Game: no mission catalogue ({}); every run is free ride", error));
    }
    return catalogue.get();
}

constexpr float kDefaultDriftScoreMultiplier = 0.05f;
constexpr float kResumeLimit = 745.0f;  // the sea walls: a resume point beyond them is no place to drive
constexpr float kResumeHeight = 0.5f;
}  // namespace

void Game::Reflect(engine::TypeBuilder<Game>& type) {
    type.Field("_ListPlayerSpawnPoints", &Game::_ListPlayerSpawnPoints)
        .Field("_ListPlayerWaterSpawnPoints", &Game::_ListPlayerWaterSpawnPoints)
        .Field("_Test", &Game::_Test)
        .Field("_missionTest", &Game::_missionTest)
        .Field("_missionTestNumber", &Game::_missionTestNumber)
        .Field("_guiJoystick", &Game::_guiJoystick);
    type.Method("setFreeridePlayed", &Game::setFreeridePlayed);
}

Game::Game() = default;

Game::~Game() { RemoveSeams(); }

Game* Game::Instance() {
    // The search covers callers that ask before Awake has registered the controller, and its
    // result is kept so later calls skip the search.
    if (Game* registered = g_instance.Get()) return registered;
    Game* found = engine::GameObject::FindObjectOfType<Game>();
    if (found) g_instance = found;
    return found;
}

void Game::SetMissionCatalogueSource(std::function<MissionScriptable*()> source) {
    CatalogueSource() = std::move(source);
}

void Game::Awake() {
    Game* registered = g_instance.Get();
    // A controller on its way out (its scene is being replaced) does not count as registered.
    if (registered && (registered->IsDestroyRequested() || registered->gameObject()->IsDestroyRequested()))
        registered = nullptr;
    if (registered && registered != this) {
        engine::Log::Warning("Game: a second run controller in the scene destroys itself");
        engine::Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
}

void Game::Start() {
    // A rejected duplicate may still get here before its destruction takes effect; it must not
    // subscribe or replace the registered controller's callbacks.
    if (g_instance.Get() != this) return;
    GameMessenger::AddListener(GameMessageType::GamePaused, this, &Game::OnGamePaused);
    GameMessenger::AddListener(GameMessageType::CountDownEnds, this, &Game::OnCountDownEnds);
    if (KvAds* ads = KvAds::GetInstance()) ads->AddListener(static_cast<IKVListener*>(this));
    // Installed ahead of Init, so the mission that Init creates can already find this controller
    // through IMissionGame.
    InstallSeams();
    Init();
}

void Game::OnDestroy() {
    GameMessenger::RemoveListener(GameMessageType::GamePaused, this, &Game::OnGamePaused);
    GameMessenger::RemoveListener(GameMessageType::CountDownEnds, this, &Game::OnCountDownEnds);
    if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(static_cast<IKVListener*>(this));
    IngameRevive::RemoveReviveListener(this);
    RemoveSeams();
    // A reloaded in-game scene must find its own controller, not this one.
    if (g_instance.Get() == this) g_instance = nullptr;
}

void Game::InstallSeams() {
    if (_seamsInstalled) return;
    _seamsInstalled = true;
    IMissionGame::SetInstance(this);
    TrafficContext::SetPlayerCar([this]() -> engine::Transform* {
        // The car is looked up at each call and not captured, because each Init drops the old car
        // and a new one takes its place.
        engine::GameObject* car = CarObject();
        return car ? car->transform() : nullptr;
    });
    TrafficContext::SetCanSpawnIaCars([this] { return GetCanSpawnIACars(); });
    TrafficContext::SetTrafficDensity([this] {
        MissionScriptable* missions = _missionManager;
        return missions ? missions->getIaCarsDifficult() : eDifficult::easy;
    });
    // Without a catalogue the run is free ride, which has traffic.
    TrafficContext::SetMissionHasTraffic([this] { return !_missionManager || _missionManager->getHaveIaCars(); });
    // Which speed cameras are live is kept in the stored settings, one integer per camera.
    TrafficContext::SetRadarStore(
        [](int id) { return engine::PlayerPrefs::GetInt("_radar" + std::to_string(id), 0) == 1; },
        [](int id, bool on) {
            // Camera 3 is kept under "_radar3" as 1 or 0, and an absent key reads as 0, not live.
            // Each change is saved at once.
            engine::PlayerPrefs::SetInt("_radar" + std::to_string(id), on ? 1 : 0);
            engine::PlayerPrefs::Save();
        });
    // The jump ramps the same way, under "_ramp" + id.
    TrafficContext::SetRampStore(
        [](int id) { return engine::PlayerPrefs::GetInt("_ramp" + std::to_string(id), 0) == 1; },
        [](int id, bool on) {
            engine::PlayerPrefs::SetInt("_ramp" + std::to_string(id), on ? 1 : 0);
            engine::PlayerPrefs::Save();
        });
    // The secret gifts are collected in free ride only.
    TrafficContext::SetCurrentRun([this] {
        const bool freeRide = !_missionManager || _missionManager->MissionInfo.MissionType == eMission::Freeride;
        return freeRide ? TrafficContext::Run::FreeRide : TrafficContext::Run::Mission;
    });
    // The world-limit water ends the run with the white screen, once per fall.
    TrafficContext::SetFallIntoWater([this] {
        if (_falling) return false;
        ShowWhiteScreen();
        return true;
    });
    // The city's cameras and ramps woke with the scene, before this controller: they read their
    // state again.
    for (RadarController* camera : engine::GameObject::FindObjectsOfType<RadarController>()) camera->Init();
    for (RampController* ramp : engine::GameObject::FindObjectsOfType<RampController>()) ramp->Init();
    // The frame-rate culling's view of the run: a race keeps its lamp posts as its mission says,
    // and the pedestrians' city switch is the object carrying the `PeopleController`.
    TrafficContext::SetCurrentRace([this] {
        if (!_missionManager || _missionManager->MissionInfo.MissionType != eMission::Race) return TrafficContext::Race::None;
        Mission* mission = RunningMission();
        // The race is selected but its mission object does not exist yet; this is reported apart
        // from None so that the reader does not take it for free ride.
        if (!mission) return TrafficContext::Race::Starting;
        return mission->HaveLamppost() ? TrafficContext::Race::WithLampposts : TrafficContext::Race::WithoutLampposts;
    });
    TrafficContext::SetPedestrianSwitch([](const engine::GameObject& object) { return object.GetComponent<PeopleController>() != nullptr; });
    AICarDetector::SetOvertakeListener([this] { AddOvertake(); });
    // What the HUD reads of the run.
    HudGame::Links& hud = HudGame::Services();
    hud.playerCar = [this] { return GetCarController(); };
    hud.missionType = [this] { return _missionManager ? _missionManager->MissionInfo.MissionType : eMission::Freeride; };
    hud.totalScore = [this] { return getTotalScore(); };
    hud.driftScore = [this] { return getDriftScore(); };
    hud.penalizationScore = [this] { return getPenalizationScore(); };
    hud.restart = [this] { Restart(); };
}

// The IMissionGame registration marks whose callbacks are in place: InstallSeams sets it together
// with the others, so while it still names this object the whole group can be reset. The flag
// makes a second call, from the destructor after OnDestroy, do nothing.
void Game::RemoveSeams() {
    if (!_seamsInstalled) return;
    _seamsInstalled = false;
    // A newer controller may have installed its own answers already: those stay.
    if (IMissionGame::Instance() != this) return;
    IMissionGame::SetInstance(nullptr);
    TrafficContext::Reset();
    AICarDetector::SetOvertakeListener(nullptr);
    HudGame::Reset();
}

Mission* Game::RunningMission() const { return _missionManager ? _missionManager->MissionInstance() : nullptr; }

// ---------------------------------------------------------------------------------------------
// Set-up

void Game::ResetRun() {
    _paused = _finished = _tutorialMission = _unrankedMission = _ShowGameover = false;
    _timeShowGameover = _timePlay = _FreeridetimePlay = _maxSpeedMission = 0.0f;
    // Every stunt amount and timer to 0 and the run multiplier to 1.
    _scoring.ResetRun();
    _runSaved = false;
    // A wait of the previous run must not decide on this one.
    if (_showGameoverRoutine.IsRunning()) StopRoutine(_showGameoverRoutine);
    // A restart during the fall's fade sets the run up once: the fall's own set-up is dropped and
    // the screen comes back.
    if (_falling) {
        _falling = false;
        StopRoutine(_fallRoutine);
        if (FadeScreen* fade = _fadeScreen.Get()) fade->FadeOutBlack(1.0f);
    }
    // Update returns early while there is no car, so clearing these keeps the speed and stunt
    // checks off the previous run's car.
    _carController = nullptr;
    _carCollision = nullptr;
    _CarObject = nullptr;
}

// Serves as the set-up of a run, so it has to cope with leftovers of an earlier one: running
// routines, open screens, a pending timer and a mission still active.
void Game::Init() {
    _initialized = true;
    ResetRun();
    // A run set up while game time was stopped or slowed begins at normal speed.
    engine::Time::SetTimeScale(1.0f);

    GuiManager* gui = GuiManager::Instance();
    _GuiCamera = gui ? gui->GuiCamera() : nullptr;
    _cameraMenu = _GuiCamera ? _GuiCamera->GetComponent<CameraMenu>() : nullptr;

    Configuration& configuration = Configuration::Instance();
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSounds(configuration.getSound(), configuration.getMusic());

    if (IaCarList* traffic = engine::GameObject::FindObjectOfType<IaCarList>()) traffic->clearZone();

    // The catalogue is fetched once and kept for later runs. An installed source takes precedence,
    // and if it returns null the packaged catalogue is not tried in its place during that call.
    if (!_missionManager) _missionManager = CatalogueSource() ? CatalogueSource()() : PackagedCatalogue();
    MissionScriptable* missions = _missionManager;
    if (missions) {
        missions->DeActivateCurrentMission(true);
        // The test selection replaces the player's before it is copied below, so the flags, the
        // mission and the spawn point all follow it.
        if (_Test) missions->MissionInfo = {_missionTest, _missionTestNumber};
        const sMissionInfo selected = missions->MissionInfo;
        if (selected.MissionType != eMission::Freeride) {
            _tutorialMission = configuration.GetTutorialState() != eTutorialState::tutorialFinished;
            const MissionState* state = MissionsData::GetStateMission(selected.MissionType, selected.Number);
            // Sampled at set-up, so the flag describes the prize as it stood before this run could
            // change it.
            _unrankedMission = state && state->Prize == ePrize::unranked;
        }
    }

    _mainCamera = engine::GameObject::FindObjectOfType<CarCameras>();
    // This has to precede CreateMission, which adds the mission's own screens; afterwards it would
    // remove them.
    if (gui) gui->DestroyAllGui();
    _CarCamerasController = _mainCamera ? _mainCamera->GetComponent<CarCamerasController>() : nullptr;

    // The mission comes first because ChooseSpawnPoint asks the running mission for its start, and
    // the spawning routine comes last because the place must be settled before a car is put there.
    CreateMission();
    ChooseSpawnPoint();
    // A restart during spawning would otherwise leave two routines placing cars for the same run.
    if (_spawnRoutine.IsRunning()) StopRoutine(_spawnRoutine);
    _spawnRoutine = StartRoutine(SpawnPlayers());

    // The event access points live for the process: shown in free ride only.
    if (MissionsFreeRideManager* access = MissionsFreeRideManager::Instance()) access->reactiveMissionsAccess();

    _fadeScreen = engine::GameObject::FindObjectOfType<FadeScreen>();

    const eMission type = missions ? missions->MissionInfo.MissionType : eMission::Freeride;
    if (type == eMission::Freeride) {
        // The rate prompt's settings (RateManager) do not exist yet, so the free-ride flag reads the
        // remote rate record itself.
        CancelInvoke("setFreeridePlayed");
        _rateRewardInfo = RateRemoteData::FromJson(RemoteConfigManager::GetValueString("New_Rate_Reward_Data"));
        const float delay = FreeRideRateDelaySeconds(_rateRewardInfo.time_in_free_ride_to_rate);
        // Any earlier timer has been cancelled above, so the wait counts from the start of this
        // run; a delay of 0 schedules nothing.
        if (delay > 0.0f) Invoke("setFreeridePlayed", delay);
    }

    // The choice of controls is offered once. A drag race skips it without setting the mark, so a
    // later run of another type still offers it.
    if (!configuration.GetControlSelectionShowed() && type != eMission::DragRace) {
        configuration.SetControlSelectionShowed();
        if (gui) gui->AddGui("GuiControlSelection");
    }

    if (Mission* mission = RunningMission()) StartRoutine(ActivateMissionLater(mission->gameObject()));

    _scoring.SetDriftScoreMultiplier(
        ParseDriftScoreMultiplier(RemoteConfigManager::GetValueString("drift_score_multiplier")));

    // A fresh revive offer and listener list for this run; the controller listens first.
    _ingameRevive.Init();
    IngameRevive::AddReviveListener(this);

    // Sent after the mission, the spawn point and the revive offer are set up. The car may still
    // be absent, because spawning runs as a routine.
    GameMessenger::Broadcast(GameMessageType::GameInitialized);
    // The HUD's steering wheel starts every run centred.
    if (auto* steering = engine::GameObject::FindObjectOfType<IngameDirectionController>(true)) steering->RedirectWheels();
}

float Game::ParseDriftScoreMultiplier(std::string_view text) {
    // Invariant culture: '.' is the only decimal mark, and the whole text must be the number.
    float value = 0.0f;
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t')) --end;
    // from_chars ignores the locale and stops at the first character it cannot use, so the end
    // pointer has to be compared as well: "0,05" parses as 0 and stops at the comma, which is
    // rejected below and gives the default.
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // The finite check is needed because from_chars accepts "inf" and "nan", and either would
    // spoil the scores multiplied by it. Blank text is caught by begin == end.
    if (begin == end || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        engine::Log::Warning(fmt::format("Game: remote \"drift_score_multiplier\" \"{}\" is not a number; using {}",
                                         text, kDefaultDriftScoreMultiplier));
        return kDefaultDriftScoreMultiplier;
    }
    return value;
}

float Game::FreeRideRateDelaySeconds(int minutes) {
    // A remote value of 0 or less switches the flag off; a huge one waits a day at most, so the
    // delay stays a sane float.
    if (minutes <= 0) return 0.0f;
    // The limit is applied before the multiplication; 5 minutes become 300 seconds.
    return static_cast<float>(std::min(minutes, kMaxFreeRideRateMinutes)) * 60.0f;
}

void Game::setFreeridePlayed() { Configuration::Instance().FreeRidePlayed = true; }

engine::Routine Game::ActivateMissionLater(engine::Ref<engine::GameObject> mission) {
    co_await engine::WaitForSeconds(0.5f);
    // A restart within the half second can destroy the mission; the reference then gives null and
    // nothing is activated.
    if (engine::GameObject* object = mission.Get()) object->SetActive(true);
}

void Game::CreateMission() {
    MissionScriptable* missions = _missionManager;
    if (!missions) {
        // Free ride has no briefing or count-down, so play starts here directly; a mission waits
        // for OnCountDownEnds.
        StartGame();
        _scoring.SetMissionScoreMultiplier(0.5f);
        return;
    }
    missions->CreateMission();
    const eMission type = missions->MissionInfo.MissionType;
    if (type != eMission::Freeride) {
        // The restart count belongs to a type of mission. Changing the type clears it, so the
        // first run of the new type shows the briefing again.
        if (type != missions->LastType) {
            missions->LastType = type;
            missions->RestartedTimes = 0;
        }
        GuiManager* gui = GuiManager::Instance();
        if (gui) gui->AddGui("GuiMission");
        if (missions->RestartedTimes > 0) {
            // A restart skips the briefing.
            GameMessenger::Broadcast(GameMessageType::CountDownBegins);
        } else if (gui) {
            // The briefing's closing starts the count-down.
            gui->AddGui("GuiTutorialMission");
        }
    } else {
        StartGame();
        _scoring.SetMissionScoreMultiplier(0.5f);
    }
}

void Game::ChooseSpawnPoint() {
    // The city builds its spawn points after the scene document loads, so a scene without editor
    // lists takes the children of the city's two spawn roots.
    auto collect = [](std::vector<engine::Ref<engine::Transform>>& list, const char* rootName) {
        // A filled list is left alone. This keeps lists set in the scene, and it stops a restart
        // from appending the same children a second time.
        if (!list.empty()) return;
        engine::GameObject* root = engine::GameObject::Find(rootName);
        if (!root) return;
        for (int i = 0; i < root->transform()->childCount(); ++i) list.emplace_back(root->transform()->GetChild(i));
    };
    collect(_ListPlayerSpawnPoints, "PlayerSpawnPoints");
    collect(_ListPlayerWaterSpawnPoints, "PlayerWaterSpawnPoints");

    auto pick = [](const std::vector<engine::Ref<engine::Transform>>& list) -> engine::Transform* {
        // References whose object has gone are dropped before the draw, so each remaining point
        // has the same chance. With three left the index must be 0, 1 or 2, which relies on Range
        // leaving out its upper bound.
        std::vector<engine::Transform*> live;
        for (const auto& entry : list)
            if (entry) live.push_back(entry.Get());
        if (live.empty()) return nullptr;
        return live[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(live.size())))];
    };

    Configuration& configuration = Configuration::Instance();
    engine::Transform* chosen = nullptr;
    // The order sets the priority: a mission's own start, then a water point after a fall, then
    // the stored free-ride place, then a random street point.
    if (Mission* mission = RunningMission()) {
        chosen = mission->PlayerSpawnPoint();
    } else if (configuration.IsFallInWater) {
        chosen = pick(_ListPlayerWaterSpawnPoints);
        // Used up by this choice, so the next free ride does not start at the water again. A
        // mission's start is chosen without touching the flag.
        configuration.IsFallInWater = false;
    } else if (engine::Transform* resume = FreeRideResumePoint()) {
        chosen = resume;
    } else {
        chosen = pick(_ListPlayerSpawnPoints);
    }
    if (!chosen) {
        engine::Log::Warning("Game: no player spawn point; the car starts at the run controller's place");
        // With this fallback the spawn point is set on every path through the method.
        chosen = transform();
    }
    _PlayerSpawnPoint = chosen;
}

engine::Transform* Game::FreeRideResumePoint() {
    MissionScriptable* missions = _missionManager;
    if (!missions || !missions->AccesFromFreeride || missions->MissionInfo.MissionType != eMission::Freeride) return nullptr;
    // Both coordinates are required, since one alone would combine with a default into a place
    // that was not stored.
    if (!engine::PlayerPrefs::HasKey("SpawnX") || !engine::PlayerPrefs::HasKey("SpawnZ")) return nullptr;
    const float x = engine::PlayerPrefs::GetFloat("SpawnX");
    const float z = engine::PlayerPrefs::GetFloat("SpawnZ");
    // A stored value from outside the land is not a place to drive on.
    if (!std::isfinite(x) || !std::isfinite(z) || std::fabs(x) > kResumeLimit || std::fabs(z) > kResumeLimit) return nullptr;
    // One helper object is created on first need, placed under the controller and moved on later
    // calls, so restarts do not pile up objects.
    if (!_freeRideResume) {
        engine::GameObject* point = engine::GameObject::Create("FreeRideResume");
        point->transform()->SetParent(transform(), false);
        _freeRideResume = point->transform();
    }
    // Facing the way of the nearest spawn point of the city, which lies along a street.
    engine::Quaternion rotation = engine::Quat::Identity();
    float nearest = std::numeric_limits<float>::max();
    for (const auto& spawn : _ListPlayerSpawnPoints) {
        if (!spawn) continue;
        const engine::Vector3 p = spawn->position();
        // Squared distance over the ground is enough for a comparison, and height is left out. For
        // a resume point at x 10, z 0, a spawn at (13, 4) gives 25 and one at (10, 6) gives 36, so
        // the first lends its rotation.
        const float d = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
        if (d < nearest) {
            nearest = d;
            rotation = spawn->rotation();
        }
    }
    // Height is fixed because just x and z are stored. If the city has no live spawn point, the
    // rotation stays identity.
    _freeRideResume->SetPositionAndRotation({x, kResumeHeight, z}, rotation);
    return _freeRideResume.Get();
}

// ---------------------------------------------------------------------------------------------
// Run

void Game::StartGame() {
    MissionScriptable* missions = _missionManager;
    const bool isMission = missions && missions->MissionInfo.MissionType != eMission::Freeride;
    if (isMission) AnalyticsUtils::SendMission_Initialized(missions->AccesFromFreeride);
    if (Mission* mission = RunningMission()) {
        // A mission that begins with velocity is not marked as initiated here, so the clock and
        // the traffic checks that ask Initated keep waiting for its own start.
        if (!mission->InitWithVelocity()) mission->SetInitated(true);
        if (engine::GameObject* cars = _carsRoot.Get())
            for (CarController* car : cars->GetComponentsInChildren<CarController>(true)) car->SetCanShift(true);
    }
    Configuration& configuration = Configuration::Instance();
    // Restarts count as games too, but a revive does not, because OnCountDownEnds returns before
    // calling this method.
    ++configuration.GamesPlayedToShowRewarded;
    ++configuration.GamesPlayedToShowDailyGift;
}

void Game::OnCountDownEnds() {
    // The same message ends the count-down of a new run and that of a revive. A revive picks up
    // the existing run: the mission is unpaused and the opponents released, and the early return
    // avoids a second start event and another counted game.
    if (_isInRevive) {
        _finished = false;
        _isInRevive = false;
        if (Mission* mission = RunningMission()) {
            mission->SetInitated(true);
            mission->SetPauseMission(false);
        }
        StopIACarsMovement(false);
        GameMessenger::Broadcast(GameMessageType::ControlsLoaded);
        return;
    }
    StartGame();
    PrepareOpponentsIACars();
}

void Game::OnGamePaused() { Scores().reportBestdrift(StuntScoring::Points(_scoring.BestDrift())); }

void Game::OnApplicationPause(bool paused) {
    // Acts when the call reports the end of a pause: coming back to an unfinished run opens the
    // pause screen and does not drop the player straight into driving.
    if (paused || _finished) return;
    GameMessenger::Broadcast(GameMessageType::ExitIngame);
    GameMessenger::Broadcast(GameMessageType::GamePaused);
}

void Game::Update() {
    if (!_initialized) return;
    MissionScriptable* missions = _missionManager;
    Mission* mission = RunningMission();

    // In free ride the back key pauses at once. In a mission it works between start and finish, so
    // it cannot interrupt the count-down or the result.
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) {
        const bool freeRide = !missions || missions->MissionInfo.MissionType == eMission::Freeride;
        if (freeRide || (mission && mission->Initated() && !mission->Finished()))
            GameMessenger::Broadcast(GameMessageType::GamePaused);
    }

    const float dt = engine::Time::deltaTime();
    // Mission time starts with the mission and so leaves out the count-down, while free ride
    // counts from the first frame. Both clocks stand before the car and pause checks and therefore
    // do not depend on them; a time scale of 0 stops them through dt.
    if (!mission || mission->Initated()) _timePlay += dt;
    if (!missions || missions->GetIsFreeride()) _FreeridetimePlay += dt;

    CarController* car = GetCarController();
    if (!car) return;

    // Wreck rule: a car wrecked early in the run is announced every frame until 20 s of play.
    CarCollision* collision = GetCarCollision();
    // A car wrecked at 5 s is announced each frame for the next 15 s while its factor stays at
    // exactly 1. The test precedes the pause check, so _paused does not silence it.
    if (collision && collision->CollidedFactor() == 1.0f && _timePlay < 20.0f)
        GameMessenger::Broadcast(GameMessageType::destroyCar);

    if (_paused) return;

    CheckDistanceAndSpeed();
    // Free ride has no finish to watch for, so its frame ends after the stunts.
    if (!mission) {
        CheckStunts();
        return;
    }
    if (_finished) return;
    // Stunts are scored before the finish is examined, so those of the final frame still count.
    CheckStunts();
    if (mission->Finished()) setMissionFinished();
    _maxSpeedMission = std::max(_maxSpeedMission, car->VeloKmh());
}

// The stunt scoring and the end of the run are built beside this file; until then the seams stay
// empty so the run controller's frame reads in its final order.

// ---------------------------------------------------------------------------------------------
// Queries

bool Game::GetCanSpawnIACars() {
    Mission* mission = RunningMission();
    if (!mission) return true;
    // Traffic waits until the mission has started, which keeps cars from appearing during the
    // count-down, and parking missions get none.
    return mission->Initated() && !mission->Parking();
}

CardinalDirection Game::GetPlayerCarDirection() {
    engine::GameObject* car = CarObject();
    // Without a car the answer is North, so a caller always gets a valid direction.
    return car ? CardinalDirectionOf(*car->transform()) : CardinalDirection::North;
}

void Game::StopIACarsMovement(bool frozen) {
    for (CarController* opponent : OpponentIaCarControllers())
        if (engine::Rigidbody* body = opponent->CarRigidbody()) body->SetIsKinematic(frozen);
}

void Game::PrepareOpponentsIACars() {
    for (CarController* opponent : OpponentIaCarControllers())
        if (auto* driver = opponent->GetComponent<CarRace>()) driver->SetPrepared();
}

CarCamerasController* Game::GetCarCamerasController() const { return _CarCamerasController.Get(); }
CarController* Game::GetCarController() const { return _carController.Get(); }
CarCollision* Game::GetCarCollision() const { return _carCollision.Get(); }
CarCameras* Game::MainCameraRig() const { return _mainCamera.Get(); }

std::vector<CarController*> Game::OpponentIaCarControllers() const {
    // The result is a fresh list of the cars that still exist, so callers can loop over it while
    // the stored list changes. The pointers are borrowed and should not be kept across frames, as
    // a car may be destroyed.
    std::vector<CarController*> live;
    for (const auto& car : _opponentIaCarControllers)
        if (car) live.push_back(car.Get());
    return live;
}

bool Game::IsMultiplayerGame() {
    MultiplayerController* match = MultiplayerController::Instance();
    // No match controller means a single-player game.
    return match && match->IsMultiplayerGame();
}

std::vector<CarController*> Game::OpponentCarControllers() const {
    std::vector<CarController*> live;
    for (const auto& car : _opponentMultiplayerCarControllers)
        if (car) live.push_back(car.Get());
    return live;
}

float Game::CarVelocity() {
    CarController* car = GetCarController();
    return car ? car->Velocity() : 0.0f;
}

std::optional<float> Game::CarCollidedFactor() {
    CarCollision* collision = GetCarCollision();
    // An empty result tells "no car" apart from a car whose factor is 0.
    if (!collision) return std::nullopt;
    return collision->CollidedFactor();
}

void Game::SetCarCollidedFactor(float factor) {
    if (CarCollision* collision = GetCarCollision()) collision->SetCollidedFactor(factor);
}

engine::Transform* Game::MainCamera() {
    CarCameras* rig = _mainCamera.Get();
    return rig ? rig->transform() : nullptr;
}

void Game::ManageIaCars(bool) {
    // The argument is unnamed and has no effect; either value runs the same traffic pass.
    if (IaCarList* traffic = engine::GameObject::FindObjectOfType<IaCarList>()) traffic->manageIaCars();
}

void Game::AddReviveListener(IRevive& listener) { IngameRevive::AddReviveListener(&listener); }

void Game::RemoveReviveListener(IRevive& listener) { IngameRevive::RemoveReviveListener(&listener); }

// The qualified name is needed: a plain SendMessage would call this method again without end.
void Game::SendMessage(const std::string& message) { engine::Component::SendMessage(message); }

std::int64_t Game::GetID() {
    engine::Log::Error("Game: GetID is not supported by the run controller");
    // The id is a fixed -1, and each request is also logged as an error.
    return -1;
}
