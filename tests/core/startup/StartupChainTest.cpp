#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/startup/Main.h"
#include "garage/FeedbackAccesoriesController.h"
#include "missions/MissionScriptable.h"
#include "platform/SimulatedDevice.h"
#include "tests/core/startup/StartupFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class StartupChainTest : public testsupport::StartupFixture {
protected:
    /// Steps to the menu; returns every step count seen after `seen`, once per change.
    std::vector<float> RunToMenu(std::vector<float> seen = {}) {
        const bool reached = StepUntil(
            [&] {
            const float now = Steps();
            if (now >= 0.0f && (seen.empty() || seen.back() != now)) seen.push_back(now);
            return ActiveScene() == "SceneMenu";
            },
            4000);
        EXPECT_TRUE(reached) << "the menu was not reached; steps counted: " << Steps();
        return seen;
    }
    /// Frames until the step count reaches `steps`.
    int FramesUntilStep(float steps) {
        int frames = 0;
        while (Steps() < steps && frames < 2400) {
            Step();
            ++frames;
        }
        return frames;
    }
};

// Normal flow: each wait answers in turn, and the bar counts the six steps in their order.
TEST_F(StartupChainTest, NormalFlowCountsSixStepsInOrderAndReachesTheMenu) {
    testsupport::LogCapture log;
    PrivacyManager::ConsentSdk().settings = {false, ConsentService::Answer::Yes, ConsentService::Zone::GDPR};
    Launcher launcher;
    launcher.withPrivacy = true;
    Start(launcher);
    std::vector<float> seen{Steps()};
    Step(10);
    EXPECT_EQ(Steps(), 1.0f) << "language ready, consent popup open";
    privacy->OnAcceptGDPRButtonClick();
    EXPECT_EQ(Steps(), 3.0f) << "tracking answered at once (step 2), fetch wait begun";
    seen.push_back(Steps());
    ASSERT_NE(init.Get(), nullptr);
    EXPECT_TRUE(init.Get()->activeSelf());
    Step(10);
    EXPECT_EQ(Steps(), 3.0f) << "still waiting for the fetch";
    remote->OnFetchCompleted();
    Step();
    EXPECT_EQ(ActiveScene(), "SceneLoadResources");
    EXPECT_EQ(Steps(), 5.0f) << "fetch completed (step 4), and Main started in the scene it loaded";
    seen = RunToMenu(seen);
    EXPECT_EQ(seen, (std::vector<float>{1, 3, 5, 6}));
    EXPECT_TRUE(Configuration::Instance().IsLoadGame);
    ASSERT_NE(Main::Instance(), nullptr);
    EXPECT_TRUE(Main::Instance()->StartModeDone());
    EXPECT_TRUE(std::filesystem::exists(FeedbackAccesoriesController::Path())) << "the seen garage items were loaded";
    Step();
    EXPECT_EQ(LoadingManager::Instance(), nullptr) << "the start-up screen removes itself in the menu";
    EXPECT_TRUE(EventSent("load_finished"));
    EXPECT_TRUE(EventSent("load_callback"));
    EXPECT_FALSE(EventSent("ad_interstitial_onload"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "referral")) << "the referral manager was there in time";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no answer")) << "no watchdog stepped in";
}

// The first fetch may complete before the start-up object looks, later on the main thread, or on
// the fetch's worker thread: each way the chain goes on by the next frame and reaches the menu.
enum class FetchReady { Before, After, OnWorkerThread };
class StartupFetchTest : public StartupChainTest, public ::testing::WithParamInterface<FetchReady> {};

TEST_P(StartupFetchTest, RemoteConfigurationReadyBeforeAfterOrOnAWorkerThread) {
    Launcher launcher;
    launcher.remoteReadyBeforeStart = GetParam() == FetchReady::Before;
    Start(launcher);
    if (GetParam() == FetchReady::Before) {
        EXPECT_EQ(ActiveScene(), "SceneLoadResources") << "steps 3 and 4 within the launcher's first frame";
    } else {
        Step(5);
        EXPECT_EQ(Steps(), 3.0f);
        if (GetParam() == FetchReady::After) {
            remote->OnFetchCompleted();
        } else {
            std::thread worker([this] { remote->OnFetchCompleted(); });
            worker.join();
        }
        Step();
        EXPECT_GE(Steps(), 4.0f);
    }
    RunToMenu();
}
INSTANTIATE_TEST_SUITE_P(Timing, StartupFetchTest,
                         ::testing::Values(FetchReady::Before, FetchReady::After, FetchReady::OnWorkerThread));

// A sign-in that never answers ends in the handler's own 5-second time-out; with no handler at all
// the chain's watchdog gives up and says so. Either way the menu is reached.
TEST_F(StartupChainTest, SignInNeverAnsweredEndsAtTheHandlersTimeOut) {
    testsupport::LogCapture log;
    Launcher launcher;
    launcher.remoteReadyBeforeStart = true;
    launcher.signIn = LocalGameServices::Settings{};
    launcher.signIn->signIn = LocalGameServices::SignIn::Never;
    Start(launcher);
    FramesUntilStep(5.0f);
    const int frames = FramesUntilStep(6.0f);
    EXPECT_GE(frames / 60.0f, 4.9f);
    EXPECT_LT(frames / 60.0f, 6.0f);
    RunToMenu();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "sign-in"));
}

