#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/MyStore.h"
#include "garage/StoragePrefs.h"
#include "garage/StoreInventorySerializer.h"
#include "missions/GuiGameIsOver.h"
#include "missions/Mission.h"
#include "platform/KvAds.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/RemoteConfigManager.h"
#include "tests/missions/MissionScreensFixture.h"

namespace {

class ResultScreen : public MissionScreensFixture {
protected:
    ResultScreen() {
        InstallGame();
        KvAdsSetup setup;
        setup.adverts.mode = AdvertSimulation::Mode::ShowFor;
        setup.adverts.showSeconds = 0.1f;
        ads = engine::GameObject::Create("KvAds")->AddComponent<KvAds>(setup);
        auto* object = engine::GameObject::Create("Store");
        object->AddComponent<KvLib::Store::StoragePrefs>();
        object->AddComponent<KvLib::Store::StoreInventorySerializer>();
        store = object->AddComponent<MyStore>();
        Step();
    }

    /// Remote values as the fetched configuration would give them.
    void Remote(const std::string& json) {
        LocalRemoteConfigService::Options options;
        options.file = _remote.Path() / "remote_config.json";
        std::ofstream(options.file) << json;
        auto* manager = engine::GameObject::Create("Services")->AddComponent<RemoteConfigManager>(
            std::make_unique<LocalRemoteConfigService>(options));
        manager->Initialize();
        for (int i = 0; i < 5000 && !manager->IsInitialized(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_TRUE(manager->IsInitialized());
    }

    /// Builds mission `number` of `mode` as the running mission; a lost run ends wrecked or on time.
    Mission* Run(eMission mode, int number, bool won, ePrize prize = ePrize::gold, bool wrecked = false) {
        missions->MissionInfo = {mode, number};
        missions->CreateMission();
        Mission* mission = missions->MissionInstance();
        EXPECT_NE(mission, nullptr);
        if (!mission) return nullptr;
        mission->gameObject()->SetActive(true);
        if (won) {
            mission->SetPrize(prize);
            return mission;
        }
        game.car = engine::GameObject::Create("Car");
        game.damage = wrecked ? 1.0f : 0.0f;
        mission->SetInitated(true);
        for (int i = 0; i < 400 && !mission->Lost(); ++i) Step(1, 0.25);
        EXPECT_TRUE(mission->Lost());
        return mission;
    }

    GuiGameIsOver* OpenResult() {
        engine::GameObject* screen = Open("GuiGameOver");
        return screen ? screen->GetComponent<GuiGameIsOver>() : nullptr;
    }
    static std::string Panel(GuiGameIsOver* screen, const std::string& path) { return TextAt(screen->gameObject(), "Panel/" + path); }
    static bool PanelShown(GuiGameIsOver* screen, const std::string& path) { return Shown(screen->gameObject(), "Panel/" + path); }
    /// Runs frames of real time until `seconds` have passed.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 1); }

    KvAds* ads = nullptr;
    MyStore* store = nullptr;

private:
    testsupport::TempDir _remote;
};

// The count-up shows the penalty one step after opening, then the bonus, and ends three steps in on
// mission + penalty + bonus; between steps the total blends.
TEST_F(ResultScreen, CountUpEndsAtMissionPlusPenaltyPlusBonus) {
    struct Case {
        int mission, penalty, hang, overtakes, drift;
        const char* penaltyText;
        const char* bonusText;
        const char* total;
    };
    const std::vector<Case> cases{{1000, -150, 100, 50, 150, "<sprite=0> -150", "<sprite=0> +300", "<sprite=0> 1,150"},
                                  {800, 0, 0, 0, 0, "<sprite=0> 0", "<sprite=0> 0", "<sprite=0> 800"}};
    for (const Case& c : cases) {
        game.missionScore = c.mission;
        game.penalty = c.penalty;
        game.hangTime = c.hang;
        game.overtakes = c.overtakes;
        game.drift = c.drift;
        Run(eMission::Arrive, 1, true);
        GuiGameIsOver* screen = OpenResult();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Panel(screen, "TotalRow/Total"), "<sprite=0> " + Configuration::NumberToString(c.mission, 0));
        Wait(screen->_timeIdle);
        EXPECT_EQ(screen->AnimState(), GuiGameIsOver::StateAnim::Crashes);
        EXPECT_EQ(Panel(screen, "CrashPenaltyRow/CrashPenalty"), c.penaltyText);
        Step(static_cast<int>(screen->_timeIdle * 30.0f));  // half a step
        const int halfway = c.mission + c.penalty / 2;
        EXPECT_NEAR(std::stoi(Panel(screen, "TotalRow/Total").substr(11)), halfway, std::abs(c.penalty) / 10 + 1);
        Wait(screen->_timeIdle * 2.0f);
        EXPECT_EQ(screen->AnimState(), GuiGameIsOver::StateAnim::Finished);
        EXPECT_EQ(Panel(screen, "BonusRow/Bonus"), c.bonusText);
        EXPECT_EQ(Panel(screen, "TotalRow/Total"), c.total);
        GuiManager::Instance()->DestroyAllGui();
        Step();
    }
}

// A won run shows its medal times and the coins; the top speed of a race is labelled in km/h.
TEST_F(ResultScreen, WonRunShowsTimesCarAndCoins) {
    game.missionScore = 1200;
    MissionsData::UpdateMission(eMission::Arrive, 2, eMissionState::completed, ePrize::gold, 61.5f);
    Run(eMission::Arrive, 2, true);
    GuiGameIsOver* screen = OpenResult();
    EXPECT_TRUE(PanelShown(screen, "WinTitle"));
    EXPECT_FALSE(PanelShown(screen, "LoseTitle"));
    EXPECT_EQ(Panel(screen, "BestTimeRow/BestTime"), "01:01:50");
    EXPECT_TRUE(PanelShown(screen, "TimeElapsedRow"));
    EXPECT_FALSE(PanelShown(screen, "MaxSpeedRow"));
    EXPECT_EQ(Panel(screen, "Coins/CoinsReward"), "1,200");
    EXPECT_EQ(Panel(screen, "DoubleCoinsEnabled/TextCoinsDouble"), "<sprite=0>  +1,200");
    EXPECT_EQ(Panel(screen, "CarText"), "SPARROW GT");
    // A stored car the registry does not know reads as the starter car.
    engine::PlayerPrefs::SetInt("Car", 46);
    GuiManager::Instance()->DestroyAllGui();
    Step();
    screen = OpenResult();
    EXPECT_EQ(Panel(screen, "CarText"), "SPARROW GT");
}

// A lost race shows its top speed, in the unit it is measured in.
TEST_F(ResultScreen, LostRaceShowsTopSpeedInKmh) {
    game.maxSpeed = 187.4f;
    // The packaged catalogue has no races yet: a lost run is shown as the race it claims to be.
    Run(eMission::Arrive, 0, false);
    missions->MissionInfo = {eMission::Race, 0};
    GuiGameIsOver* screen = OpenResult();
    EXPECT_EQ(Panel(screen, "MaxSpeedRow/MaxSpeed"), "187 KM/H");
    EXPECT_EQ(Panel(screen, "LoseText"), languages->GetValue("lbl_race_lost"));
}

// Each watched double-coins video pays the difference to the doubled total, while the offer is live
// and below its limit; a remote limit above two is held at two; another requester's video pays nothing.
TEST_F(ResultScreen, DoubleCoinsPayOnlyOurOwnVideosUpToTheLimit) {
    struct Case {
        const char* remote;
        int expectedLimit;
        std::vector<float> balances;  // after each of three presses
    };
    const std::vector<Case> cases{{R"({"CantRewardGameOver": 1})", 1, {500, 500, 500}},
                                  {R"({"CantRewardGameOver": 5})", 2, {500, 1500, 1500}},
                                  {R"({"CantRewardGameOver": 0})", 0, {0, 0, 0}}};
    for (const Case& c : cases) {
        Remote(c.remote);
        game.doubleCoins = 0;
        game.missionScore = 500;
        const float start = store->SilverBalance();
        Run(eMission::Arrive, 1, true);
        GuiGameIsOver* screen = OpenResult();
        EXPECT_EQ(screen->CantRewardGameOver(), c.expectedLimit) << c.remote;
        EXPECT_EQ(PanelShown(screen, "DoubleCoinsEnabled"), c.expectedLimit > 0) << c.remote;

        // Someone else's video closing while the screen listens pays nothing here.
        ads->ShowRewardedAd("DailyGift");
        Wait(0.3f);
        EXPECT_FLOAT_EQ(store->SilverBalance(), start) << c.remote;

        for (std::size_t press = 0; press < c.balances.size(); ++press) {
            screen->DoubleCoinsPressed();
            Wait(0.3f);
            EXPECT_FLOAT_EQ(store->SilverBalance() - start, c.balances[press]) << c.remote << " press " << press;
        }
        EXPECT_FALSE(PanelShown(screen, "DoubleCoinsEnabled")) << c.remote;
        EXPECT_TRUE(PanelShown(screen, "DoubleCoinsDisabled")) << c.remote;
        GuiManager::Instance()->DestroyAllGui();
        Step();
        engine::Object::Destroy(engine::GameObject::Find("Services"));
        Step();
    }
}

// A lost run offers no double coins, whatever the video says.
TEST_F(ResultScreen, LostRunOffersNoDoubleCoins) {
    game.missionScore = 700;
    const float start = store->SilverBalance();
    Run(eMission::Arrive, 0, false, ePrize::unranked, true);
    GuiGameIsOver* screen = OpenResult();
    EXPECT_TRUE(PanelShown(screen, "LoseTitle"));
    EXPECT_EQ(Panel(screen, "LoseText"), languages->GetValue("lbl_car_destroyed"));
    EXPECT_EQ(Panel(screen, "TotalRow/Total"), "-");
    EXPECT_FALSE(PanelShown(screen, "DoubleCoinsEnabled"));
    screen->DoubleCoinsPressed();
    screen->onAdRewardedClosed(true);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(store->SilverBalance(), start);
    EXPECT_EQ(screen->AnimState(), GuiGameIsOver::StateAnim::Idle);
}

// Every way on reaches the run controller's right exit with the right mission selected.
TEST_F(ResultScreen, WaysOnReachTheRightPlace) {
    struct Case {
        const char* name;
        int number;
        bool won;
        bool fromFreeride;
        const char* button;
        const char* way;
        eMission nextType;
        int nextNumber;
    };
    const std::vector<Case> cases{
        {"next", 3, true, false, "BtnContinue", "ContinueMission", eMission::Arrive, 4},
        {"restart", 3, true, false, "BtnRestartLeft", "Restart", eMission::Arrive, 3},
        {"menu", 3, true, false, "BtnMenu", "GoMenu", eMission::Arrive, 3},
        {"last mission", 9, true, false, "BtnContinue", "GoMenu", eMission::Arrive, 9},
        {"back to free ride", 3, true, true, "BtnContinue", "BackToFreeMode", eMission::Freeride, 0},
        {"next from free ride", 3, true, true, "ContinueOutFreeride", "ContinueMission", eMission::Arrive, 4},
        {"restart after a loss", 3, false, false, "BtnRestartRight", "Restart", eMission::Arrive, 3},
    };
    for (const Case& c : cases) {
        game.ways.clear();
        Run(eMission::Arrive, c.number, c.won);
        missions->AccesFromFreeride = c.fromFreeride;
        GuiGameIsOver* screen = OpenResult();
        ASSERT_TRUE(PanelShown(screen, c.button)) << c.name;
        Press(screen->gameObject(), std::string("Panel/") + c.button);
        Press(screen->gameObject(), std::string("Panel/") + c.button);  // a second press changes nothing
        EXPECT_EQ(game.ways, std::vector<std::string>{c.way}) << c.name;
        EXPECT_EQ(missions->MissionInfo.MissionType, c.nextType) << c.name;
        EXPECT_EQ(missions->MissionInfo.Number, c.nextNumber) << c.name;
        GuiManager::Instance()->DestroyAllGui();
        Step();
    }
}

// Winning the last mission of a mode wraps the next number to 0, sets the mode's flag once and offers
// another mode.
TEST_F(ResultScreen, LastMissionWonSetsTheModeFlagAndOffersAnotherMode) {
    Run(eMission::Arrive, 9, true);
    GuiGameIsOver* screen = OpenResult();
    EXPECT_TRUE(screen->LastMission());
    EXPECT_EQ(screen->NextMissionNumber(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Arrivelastimision", 0), 1);
    EXPECT_TRUE(PanelShown(screen, "BtnPlayAnother"));
}

// A failed mission that was completed before offers the next level; a failed first attempt does not.
TEST_F(ResultScreen, FailedMissionOffersTheNextLevelOnlyWhenDoneBefore) {
    for (bool doneBefore : {false, true}) {
        if (doneBefore) MissionsData::UpdateMission(eMission::Arrive, 4, eMissionState::completed, ePrize::silver, 50);
        Run(eMission::Arrive, 4, false);
        GuiGameIsOver* screen = OpenResult();
        EXPECT_EQ(Panel(screen, "LoseText"), languages->GetValue("lbl_timeisup")) << doneBefore;
        EXPECT_EQ(PanelShown(screen, "BtnContinue"), doneBefore) << doneBefore;
        if (doneBefore) {
            EXPECT_EQ(Panel(screen, "BtnContinue/TxtContinue"), languages->GetValue("lbl_next_level"));
        }
        GuiManager::Instance()->DestroyAllGui();
        Step();
    }
}

}  // namespace
