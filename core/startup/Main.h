#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/startup/StartupWatchdog.h"
#include "engine/core/Component.h"
#include "platform/IKVListener.h"
#include "rewards/ReferralManager.h"

namespace engine {
template <class T> class TypeBuilder;
}
class MissionScriptable;

/// The persistent start-up controller of "SceneLoadResources", alive for the whole process: waits for
/// the sign-in, sets up the game state, asks for the on-load advert, starts the referral system when
/// the advert has closed, and then names "SceneMenu" as the loading screen's target. Holds the shared
/// mission catalogue and the switches the menus read. Counts start-up steps 5 and 6.
///
/// Singleton kept across scenes: the first one registers, a later copy destroys its own object.
class Main : public engine::Component, public IKVListener {
public:
    static void Reflect(engine::TypeBuilder<Main>& type);
    Main();
    ~Main() override;

    /// The registered controller, or null.
    static Main* Instance();

    /// Sets up the game state (once per process) and, the first time the menu is on its way, asks for
    /// the on-load advert.
    void SetStartMode();
    /// Reads the epic-container event's remote settings and fixes its stored start and end dates.
    void SetEpicContaineRemoteConfig();
    /// The referral system is ready: hands the menu over (once).
    void ReferralSystemLoaded();

    /// The on-load advert closed, or was not shown: starts the referral system (once).
    void onAdLoadClosed(bool showedInterstitial) override;
    void onAdWinClosed(bool) override {}
    void onAdLoseClosed(bool) override {}
    void onAdExitClosed(bool) override {}
    void onAdRewardedClosed(bool) override {}
    void onAdsServerRequestCompleted() override {}
    void onAdRewardInterstitialClosed(bool) override {}

    /// The shared mission catalogue (null when it could not be loaded).
    MissionScriptable* MissionManager() const { return _missionManager.get(); }
    /// Replaces the catalogue (tests, scene bindings).
    void SetMissionManager(std::shared_ptr<MissionScriptable> catalogue) { _missionManager = std::move(catalogue); }

    bool getGPG() const { return GPG; }
    bool getModoRace() const { return ModoRace; }
    bool getModoExtreme() const { return ModoExtreme; }
    bool getNoFreeride() const { return NoFreeride; }
    bool StartModeDone() const { return _startModeDone; }
    bool MenuHandedOver() const { return _menuHandedOver; }

    bool GPG = true;
    bool ModoRace = true;
    bool ModoExtreme = false;
    bool NoFreeride = false;
    /// The catalogue's document under assets/.
    std::string _missionCatalogue = "missions/MissionScriptable.json";
    // Real seconds each outside answer may take before start-up goes on without it.
    float _signInTimeout = 10.0f;
    float _onLoadAdvertTimeout = 30.0f;
    float _referralTimeout = 20.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine StartChain();
    engine::Routine OnLoadAdvertWatch();
    engine::Routine ReferralWatch();
    void RequestOnLoadAdvert();
    void SendFirstMissionAnalytics();

    std::shared_ptr<MissionScriptable> _missionManager;
    StartupWatchdog _signInWatch{"the game-services sign-in", 10.0f};
    StartupWatchdog _onLoadWatch{"the on-load advert", 30.0f};
    StartupWatchdog _referralWatch{"the referral system", 20.0f};
    std::optional<ReferralManager::HandlerId> _referralHandler;
    bool _registered = false;
    bool _enabledOnce = false;
    bool _startModeDone = false;
    bool _waitingOnLoadAdvert = false;
    bool _onLoadAnswered = false;
    bool _referralReady = false;
    bool _menuHandedOver = false;
};
