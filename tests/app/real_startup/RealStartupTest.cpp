// The shipped start-up path with the links the program installs: the launcher scene, the packaged
// assets and the desktop's local stand-ins for the outside services, driven as a player does
// (taps at the centre of the widgets, through the input layer).
//
// What the game then records is checked where it lands: the analytics log, the stored settings,
// the referral file and the live car.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/AppOptions.h"
#include "app/Backends.h"
#include "app/GameLinks.h"
#include "app/GameStartup.h"
#include "city/TrafficContext.h"
#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "core/TimeManager.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/vehicle/Drivetrain.h"
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/GuiCarSelection.h"
#include "missions/CheckPointController.h"
#include "missions/GuiGameIsOver.h"
#include "missions/ItemMissionInfo.h"
#include "missions/Mission.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/DeepLinkService.h"
#include "platform/KvAds.h"
#include "platform/PrivacyManager.h"
#include "core/LevelUpgradeResolve.h"
#include "rewards/EpicContainerInfo.h"
#include "rewards/InviteLinksManager.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "vehicle/CarController.h"

namespace {

class RealStartup : public ::testing::Test {
protected:
    RealStartup() {
        // The remote values the desktop's configuration service reads from the data folder.
        std::ofstream(data.Path() / "remote_config.json") << R"({
            "video_rewarded_rotation_hours": 30,
            "EpicContainerGoldCoinsReward_small": -500,
            "EpicContainerRestartTime": 99999999999,
            "New_Rate_Reward_Data": "{\"time_in_free_ride_to_rate\": 1, \"rate_frequency\": 5}"
        })";
        // As the program does, for a returning player (the first-run tutorial is over).
        apptest::SeedReturningPlayer(data.Path());
        world = apptest::StartProgramWorld(data.Path());
        EXPECT_TRUE(world);
        driver = std::make_unique<testsupport::InputDriver>(*world);
    }
    ~RealStartup() override {
        driver.reset();
        world.reset();
        PrivacyManager::ConsentSdk().settings = {};
        engine::PlayerPrefs::Close();
        engine::Resources::UnloadUnusedAssets();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Frame();
    }
    bool Until(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world->Frame();
        }
        return done();
    }
    static std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }

    void LaunchToMenu() {
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneLauncher"));
        ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); }, 60 * 90))
            << "the start-up chain stands at " << ActiveScene();
        Step(10);
    }

    /// A finger down and up at the centre of the widget at `path`; false when it is not on screen.
    bool Tap(const std::string& path) {
        engine::GameObject* widget = engine::GameObject::Find(path);
        return widget && Tap(widget);
    }
    bool Tap(engine::GameObject* widget) {
        if (!widget || !widget->activeInHierarchy() || !driver->TapCentre(*widget)) return false;
        Step(2);
        return true;
    }

    /// Everything recorded so far, one line per event or property: "name param=value ...".
    static std::vector<std::string> Recorded() {
        std::vector<std::string> lines;
        AnalyticsManager* analytics = AnalyticsManager::Instance();
        if (!analytics) return lines;
        for (const LocalAnalyticsService::Record& r : analytics->service().Records()) {
            std::string line = r.kind == LocalAnalyticsService::Record::Kind::UserProperty ? "property " : "";
            line += r.name;
            if (r.kind == LocalAnalyticsService::Record::Kind::UserProperty) line += "=" + r.value;
            for (const AnalyticsParameter& p : r.parameters) {
                line += " " + p.name + "=";
                if (const auto* text = std::get_if<std::string>(&p.value)) line += *text;
                else if (const auto* whole = std::get_if<std::int64_t>(&p.value)) line += std::to_string(*whole);
                else line += std::to_string(std::get<double>(p.value));
            }
            lines.push_back(line);
        }
        return lines;
    }
    static bool RecordedLine(const std::string& start) {
        for (const std::string& line : Recorded())
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }

    /// Passes the running mission's checkpoints by putting the car through them, one after another.
    void DriveThroughCheckpoints(Mission& mission, CarController& car) {
        auto* body = car.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        for (int guard = 0; guard < 60 * 60 && !mission.Finished(); ++guard) {
            for (CheckPointController* checkpoint : engine::GameObject::FindObjectsOfType<CheckPointController>()) {
                if (checkpoint->Active()) body->MovePosition(checkpoint->transform()->position() + engine::Vector3{0, 0.6f, 0});
            }
            Step();
        }
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
};

