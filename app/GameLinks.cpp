#include "app/GameLinks.h"

#include <algorithm>
#include <memory>

// Game.h leans on the object headers being seen first.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "core/Configuration.h"
#include "core/TimeManager.h"
#include "core/loading/LoadingManager.h"
#include "core/run/Game.h"
#include "core/startup/Main.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/ConnectionCheck.h"
#include "platform/GameServicesIds.h"
#include "platform/KvAds.h"
#include "platform/PrivacyManager.h"
#include "platform/RemoteConfigManager.h"
#include "platform/ServicesInit.h"
#include "rewards/InviteLinksManager.h"
#include "rewards/ReferralManager.h"
#include "ui/GuiTutorial.h"
#include "vehicle/CarController.h"
#include "vehicle/CarUpgrades.h"

namespace {

// The remote rewarded-video window is applied as minutes; a minute at least and a year at most keep a
// wild remote value from freezing or flooding the rewarded offers.
constexpr long long kMinRewardedWindowMinutes = 1;
constexpr long long kMaxRewardedWindowMinutes = 365LL * 24 * 60;

// The mission catalogue start-up holds (the run controller's own one when started without it).
MissionScriptable* Catalogue() { return MissionScreens::MissionManager(); }

// Whether the device reaches the internet: the connection check's last answer when the build names
// an address to probe; a build without one (the desktop) is taken as online.
bool DeviceOnline() {
    static const std::string address = GameServicesIds::ConnectionCheckAddress();
    if (address.empty()) return true;
    static ConnectionCheck check(address);
    return check.HasConnection();
}

// The running drag race's rule: the run controller exists and its mission is a drag race.
bool DragRaceInProgress() {
    Game* game = Game::Instance();
    MissionScriptable* missions = game ? game->MissionManager() : nullptr;
    return missions && missions->MissionInfo.MissionType == eMission::DragRace;
}

void InstallConfiguration() {
    Configuration::Links& links = Configuration::Services();
    // The trusted clock and the play clock answer from TimeManager and steady_clock by themselves.
    links.videoRewardedRotationHours = [] {
        return std::clamp<long long>(RemoteConfigManager::GetValueLong("video_rewarded_rotation_hours"),
                                     kMinRewardedWindowMinutes, kMaxRewardedWindowMinutes);
    };
    links.userProperty = [](const std::string& name, const std::string& value) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SetUserProperty(name, value);
    };
    links.controlTransmission = [](const std::string& name) { AnalyticsUtils::SendControlTransimision(name); };
    links.dragRaceInProgress = DragRaceInProgress;
    links.applyGearbox = [](bool) {
        // The car re-reads the choice itself, so a drag race stays manual.
        Game* game = Game::Instance();
        if (CarController* car = game ? game->GetCarController() : nullptr) car->changeAutomatic();
    };
    links.gameServicesEnabled = [] {
        const Main* main = Main::Instance();
        return main && main->getGPG();
    };
}

void InstallAnalytics() {
    AnalyticsUtils::Links& links = AnalyticsUtils::Services();
    links.currentMissionType = [] {
        const MissionScriptable* missions = Catalogue();
        return missions ? missions->MissionInfo.MissionType : eMission::Freeride;
    };
    links.currentMissionNumber = [] {
        const MissionScriptable* missions = Catalogue();
        return missions ? missions->MissionInfo.Number : 0;
    };
    links.missionFromFreeride = [] {
        const MissionScriptable* missions = Catalogue();
        return missions && missions->AccesFromFreeride;
    };
}

void InstallServices() {
    ServicesInit::Links& links = ServicesInit::Services();
    links.setReferred = [](bool referred) {
        if (referred) ReferralManager::MarkReferred();
    };
    links.storeDynamicLinkInvitation = InviteLinksManager::StoreDynamicLinkInvitation;
    // The native plugin behind the ads facade knows the server's time.
    TimeManager::SetServerTimeSource([] {
        KvAds* ads = KvAds::GetInstance();
        return ads ? ads->GetUtcServerTime() : std::string();
    });
    LoadingManager::Services().hasNetwork = DeviceOnline;
    PrivacyManager::Links& privacy = PrivacyManager::Services();
    privacy.hasNetwork = DeviceOnline;
    privacy.openUrl = [](const std::string& url) {
        if (KvAds* ads = KvAds::GetInstance()) ads->OpenUrl(url);
    };
    privacy.closeApp = [] {
        if (KvAds* ads = KvAds::GetInstance()) ads->CloseApp();
    };
}

// The first-run tutorial: the mission screens open its steps, and it reads the upgrade price of the
// car on show (the menu's or the garage's model of the selected car).
void InstallTutorial() {
    MissionScreens::Services().showTutorial = [](int state, engine::GameObject* owner) {
        GuiTutorial::Open(static_cast<eTutorialState>(state), owner);
    };
    GuiTutorial::Services().speedUpgradePrice = []() -> std::optional<int> {
        const eCar shown = Configuration::Instance().Car.getCar();
        for (CarUpgrades* upgrades : engine::GameObject::FindObjectsOfType<CarUpgrades>()) {
            const CarController* car = upgrades->GetComponent<CarController>();
            if (!car || car->CarType() != shown) continue;
            if (const auto price = upgrades->getStorePrice(eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level1))
                return static_cast<int>(price->Price());
        }
        return std::nullopt;
    };
}

}  // namespace

void GameLinks::Install() {
    InstallConfiguration();
    InstallAnalytics();
    InstallServices();
    InstallTutorial();
}

std::vector<std::string> GameLinks::Missing() {
    std::vector<std::string> missing;
    auto check = [&missing](bool set, const char* name) {
        if (!set) missing.emplace_back(name);
    };
    const Configuration::Links& configuration = Configuration::Services();
    check(bool(configuration.videoRewardedRotationHours), "Configuration.videoRewardedRotationHours");
    check(bool(configuration.userProperty), "Configuration.userProperty");
    check(bool(configuration.controlTransmission), "Configuration.controlTransmission");
    check(bool(configuration.dragRaceInProgress), "Configuration.dragRaceInProgress");
    check(bool(configuration.applyGearbox), "Configuration.applyGearbox");
    check(bool(configuration.gameServicesEnabled), "Configuration.gameServicesEnabled");
    const AnalyticsUtils::Links& analytics = AnalyticsUtils::Services();
    check(bool(analytics.currentMissionType), "AnalyticsUtils.currentMissionType");
    check(bool(analytics.currentMissionNumber), "AnalyticsUtils.currentMissionNumber");
    check(bool(analytics.missionFromFreeride), "AnalyticsUtils.missionFromFreeride");
    const ServicesInit::Links& services = ServicesInit::Services();
    check(bool(services.setReferred), "ServicesInit.setReferred");
    check(bool(services.storeDynamicLinkInvitation), "ServicesInit.storeDynamicLinkInvitation");
    check(TimeManager::HasServerTimeSource(), "TimeManager.serverTimeSource");
    check(bool(LoadingManager::Services().hasNetwork), "LoadingManager.hasNetwork");
    const PrivacyManager::Links& privacy = PrivacyManager::Services();
    check(bool(privacy.hasNetwork), "PrivacyManager.hasNetwork");
    check(bool(privacy.openUrl), "PrivacyManager.openUrl");
    check(bool(privacy.closeApp), "PrivacyManager.closeApp");
    check(bool(MissionScreens::Services().showTutorial), "MissionScreens.showTutorial");
    check(bool(GuiTutorial::Services().speedUpgradePrice), "GuiTutorial.speedUpgradePrice");
    return missing;
}
