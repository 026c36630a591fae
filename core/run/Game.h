#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "city/CardinalDirection.h"
#include "core/CarTypes.h"
#include "core/MissionTypes.h"
#include "core/StuntScoring.h"
#include "core/eScene.h"
#include "core/run/PlayerStuntCar.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "missions/IMissionGame.h"
#include "missions/IngameRevive.h"
#include "missions/IRevive.h"
#include "multiplayer/IMultiplayerSync.h"
#include "platform/IKVListener.h"
#include "platform/RateRemoteData.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine
class CameraMenu;
class CarCameras;
class CarCamerasController;
class CarCollision;
class CarController;
class FadeScreen;
class GuiJoystick;
class Mission;
class MissionScriptable;
class SpawnGrid;

/// The single controller of one run in the in-game scene: a mission or free ride. It creates the
/// selected mission through the shared catalogue, picks the spawn point, spawns the player's car
/// (and a race's opponents), hands over to the count-down, starts the run, counts its play time,
/// raises the pause and the wreck warning, and each frame drives the scoring and watches for the
/// mission's end. A run is set up again in place (restart, next mission, the reload after a fall)
/// by calling `Init` again on the same object: the scene is not reloaded.
///
/// Missions reach it as their `IMissionGame`, the traffic through `TrafficContext`: both are
/// installed when the controller first runs and removed when it goes.
class Game : public engine::Component,
             public IMissionGame,
             public IKVListener,
             public IRevive,
             public IMultiplayerSync {
public:
    static void Reflect(engine::TypeBuilder<Game>& type);
    Game();
    ~Game() override;

    /// The registered controller; when none is registered, the first one found in the loaded scenes
    /// (then registered). Null outside the in-game scene.
    static Game* Instance();

    /// Where the shared mission catalogue comes from (start-up installs the one it holds). Without
    /// a source the controller loads the packaged catalogue once for the whole process.
    static void SetMissionCatalogueSource(std::function<MissionScriptable*()> source);

    /// Sets up (or sets up again) the run.
    void Init();
    /// Starts the run: free ride at once, a mission when its count-down ends.
    void StartGame();
    /// Whether the traffic may place cars now: always without a mission; otherwise only once the
    /// mission has started and while it is not in its parking phase.
    bool GetCanSpawnIACars();
    /// The heading band of the player's car (North without a car).
    CardinalDirection GetPlayerCarDirection();
    /// Freezes (or frees) every opponent's body.
    void StopIACarsMovement(bool frozen);
    /// Gives every race opponent full throttle for the start.
    void PrepareOpponentsIACars();
    /// A traffic car left the player's detector untouched (scored by the stunt checks).
    void AddOvertake();

    /// The remote "drift_score_multiplier" text as a number (invariant culture: '.' decimals, the
    /// whole text one finite number); anything else gives the built-in 0.05.
    static float ParseDriftScoreMultiplier(std::string_view text);
    /// Scaled seconds of free ride before the rate prompt's flag is set, from the remote rate
    /// record's minutes: 0 (no flag) for 0 or less, at most kMaxFreeRideRateMinutes.
    static float FreeRideRateDelaySeconds(int minutes);
    static constexpr int kMaxFreeRideRateMinutes = 24 * 60;

    // Points of the run (the HUD, the bonus feed and the result screens read them).
    int getDriftScore() const { return _scoring.getDriftScore(); }
    int getMissionDriftTotalScore() const { return _scoring.getMissionDriftTotalScore(); }
    int getHangTimeScore() const { return _scoring.getHangTimeScore(); }
    int getOvertakesScore() const { return _scoring.getOvertakesScore(); }
    /// Zero or negative: damage takes its share of the stunt points in a mission.
    int getPenalizationScore() const;
    /// Stunt points after the penalty, never below 0.
    int getBonusScore() const;
    /// The mission's coin reward, computed (and the medal stored) once the mission has finished.
    int getMissionScore();
    /// (mission score + bonus) x 2^doublings: the run's silver coins.
    int getTotalScore();

    /// Records the run's times, progress and stored score and credits its coins; once per run.
    void SavePlayerData();
    // The exits; each passes the end-of-run advert gate.
    void GoMenu();
    void Restart();
    /// The next (or next random) mission, already selected by the caller.
    void ContinueMission();
    /// Back to free ride (the caller has selected it and stored the spawn position).
    void BackToFreeMode();
    /// Starts a mission met at a free-ride access point.
    void initMissionFromFreeride(eMission type, int number);
    /// The car fell out of the world: fade out, and set the same run up again without an advert.
    void ShowWhiteScreen();
    /// True while an end-of-run or mission-start advert has been asked for and not yet answered.
    bool AdvertPending() const { return _pendingAdvert != PendingAdvert::None; }
    /// How long (real seconds) an advert answer is waited for before the run goes on without it.
    static constexpr float kAdvertAnswerTimeout = 30.0f;

    void SetPaused(bool paused) { _paused = paused; }
    bool GetPaused() const { return _paused; }

    // What the rest of the run reads.
    CarCamerasController* GetCarCamerasController() const;
    CarController* GetCarController() const;
    CarCollision* GetCarCollision() const;
    engine::GameObject* CarObject() const { return _CarObject.Get(); }
    /// The opponents spawned for this run (race and drag race), in spawn order.
    std::vector<CarController*> OpponentIaCarControllers() const;
    /// Cars of other match players (read by the older radar minimap; nothing fills it).
    std::vector<CarController*> OpponentCarControllers() const;
    /// The scene's car camera rig.
    CarCameras* MainCameraRig() const;
    engine::Transform* PlayerSpawnPoint() const { return _PlayerSpawnPoint.Get(); }
    engine::GameObject* CarsRoot() const { return _carsRoot.Get(); }
    bool Finished() const { return _finished; }
    bool TutorialMission() const { return _tutorialMission; }
    bool UnrankedMission() const { return _unrankedMission; }
    float TimePlay() const { return _timePlay; }
    float FreeridetimePlay() const { return _FreeridetimePlay; }
    float MissionScoreMultiplier() const { return _scoring.MissionScoreMultiplier(); }
    float DriftScoreMultiplier() const { return _scoring.DriftScoreMultiplier(); }

    // Scoring state read by the HUD, the bonus feed and the result screens.
    /// The run's stunt score.
    StuntScoring& Scoring() { return _scoring; }
    const StuntScoring& Scoring() const { return _scoring; }
    /// The cached mission reward of the run (the mission catalogue resets it).
    int Score() const { return _score; }
    void SetScore(int score) { _score = score; }
    int DriftMultiplier() const { return _scoring.DriftMultiplier(); }
    float CancelledScoreTimer() const { return _scoring.CancelledScoreTimer(); }
    float DriftBaseScore() const { return _scoring.DriftBaseScore(); }
    float LastDrift() const { return _scoring.LastDrift(); }
    float LastHangTime() const { return _scoring.LastHangTime(); }
    float HangTimeAmount() const { return _scoring.HangTimeAmount(); }
    void SetHangTimeAmount(float amount) { _scoring.SetHangTimeAmount(amount); }
    int HangTimeScore() const { return _scoring.HangTimeScore(); }
    float OvertakeAmountScore() const { return _scoring.OvertakeAmountScore(); }
    float LastOvertakeScore() const { return _scoring.LastOvertakeScore(); }
    int DoubleCoinsMultiplier() const { return _scoring.DoubleCoinsMultiplier(); }
    void SetDoubleCoinsMultiplier(int times) { _scoring.SetDoubleCoinsMultiplier(times); }
    float MaxSpeedMission() const { return _maxSpeedMission; }
    void SetMaxSpeedMission(float kmh) { _maxSpeedMission = kmh; }

    // IMissionGame: what the running mission asks of the run.
    MissionScriptable* MissionManager() override { return _missionManager; }
    engine::GameObject* CarGameObject() override { return CarObject(); }
    CarCamerasController* CarCamerasControl() override { return GetCarCamerasController(); }
    int DriftScore() override { return getDriftScore(); }
    int MissionDriftTotalScore() override { return getMissionDriftTotalScore(); }
    int HangTimeScore() override { return getHangTimeScore(); }
    int OvertakesScore() override { return getOvertakesScore(); }
    float CarVelocity() override;
    std::optional<float> CarCollidedFactor() override;
    void SetCarCollidedFactor(float factor) override;
    engine::Transform* MainCamera() override;
    void ResetMissionScore() override { _score = 0; }
    void ManageIaCars(bool haveIaCars) override;
    void AddReviveListener(IRevive& listener) override;
    void RemoveReviveListener(IRevive& listener) override;
    std::vector<CarController*> OpponentCars() override { return OpponentIaCarControllers(); }
    bool IsMultiplayerGame() override;
    std::vector<CarController*> MatchCars() override { return OpponentCarControllers(); }

    // IKVListener: the end-of-run advert answers.
    void onAdLoadClosed(bool) override {}
    void onAdWinClosed(bool showedInterstitial) override;
    void onAdLoseClosed(bool showedInterstitial) override;
    void onAdExitClosed(bool) override {}
    void onAdRewardedClosed(bool) override {}
    void onAdsServerRequestCompleted() override {}
    void onAdRewardInterstitialClosed(bool) override {}

    // IRevive: the run controller takes part in the revive offer of its own run.
    void OnCheckRevive(bool revive, float secondsToSkip, float secondsLeft) override;
    void OnRevive() override;
    void OnSkipRevive() override;
    void OnMissionFinished() override;

    // IMultiplayerSync: the controller takes no part in the match's messages.
    /// Forwards `message` as a method name to the components of the controller's own object.
    void SendMessage(const std::string& message) override;
    void OnMessageReceived(const std::vector<std::string>&) override {}
    void OnConnect(bool) override {}
    /// Not supported: the controller has no match id. Logs an error and answers -1.
    std::int64_t GetID() override;

    // Scene configuration (editor fields; tests set them directly).
    std::vector<engine::Ref<engine::Transform>> _ListPlayerSpawnPoints;
    engine::Ref<engine::Transform> _freeRideResume;  // where free ride goes on after a run started from it
    std::vector<engine::Ref<engine::Transform>> _ListPlayerWaterSpawnPoints;
    bool _Test = false;
    eMission _missionTest = eMission::Freeride;
    int _missionTestNumber = 0;
    /// The older touch driving screen, when the scene has one: bound to each spawned player car.
    engine::Ref<GuiJoystick> _guiJoystick;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnGamePaused();
    void OnCountDownEnds();
    void ResetRun();
    void CreateMission();
    void ChooseSpawnPoint();
    /// Free ride after a run begun from it resumes at the stored "SpawnX"/"SpawnZ"; null otherwise.
    engine::Transform* FreeRideResumePoint();
    engine::Routine SpawnPlayers();
    engine::Routine ActivateMissionLater(engine::Ref<engine::GameObject> mission);
    CarController* SpawnCar(eCar type, const engine::Vector3& position, const engine::Quaternion& rotation);
    void SpawnOpponents(SpawnGrid& grid, const engine::Quaternion& rotation);
    /// Puts the race's opponent arrow on the player's car.
    void SpawnOpponentArrow();
    void AddTrafficDetector(CarController& car);
    void SetupCameras();
    void InstallSeams();
    void RemoveSeams();
    Mission* RunningMission() const;
    void setFreeridePlayed();

    // The end of the run (GameEnd.cpp) and the scoring's frame (GameScoring.cpp).
    enum class PendingAdvert { None, Win, Lose, StartMission };
    PlayerStuntCar StuntCar() const;
    eMission SelectedType() const;
    engine::Routine ShowGameover();
    void PopUpGameOver();
    void GameEndKVAds(std::function<void()> action);
    void GameEndCallback(std::function<void()> action);
    void RequestAdvert(PendingAdvert kind);
    engine::Routine AdvertWatchdog(PendingAdvert kind);
    /// Clears the pending request when it is one of `kinds`; false for an answer nobody waits for.
    bool TakePendingAdvert(std::initializer_list<PendingAdvert> kinds);
    void StartNewMission();
    void LoadScene(eScene scene);
    void ReportBestDrift();
    engine::Routine FallOutOfTheWorld();

    // Seams of the stunt scoring and the end of the run (filled in beside this file). Called by
    // Update in this order each frame; see Update for when each one runs.
    /// The distance and time-over-180 checks.
    void CheckDistanceAndSpeed();
    /// The drift, hang-time, overtake and collision checks.
    void CheckStunts();
    /// The mission object reported its end.
    void setMissionFinished();

    // Scene and run objects.
    MissionScriptable* _missionManager = nullptr;
    engine::Ref<engine::Transform> _PlayerSpawnPoint;
    engine::Ref<engine::GameObject> _carsRoot;
    engine::Ref<engine::GameObject> _CarObject;
    engine::Ref<CarController> _carController;
    engine::Ref<CarCollision> _carCollision;
    std::vector<engine::Ref<CarController>> _opponentIaCarControllers;
    std::vector<engine::Ref<CarController>> _opponentMultiplayerCarControllers;
    engine::Ref<CarCamerasController> _CarCamerasController;
    engine::Ref<CarCameras> _mainCamera;
    engine::Ref<engine::Camera> _GuiCamera;
    engine::Ref<CameraMenu> _cameraMenu;
    engine::Ref<FadeScreen> _fadeScreen;
    RateRemoteData _rateRewardInfo;
    engine::RoutineHandle _spawnRoutine;
    bool _seamsInstalled = false;
    bool _initialized = false;

    // Run state.
    bool _paused = false;
    bool _finished = false;
    bool _tutorialMission = false;
    bool _unrankedMission = false;
    float _timePlay = 0.0f;
    float _FreeridetimePlay = 0.0f;
    int _score = 0;
    float _maxSpeedMission = 0.0f;
    bool _ShowGameover = false;
    float _timeShowGameover = 0.0f;
    bool _isInRevive = false;
    std::function<void()> _gameEndCallback;
    bool _isStartedMission = false;
    eMission _pMissionType = eMission::Freeride;
    int _pMissionNumber = 0;

    // Scoring state (the amounts and timers live in the stunt scoring).
    StuntScoring _scoring;
    IngameRevive _ingameRevive;
    PendingAdvert _pendingAdvert = PendingAdvert::None;
    engine::RoutineHandle _advertWatchdog;
    engine::RoutineHandle _showGameoverRoutine;  // the end-of-mission wait of this run
    engine::RoutineHandle _fallRoutine;          // the fade after a fall out of the world
    bool _falling = false;                       // that fade runs and its set-up is still to come
    bool _runSaved = false;  // the run's save and coins are done
};
