/*
 * Carries start-up from the sign-in to the menu and owns the mission catalogue that the run
 * controller and the mission screens fetch through it. Awake registers the first instance and
 * loads the catalogue; StartChain waits for the sign-in and sets up the game state. From there
 * SetStartMode asks for the advert, onAdLoadClosed starts the referral system and
 * ReferralSystemLoaded names the menu scene. The sign-in, the advert and the referral system each
 * have a watchdog whose expiry leads down the same path as the answer, and flags keep the later
 * stages from running twice.
 */
#include "core/startup/Main.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "core/DateTimeText.h"
#include "core/LevelUpgradeResolve.h"
#include "core/Logger.h"
#include "core/MissionsData.h"
#include "core/TimeManager.h"
#include "core/loading/LoadingManager.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/FeedbackAccesoriesController.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "multiplayer/PlayersManager.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"
#include "platform/SocialPlatformHandler.h"
#include "rewards/EpicContainerInfo.h"
#include "ui/LanguageText.h"
#include "ui/SoundManager.h"

namespace {
constexpr const char* kClass = "Main";
engine::Ref<Main> g_instance;

// A missing counter reads as 0 and does not count as the first session, so the counter must have
// been raised to 1 before start-up asks.
bool FirstSession() { return engine::PlayerPrefs::GetInt("session_counter", 0) == 1; }

void SendEvent(const std::string& name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent(name);
}

// The epic container's remote counts, rewards and hour spans: never negative, and small enough that
// no later sum, day-to-hour product or date step can overflow.
constexpr std::int64_t kMaxRemoteCount = 1'000'000;
int RemoteInt(const char* key) {
    // Clamped while still 64 bits wide, before the cast: -5 becomes 0 and 5,000,000,000 becomes
    // 1,000,000, where casting first would have cut off the high bits.
    return static_cast<int>(std::clamp<std::int64_t>(RemoteConfigManager::GetValueLong(key), 0, kMaxRemoteCount));
}

// The device's local time stands in when there is no TimeManager.
DateTime Now() {
    if (TimeManager* clock = TimeManager::Instance()) return clock->GetNowTime();
    return DateTimeLocalNow();
}

// A missing key and a text that does not parse both give null, so callers handle them alike.
std::optional<DateTime> StoredDate(const char* key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return DateTimeText::FromUsGeneral(engine::PlayerPrefs::GetString(key, ""));
}
}  // namespace

void Main::Reflect(engine::TypeBuilder<Main>& type) {
    type.Field("GPG", &Main::GPG)
        .Field("ModoRace", &Main::ModoRace)
        .Field("ModoExtreme", &Main::ModoExtreme)
        .Field("NoFreeride", &Main::NoFreeride)
        .Field("_missionCatalogue", &Main::_missionCatalogue)
        .Field("_signInTimeout", &Main::_signInTimeout)
        .Field("_onLoadAdvertTimeout", &Main::_onLoadAdvertTimeout)
        .Field("_referralTimeout", &Main::_referralTimeout);
}
CITYDRIVE_REGISTER_COMPONENT(Main)

Main::Main() = default;

Main::~Main() {
    KvAds::ForgetListener(static_cast<const IKVListener*>(this));
    // Still set only if neither ReferralSystemLoaded nor OnDestroy has removed the handler
    // already.
    if (_referralHandler) ReferralManager::RemoveIntializeHandler(*_referralHandler);
}

Main* Main::Instance() { return g_instance.Get(); }