TEST_F(StartupChainTest, NoSignInHandlerWaitsForTheWatchdogWithAWarning) {
    testsupport::LogCapture log;
    Launcher launcher;
    launcher.remoteReadyBeforeStart = true;
    launcher.signIn.reset();
    Start(launcher);
    FramesUntilStep(5.0f);
    const int frames = FramesUntilStep(6.0f);
    EXPECT_GE(frames / 60.0f, 9.9f) << "Main's default sign-in limit is 10 s";
    RunToMenu();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sign-in"));
}

// The on-load advert: switched off remotely (answered at once with false), declined, shown, or never
// answered (the watchdog closes it). Only a shown advert is reported; every case reaches the menu.
struct AdvertCase {
    const char* name;
    RuntimePlatform platform;
    AdvertSimulation::Mode mode;
    bool reported;
    bool watchdogWarning;
};
class StartupAdvertTest : public StartupChainTest, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(StartupAdvertTest, OnLoadAdvertOffFalseTrueOrSilent) {
    const AdvertCase& c = GetParam();
    testsupport::LogCapture log;
    SimulatedDevice device;
    Launcher launcher;
    launcher.remoteReadyBeforeStart = true;
    launcher.ads.platform = c.platform;
    launcher.ads.bridge = &device;
    launcher.ads.adverts.mode = c.mode;
    launcher.ads.adverts.showSeconds = 1.0f;
    Start(launcher);
    RunToMenu();
    EXPECT_EQ(EventSent("ad_interstitial_onload"), c.reported);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "on-load advert"), c.watchdogWarning);
}
INSTANTIATE_TEST_SUITE_P(
    Answers, StartupAdvertTest,
    ::testing::Values(AdvertCase{"off", RuntimePlatform::Android, AdvertSimulation::Mode::DeclineAtOnce, false, false},
                      AdvertCase{"false", RuntimePlatform::LinuxEditor, AdvertSimulation::Mode::DeclineAtOnce, false, false},
                      AdvertCase{"true", RuntimePlatform::LinuxEditor, AdvertSimulation::Mode::ShowFor, true, false},
                      AdvertCase{"silent", RuntimePlatform::IPhonePlayer, AdvertSimulation::Mode::DeclineAtOnce, false, true}),
    [](const ::testing::TestParamInfo<AdvertCase>& info) { return std::string(info.param.name); });

// The date clean-up of the older releases runs once per installation.
TEST_F(StartupChainTest, DateCleanUpRunsOnlyOnce) {
    const char* dated[] = {"LastGiftDate", "lastTimeSafeboxActive", "IDQuest_driftDateTimeActive",
                           "LocoPorLasRampasDateTimeExpiration"};
    for (const char* key : dated) engine::PlayerPrefs::SetString(key, "3/5/2020 7:08:09 AM");
    engine::PlayerPrefs::SetString("epic_container_start", "3/5/2020 7:08:09 AM");
    GameLauncher::FixStoredDatesOnce();
    for (const char* key : dated) EXPECT_EQ(engine::PlayerPrefs::GetString(key, "absent"), "") << key;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("epic_container_start"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("fixedDateUnity", 0), 1);

    // A later launch finds the mark and leaves every date alone.
    for (const char* key : dated) engine::PlayerPrefs::SetString(key, "1/2/2027 1:00:00 PM");
    engine::PlayerPrefs::SetString("epic_container_start", "1/2/2027 1:00:00 PM");
    GameLauncher::FixStoredDatesOnce();
    for (const char* key : dated) EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""), "1/2/2027 1:00:00 PM") << key;
    EXPECT_EQ(engine::PlayerPrefs::GetString("epic_container_start", ""), "1/2/2027 1:00:00 PM");
}

// The referral system answering after the bar is full: the menu waits for it.
TEST_F(StartupChainTest, FullBarWaitsForTheReferralSystem) {
    engine::PlayerPrefs::SetInt("DynamicLinkShared", 1);
    ReferralManager::NamesCallback answer;
    ReferralManager::Services().openedInvitations = [&](ReferralManager::NamesCallback a) { answer = a; };
    WriteAsset("scenes/SceneLoadResources.json", R"({"name": "SceneLoadResources", "objects": [
        {"name": "ReferralManager", "components": [{"type": "ReferralManager", "fields": {"_debug": true}}]},
        {"name": "Main", "components": [{"type": "Main"}]}]})");
    Launcher launcher;
    launcher.remoteReadyBeforeStart = true;
    Start(launcher);
    ASSERT_TRUE(StepUntil([&] { return loading.Get() != nullptr && loading.Get()->BarValue() >= 1.0f; }));
    Step(60);
    EXPECT_NE(ActiveScene(), "SceneMenu");
    ASSERT_TRUE(answer) << "the referral system asked the invitation service";
    answer({});
    RunToMenu();
}

// Start-up's mode switches reach the catalogue the random mode and the 3D mission menu read.
TEST_F(StartupChainTest, TheModeSwitchesReachTheCatalogue) {
    WriteAsset("scenes/SceneLoadResources.json", R"({"name": "SceneLoadResources", "objects": [
        {"name": "Main", "components": [{"type": "Main", "fields":
            {"ModoRace": false, "ModoExtreme": true, "NoFreeride": true}}]}]})");
    Launcher launcher;
    launcher.remoteReadyBeforeStart = true;
    Start(launcher);
    RunToMenu();
    ASSERT_NE(Main::Instance(), nullptr);
    const MissionScriptable* catalogue = Main::Instance()->MissionManager();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_FALSE(catalogue->ModoRace);
    EXPECT_TRUE(catalogue->ModoExtreme);
    EXPECT_TRUE(catalogue->NoFreeride);
}

}  // namespace