TEST_F(RealStartup, EveryLinkIsInstalledAndTheGameRecordsWhatThePlayerDid) {
    LaunchToMenu();
    EXPECT_EQ(GameLinks::Missing(), std::vector<std::string>{}) << "the links the program installs";

    // The links answer from the real collaborators.
    EXPECT_EQ(Configuration::Services().videoRewardedRotationHours(), 30) << "the remote value";
    // Remote rewards and hour spans that would pay negative coins or overflow are held in range.
    EXPECT_EQ(EpicContainerInfo::gold_coins_small, 0);
    EXPECT_EQ(EpicContainerInfo::restart_time_hours, 1'000'000);
    Configuration::Instance().ShowSocialLoginButton();
    EXPECT_TRUE(Configuration::Instance().SocialLoginButtonInScreen()) << "Main's game-services switch";
    ASSERT_NE(TimeManager::Instance(), nullptr);
    EXPECT_EQ(TimeManager::Instance()->serverTimeText(), KvAds::GetInstance()->GetUtcServerTime())
        << "the trusted clock asked the ads facade's native plugin";

    // A first launch opened from an invitation link: the link is kept and the player is referred.
    const std::string invitation = "https://citydrive.invalid/invite?friendInvite=abc%7CUGxheWVy";
    DeepLinkService::Deliver(invitation);
    Step(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString(InviteLinksManager::kDynamicLinkReceived, ""), invitation);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "ReferralPending.bin"));
    EXPECT_TRUE(RecordedLine("referral_share_instalation"));

    // Sound and music switched off (the settings screen does not exist yet: the facade is what it
    // would call): both user properties are reported.
    Configuration::Instance().changeSound();
    Configuration::Instance().changeMusic();

    // Two checkpoint missions won before: the third is played from the level selector.
    MissionsData::UpdateMission(eMission::Checkpoint, 0, eMissionState::completed, ePrize::gold, 30.0f);
    MissionsData::UpdateMission(eMission::Checkpoint, 1, eMissionState::completed, ePrize::gold, 30.0f);
    MissionsData::UpdateMission(eMission::Checkpoint, 2, eMissionState::available, ePrize::unranked, 0.0f);
    ASSERT_TRUE(Tap("GuiCarSelection/BtnPlay"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMissions" && engine::GameObject::Find("GuiLevelSelector"); }, 300));
    Step(10);
    ASSERT_TRUE(Tap("GuiLevelSelector/Modes/BtnCheckpoint"));
    ASSERT_TRUE(Until([] { return engine::GameObject::FindObjectOfType<ItemMissionInfo>() != nullptr; }, 60));
    Step(5);
    ItemMissionInfo* third = nullptr;
    for (ItemMissionInfo* row : engine::GameObject::FindObjectsOfType<ItemMissionInfo>())
        if (row->actualNode == 2) third = row;
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(Tap(third->gameObject()));
    ASSERT_EQ(AnalyticsUtils::Services().currentMissionNumber(), 2) << "the analytics read the selected mission";
    ASSERT_TRUE(Tap("GuiLevelSelector/Bottom/BtnPlayOn"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneInGame" && Game::Instance() && Game::Instance()->GetCarController(); }, 1200));
    Step(30);
    CarController* car = Game::Instance()->GetCarController();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->getDrivetrain(), nullptr);
    ASSERT_TRUE(car->getDrivetrain()->automatic);

    // The run keeps which speed cameras are live in the stored settings, one key per camera.
    EXPECT_FALSE(TrafficContext::RadarActive(7));
    TrafficContext::SetRadarActive(7, true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_radar7", 0), 1);
    EXPECT_TRUE(TrafficContext::RadarActive(7));
    TrafficContext::SetRadarActive(7, false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_radar7", -1), 0);

    // The first run asks for the controls: manual, then OK. The car on the road changes at once.
    ASSERT_TRUE(Tap("GuiControlSelection/Panel/Manual"));
    EXPECT_FALSE(car->getDrivetrain()->automatic) << "the live car's gearbox";
    ASSERT_TRUE(Tap("GuiControlSelection/Panel/Ok"));

    // The briefing's button starts the count-down, whose end starts the run.
    ASSERT_TRUE(Until([] { return engine::GameObject::Find("GuiTutorialMission/Panel/BtnGo") != nullptr; }, 120));
    Step(5);
    ASSERT_TRUE(Tap("GuiTutorialMission/Panel/BtnGo"));
    Mission* mission = MissionScreens::MissionManager()->MissionInstance();
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(Until([&] { return mission->Initated(); }, 60 * 8)) << "the count-down's end started the run";
    DriveThroughCheckpoints(*mission, *car);
    ASSERT_TRUE(mission->Finished());
    EXPECT_FALSE(mission->Lost());
    ASSERT_TRUE(Until([] { return engine::GameObject::FindObjectOfType<GuiGameIsOver>() != nullptr; }, 60 * 12));

    // Back to the menu from the result screen, then free ride from the selector.
    ASSERT_TRUE(Until([] { return engine::GameObject::Find("GuiGameOver/Panel/BtnMenu") &&
                                  engine::GameObject::Find("GuiGameOver/Panel/BtnMenu")->activeInHierarchy(); }, 60 * 8));
    ASSERT_TRUE(Tap("GuiGameOver/Panel/BtnMenu"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); }, 60 * 40));
    Step(10);
    ASSERT_TRUE(Tap("GuiCarSelection/BtnPlay"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMissions" && engine::GameObject::Find("GuiLevelSelector"); }, 300));
    Step(10);
    ASSERT_TRUE(Tap("GuiLevelSelector/Modes/BtnFreeride"));
    Step(5);
    ASSERT_TRUE(Tap("GuiLevelSelector/Bottom/BtnPlayOn"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneInGame" && Game::Instance() && Game::Instance()->GetCarController(); }, 1200));
    Step(30);
    ASSERT_NE(Game::Instance()->GetCarController()->getDrivetrain(), nullptr);
    EXPECT_FALSE(Game::Instance()->GetCarController()->getDrivetrain()->automatic) << "the stored choice";
    // The remote record's minute of free ride sets the rate prompt's flag.
    Configuration::Instance().FreeRidePlayed = false;
    ASSERT_TRUE(Until([] { return Configuration::Instance().FreeRidePlayed; }, 60 * 70)) << "the rate flag";
    // The pause screen is not in the game yet; its home button is this exit.
    Game::Instance()->GoMenu();
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu"; }, 60 * 40));

    // What the game recorded, in the order it happened.
    const std::vector<std::string> expected = {
        "property Sound=desactivated",
        "property Music=desactivated",
        "missions initialized=checkpoint - 003",
        "property Controls_Transmission=manual",
        "mission_initialized from_freeride=NO",
        "mission_completed",
        "missions completed=checkpoint - 003",
        "freeride initialized=1",
        "freeride finished=1",
    };
    const std::vector<std::string> recorded = Recorded();
    std::size_t at = 0;
    for (const std::string& want : expected) {
        while (at < recorded.size() && recorded[at].rfind(want, 0) != 0) ++at;
        EXPECT_LT(at, recorded.size()) << "not recorded (in order): " << want;
        if (at == recorded.size()) at = 0;
    }
}

// The consent service asks for the game's popup (or never answers): start-up waits for the
// player's tap at the popup, or for its watchdog, and then reaches the menu.
class ConsentAtStartup : public RealStartup {
protected:
    /// Launches with the consent service answering `settings`; taps `button` once `popup` shows.
    void LaunchAnswering(ConsentService::Settings settings, const char* popup, const char* button) {
        PrivacyManager::ConsentSdk().settings = settings;
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneLauncher"));
        if (popup) {
            ASSERT_TRUE(Until([popup] { return engine::GameObject::Find(popup) != nullptr; }, 60 * 5)) << popup;
            Step(60 * 30);  // the player reads as long as they like: no watchdog meanwhile
            EXPECT_NE(engine::GameObject::Find(popup), nullptr);
            EXPECT_EQ(ActiveScene(), "SceneLauncher");
            ASSERT_TRUE(Tap(std::string(popup) + "/Panel/" + button));
            EXPECT_EQ(engine::GameObject::Find(popup), nullptr) << "the popup closed";
        }
        ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu"; }, 60 * 90)) << "start-up stands at " << ActiveScene();
    }
    testsupport::LogCapture logs;
};

TEST_F(ConsentAtStartup, AcceptedInTheGdprPopup) {
    LaunchAnswering({false, ConsentService::Answer::Yes, ConsentService::Zone::GDPR},
                    "Services/PrivacyManager/GuiConsentGDPR", "BtnAccept");
    EXPECT_EQ(PrivacyManager::GetPrivacyConsentStatus(), PrivacyConsentStatus::GDPR_accepted);
}

TEST_F(ConsentAtStartup, RefusedInTheCcpaPopup) {
    LaunchAnswering({false, ConsentService::Answer::Yes, ConsentService::Zone::CCPA},
                    "Services/PrivacyManager/GuiConsentCCPA", "BtnRefuse");
    EXPECT_EQ(PrivacyManager::GetPrivacyConsentStatus(), PrivacyConsentStatus::CCPA_not_accepted);
    EXPECT_TRUE(PrivacyManager::IsConsentCanceled());
}

TEST_F(ConsentAtStartup, NeverAnsweredGoesOnAfterTheWatchdog) {
    ConsentService::Settings silent;
    silent.neverAnswer = true;
    LaunchAnswering(silent, nullptr, nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "no answer from the consent service"));
    EXPECT_EQ(PrivacyManager::GetPrivacyConsentStatus(), PrivacyConsentStatus::Unknown) << "asked again next time";
}

}  // namespace