void Main::Awake() {
    // The player steers by touch for long stretches: the screen must not dim meanwhile.
    engine::Screen::sleepTimeout = engine::Screen::kNeverSleep;
    // A duplicate leaves here with _registered still false, which keeps OnEnable,
    // OnApplicationPause and the shared part of OnDestroy from acting for it.
    if (g_instance.Get() != nullptr && g_instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    g_instance = this;
    _registered = true;
    if (transform()->parent() == nullptr) DontDestroyOnLoad(gameObject());
    Logger::LogMessage(kClass, " Initialize()", logType::debug);
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetTargetFrameRate(60);
    // A catalogue already given through SetMissionManager is kept. If loading fails the pointer
    // stays null, and start-up goes on without missions.
    if (!_missionManager) {
        std::string error;
        std::unique_ptr<MissionScriptable> catalogue = MissionScriptable::Load(_missionCatalogue, &error);
        if (catalogue) {
            _missionManager = std::move(catalogue);
        } else {
            engine::Log::Error(fmt::format("Main: the mission catalogue '{}' could not be loaded: {}", _missionCatalogue, error));
        }
    }
    // The run controller and the mission screens (level selector, results) play from the catalogue
    // start-up holds, so all of them see the same selection and progress.
    if (_missionManager) {
        // The random mode and the 3D mission menu read start-up's mode switches there.
        _missionManager->ModoRace = ModoRace;
        _missionManager->ModoExtreme = ModoExtreme;
        _missionManager->NoFreeride = NoFreeride;
        // Looks Main up at each call instead of capturing a pointer, so a catalogue replaced
        // through SetMissionManager is the one handed out from then on, and callers get null when
        // no Main is registered.
        auto shared = [] {
            Main* main = Main::Instance();
            return main != nullptr ? main->MissionManager() : nullptr;
        };
        Game::SetMissionCatalogueSource(shared);
        MissionScreens::Services().missionManager = shared;
    }
}

void Main::OnEnable() {
    if (!_registered || _enabledOnce) return;
    _enabledOnce = true;
    // Started on its own (a test, or the scene named on the command line), the scene has no start-up
    // to finish: nothing would hand over to the menu, and setting up the game state would only
    // write the player's files behind the back of whoever started it.
    if (LoadingManager::Instance() == nullptr) {
        engine::Log::Debug("Main: no start-up loading screen; the start-up chain is not running");
        return;
    }
    StartRoutine(StartChain());
}

void Main::OnDestroy() {
    if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(static_cast<IKVListener*>(this));
    if (_referralHandler) {
        ReferralManager::RemoveIntializeHandler(*_referralHandler);
        _referralHandler.reset();
    }
    // The sources below belong to the registered instance; a duplicate being destroyed must not
    // disconnect them.
    if (!_registered) return;
    Game::SetMissionCatalogueSource({});
    MissionScreens::Services().missionManager = nullptr;
    if (_missionManager) _missionManager->ClearMissions();
    if (g_instance.Get() == this) g_instance.Reset();
}

void Main::OnApplicationPause(bool paused) {
    // Acts when the application goes into the background, not when it returns.
    if (!paused || !_registered) return;
    Configuration::setLanguague(Configuration::getLanguague());
    for (LanguageText* text : engine::GameObject::FindObjectsOfType<LanguageText>()) {
        if (text->UpdateOnPause()) text->ChangeLanguage(true);
    }
}

engine::Routine Main::StartChain() {
    if (KvAds* ads = KvAds::GetInstance()) ads->AddListener(static_cast<IKVListener*>(this));
    Logger::LogMessage(kClass, "Main started", logType::debug);
    if (LoadingManager* loading = LoadingManager::Instance()) loading->SendStep();
    _signInWatch.SetSeconds(_signInTimeout);
    _signInWatch.Start();
    // Polls a missing handler too, so one that appears within the limit still counts. Expiry
    // leaves the loop just as a completed login does, which lets a player who cannot sign in reach
    // the menu.
    for (;;) {
        SocialPlatformHandler* social = SocialPlatformHandler::Instance();
        if (social != nullptr && social->StateLogin() == LoginState::LoginComplete) break;
        if (_signInWatch.Expired()) break;
        co_await engine::NextFrame();
    }
    // No splash view exists yet, so the game state is set up at once.
    SetStartMode();
    // Does not wait for the advert, whose answer is followed up by its own routine.
    SetEpicContaineRemoteConfig();
}

void Main::SetStartMode() {
    // Public and callable from elsewhere, so the flag keeps a second call from clearing the
    // players and asking for the advert again.
    if (_startModeDone) return;
    _startModeDone = true;
    Configuration& configuration = Configuration::Instance();
    configuration.StartPlayTimeClock();
    if (PlayersManager* players = PlayersManager::Instance()) {
        // Emptied first, so the local player is not added to entries from before.
        players->Players().clear();
        players->CreateLocalPlayer();
    }
    if (_missionManager) {
        _missionManager->LoadStates();
        // Set after LoadStates, so the mission type is freeride whatever the loaded states bring.
        _missionManager->MissionInfo.MissionType = eMission::Freeride;
    }
    if (FirstSession()) SendEvent("load_finished");
    // ReferralSystemLoaded sets IsLoadGame once the menu has been named, so the last start-up step
    // and the advert belong to the time before that.
    if (!configuration.IsLoadGame) {
        if (LoadingManager* loading = LoadingManager::Instance()) loading->SendStep();
        RequestOnLoadAdvert();
    }
    SendFirstMissionAnalytics();
    AnalyticsUtils::SendControlTransimision(configuration.isAutomatic() ? "automatic" : "manual");
    LevelUpgradeResolve::InitUpgrades();
    FeedbackAccesoriesController::InitFeedbackSettings();
}

// Sends one event for each mission counted as available, once per installation: if the five modes
// return 3, 0, 2, 1 and 0, six events go out.
void Main::SendFirstMissionAnalytics() {
    if (engine::PlayerPrefs::GetInt("FirstEntryFirebaseMissionsAnalytics", 0) != 0) return;
    // Marked before sending, so a run that breaks off midway does not send the same events again
    // at the next start.
    engine::PlayerPrefs::SetInt("FirstEntryFirebaseMissionsAnalytics", 1);
    int available = 0;
    for (eMission mode : {eMission::Arrive, eMission::Checkpoint, eMission::Park, eMission::Race, eMission::Truck}) {
        available += MissionsData::GetMissionAvailable(mode);
    }
    for (int i = 0; i < available; ++i) AnalyticsUtils::SendNewMissionCompleted();
}

void Main::RequestOnLoadAdvert() {
    // Has to be set before OnLoaded is called: onAdLoadClosed ignores answers while it is false,
    // and the answer may come inside that call.
    _waitingOnLoadAdvert = true;
    _onLoadWatch.SetSeconds(_onLoadAdvertTimeout);
    _onLoadWatch.Start();
    // Started ahead of the request; once an answer is in, the routine ends at its next check of
    // _onLoadAnswered.
    StartRoutine(OnLoadAdvertWatch());
    if (KvAds* ads = KvAds::GetInstance()) {
        ads->OnLoaded();
    } else {
        engine::Log::Warning("Main: no ads facade; going on without the on-load advert");
        // Goes on at once instead of letting the watchdog run out, 30 s by default.
        onAdLoadClosed(false);
    }
}

engine::Routine Main::OnLoadAdvertWatch() {
    while (!_onLoadAnswered) {
        if (_onLoadWatch.Expired()) {
            onAdLoadClosed(false);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void Main::onAdLoadClosed(bool showedInterstitial) {
    // Only the answer to start-up's own request counts, and only once: a late answer after the
    // watchdog, or an on-load answer of another caller, must not start the referral system twice.
    if (!_waitingOnLoadAdvert || _onLoadAnswered) return;
    // Set before any other work, so an answer arriving during the calls below is turned away by
    // the check above.
    _onLoadAnswered = true;
    if (LoadingManager* loading = LoadingManager::Instance()) loading->ShowCrossPromotion(false);
    if (showedInterstitial) SendEvent("ad_interstitial_onload");
    engine::Log::Debug("on ad load closed ");
    engine::Ref<Main> self(this);
    // Added before Initialize, so a ready event raised during that call is not missed. The handler
    // only sets a flag and leaves the hand-over to ReferralWatch, which means it is never removed
    // from inside its own call here.
    _referralHandler = ReferralManager::AddIntializeHandler([self] {
        if (Main* main = self.Get()) main->_referralReady = true;
    });
    _referralWatch.SetSeconds(_referralTimeout);
    _referralWatch.Start();
    if (ReferralManager* referral = ReferralManager::Instance()) {
        referral->Initialize();
    } else {
        engine::Log::Warning("Main: no referral manager; the menu opens without it");
        // Lets ReferralWatch pass without waiting for its limit.
        _referralReady = true;
    }
    StartRoutine(ReferralWatch());
}

engine::Routine Main::ReferralWatch() {
    // A ready event raised before the handler was added (another start-up path got there first)
    // still counts.
    while (!_referralReady && !ReferralManager::IsReady() && !_referralWatch.Expired()) co_await engine::NextFrame();
    // Reached on the handler's flag, on IsReady or on expiry alike, so a silent referral system
    // delays the menu by its limit, 20 s by default, but does not block it.
    ReferralSystemLoaded();
}

void Main::ReferralSystemLoaded() {
    if (_menuHandedOver) return;
    _menuHandedOver = true;
    // From here on a ready event has nothing left to do, so the handler goes now rather than with
    // the object.
    if (_referralHandler) {
        ReferralManager::RemoveIntializeHandler(*_referralHandler);
        _referralHandler.reset();
    }
    if (FirstSession()) {
        SendEvent("load_callback");
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SetUserProperty("Camera_Selection", "Medium");
    }
    Configuration& configuration = Configuration::Instance();
    // Applied before the menu is named as the target, so the player's sound and music choices are
    // in place by then.
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSounds(configuration.getSound(), configuration.getMusic());
    if (LoadingManager* loading = LoadingManager::Instance()) loading->SetTargetScene(eScene::SceneMenu);
    configuration.IsLoadGame = true;
}

void Main::SetEpicContaineRemoteConfig() {
    const int keysNeeded = RemoteInt("EpicContainerKeysNedeed");
    const int keysDay = RemoteInt("EpicContainerMaxKeysPerDay");
    const int keysPerMission = RemoteInt("EpicContainerMaxKeysPerMission");
    const int cooldown = RemoteInt("EpicContainerCooldownDailyKeys");
    const int restartHours = RemoteInt("EpicContainerRestartTime");
    const int duration = RemoteInt("EpicContainerDuration");
    // The four rewards go straight into EpicContainerInfo. The six values above wait for
    // SetRemoteConfig, because the end date passed along with them is first worked out from the
    // duration and the restart time.
    EpicContainerInfo::gold_coins_small = RemoteInt("EpicContainerGoldCoinsReward_small");
    EpicContainerInfo::silver_coins_small = RemoteInt("EpicContainerSilverCoinsReward_small");
    EpicContainerInfo::gold_coins_big = RemoteInt("EpicContainerGoldCoinsReward_big");
    EpicContainerInfo::silver_coins_big = RemoteInt("EpicContainerSilverCoinsReward_big");

    using std::chrono::hours;
    // Read once, so the comparison and the dates stored below all refer to the same moment.
    const DateTime now = Now();
    DateTime end;
    if (std::optional<DateTime> start = StoredDate("epic_container_start")) {
        // With a duration of 72, an event begun on Monday at 10:00 ends on Thursday at 10:00,
        // however often the game is started in between.
        end = *start + hours(duration);
    } else {
        // No start, or one that does not read as a date: a new event begins now.
        end = now + hours(duration);
        engine::PlayerPrefs::SetString("epic_container_start", DateTimeText::ToUsGeneral(now));
    }
    // A stored restart date overrides the end worked out above.
    if (engine::PlayerPrefs::HasKey("epic_container_restart")) {
        end = now + hours(24 * restartHours);  // days here, as the event screens expect
        const std::optional<DateTime> restart = StoredDate("epic_container_restart");
        // An unreadable restart date counts as one that has run out, so a damaged entry cannot
        // hold the event up for good. The null test has to come first, since reading an empty
        // optional is undefined.
        if (!restart || *restart + hours(restartHours) < now) {
            // Without this key the next start skips the whole block, so the prize mark and the key
            // count are reset once per restart and not at each launch.
            engine::PlayerPrefs::DeleteKey("epic_container_restart");
            engine::PlayerPrefs::SetString("epic_prize_redeem", "YES");
            engine::PlayerPrefs::SetInt("key_ammount", 0);
            end = now + hours(duration);
            engine::PlayerPrefs::SetString("epic_container_start", DateTimeText::ToUsGeneral(end));
        }
    }
    // The end travels as text in the same US format as the stored dates, so it does not depend on
    // the device's culture.
    EpicContainerInfo::SetRemoteConfig(keysNeeded, keysDay, keysPerMission, cooldown, restartHours, duration,
                                       DateTimeText::ToUsGeneral(end));
}
