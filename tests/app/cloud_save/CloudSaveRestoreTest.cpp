// The cloud save end to end on the real scenes and assets, headless: a player wins the first
// destination mission on one device (data folder A), signs in and saves; a second device (data
// folder B) sharing the saved-games store signs in, opens and loads the save, and its menu shows A's
// coins, medal, best time and car. Everything the player does goes through the input layer (taps at
// the widgets' screen centres, a finger held on the pedal); the save, open and load are called on
// the game-services handler's `SavedGames` as the cloud screens call them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "core/cloud/DataCloudPlatformHandler.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "garage/MyStore.h"
#include "garage/menu/GuiCarSelection.h"
#include "missions/ItemMissionInfo.h"
#include "missions/Mission.h"
#include "platform/LocalGameServices.h"
#include "platform/SocialPlatformHandler.h"
#include "rewards/ReferralManager.h"
#include "tests/app/ProgramWorld.h"
#include "tests/app/PlayerSteps.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/IngameMovementController.h"

namespace {

using apptest::ActiveScene;
using apptest::CurrentMission;
using apptest::MenuShown;
using testsupport::TapPoint;

MyStore* Store() { return MyStore::Instance(); }
float Silver() { return Store() ? Store()->FindCurrency(eCurrency::coin1)->stock() : -1.0f; }

/// What the player's progress looks like on a device, as the cloud carries it.
struct Progress {
    float coins = 0;
    MissionState arrive0;
    int car = 0;
    std::map<std::string, int> fitted;  // every non-zero fitted item and upgrade mask
};

// The same progress as the player sees it: the best time travels as text of 7 significant digits,
// so it comes back within a millionth.
void ExpectSame(const Progress& b, const Progress& a, const char* where) {
    EXPECT_FLOAT_EQ(b.coins, a.coins) << where;
    EXPECT_EQ(b.arrive0.State, a.arrive0.State) << where;
    EXPECT_EQ(b.arrive0.Prize, a.arrive0.Prize) << where;
    EXPECT_NEAR(b.arrive0.BestTime, a.arrive0.BestTime, a.arrive0.BestTime * 1e-6f) << where;
    EXPECT_EQ(b.car, a.car) << where;
    EXPECT_EQ(b.fitted, a.fitted) << where;
}

Progress Read() {
    Progress p;
    p.coins = Silver();
    if (const MissionState* state = MissionsData::GetStateMission(eMission::Arrive, 0)) p.arrive0 = *state;
    CarConfigurations& car = Configuration::Instance().Car;
    p.car = static_cast<int>(car.getCar());
    for (int n = 0; n < kCarCount; ++n) {
        const auto c = static_cast<eCar>(n);
        const std::pair<std::string, int> items[] = {{CarConfigurations::PaintKey(c), car.getPaint(c)},
                                                     {CarConfigurations::WheelKey(c), car.getWheel(c)},
                                                     {CarConfigurations::ExhaustKey(c), car.getExhaust(c)},
                                                     {CarConfigurations::SpoilerKey(c), car.getSpoiler(c)},
                                                     {CarConfigurations::UpgradesKey(c), car.getUpgrades(c)}};
        for (const auto& [key, value] : items)
            if (value != 0) p.fitted[key] = value;
    }
    return p;
}

class CloudSaveRestore : public ::testing::Test {
protected:
    CloudSaveRestore() {
        // Both devices' game services keep their saved games in one store.
        LocalGameServices::DefaultSettings().savedGames.folder = store.Path();
    }
    ~CloudSaveRestore() override {
        driver.reset();
        apptest::StopProgramWorld(world);
        LocalGameServices::DefaultSettings() = {};
    }

    /// The program starting over `folder`, as a new process on another device: what a process keeps
    /// for its lifetime (the loaded flag, the referral state, the progress store) starts anew.
    void StartDevice(const std::filesystem::path& folder) {
        driver.reset();
        apptest::StopProgramWorld(world);
        Configuration::Instance().IsLoadGame = false;
        ReferralManager::ResetForTests();
        MissionsData::Unload();
        // A returning player: the first-run tutorial is over.
        apptest::SeedReturningPlayer(folder);
        world = apptest::StartProgramWorld(folder);
        ASSERT_TRUE(world);
        driver = std::make_unique<testsupport::InputDriver>(*world);
    }

    bool Until(const std::function<bool()>& done, int maxFrames) { return driver->Until(done, maxFrames); }
    bool TapWhenReady(const std::string& path, int maxFrames = 60 * 20) {
        return apptest::PlayerSteps(*driver).TapWhenReady(path, maxFrames);
    }
    bool TapWhenReady(const std::function<engine::GameObject*()>& object, int maxFrames = 60 * 20) {
        return apptest::PlayerSteps(*driver).TapWhenReady(object, maxFrames);
    }

    void LaunchToMenu() {
        ASSERT_TRUE(apptest::PlayerSteps(*driver).LaunchToMenu()) << "the start-up chain stands at " << ActiveScene();
        driver->Frames(10);
    }

    /// Menu, Play, Destination, the first card, PLAY, the briefing, the drive, the result's menu button.
    void WinTheFirstDestination() {
        ASSERT_TRUE(TapWhenReady("GuiCarSelection/BtnPlay")) << "Play cannot be tapped";
        ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMissions"; }, 600));
        ASSERT_TRUE(TapWhenReady("GuiLevelSelector/Modes/BtnArrive")) << "Destination cannot be tapped";
        ASSERT_TRUE(TapWhenReady([] {
            std::vector<ItemMissionInfo*> rows = engine::GameObject::FindObjectsOfType<ItemMissionInfo>();
            return rows.empty() ? nullptr : rows.front()->gameObject();
        })) << "no level card can be tapped";
        ASSERT_TRUE(TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn")) << "PLAY cannot be tapped";
        ASSERT_TRUE(Until([] { return ActiveScene() == "SceneInGame"; }, 60 * 30));
        ASSERT_TRUE(apptest::PlayerSteps(*driver).ThroughTheBriefing()) << "no mission started";
        driver->Frames(30);
        auto* pedals = engine::GameObject::FindObjectOfType<IngameMovementController>();
        ASSERT_TRUE(pedals && pedals->_throttleButton);
        const std::optional<glm::vec2> throttle = TapPoint(pedals->_throttleButton->gameObject());
        ASSERT_TRUE(throttle) << "the throttle pedal cannot be touched";
        driver->TouchDown(*throttle);
        Mission* mission = CurrentMission();
        ASSERT_TRUE(Until([&] { return mission->Finished(); }, 60 * 40)) << "the car did not reach the destination";
        driver->TouchUp(*throttle);
        ASSERT_FALSE(mission->Lost());
        ASSERT_TRUE(TapWhenReady("GuiGameOver/Panel/BtnMenu", 60 * 30)) << "the result's menu button cannot be tapped";
        ASSERT_TRUE(Until(MenuShown, 60 * 30)) << "the result screen did not go back to the menu";
        driver->Frames(30);
    }

    /// The cloud-save handler the cloud screens call.
    DataCloudPlatformHandler* SavedGames() {
        SocialPlatformHandler* social = SocialPlatformHandler::Instance();
        return social ? social->SavedGames() : nullptr;
    }
    bool SignedIn() {
        SocialPlatformHandler* social = SocialPlatformHandler::Instance();
        return social && social->Logued();
    }

    testsupport::TempDir store;
    testsupport::TempDir deviceA;
    testsupport::TempDir deviceB;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> driver;
};

}  // namespace

TEST_F(CloudSaveRestore, ASecondDeviceRestoresTheFirstOnesProgressAndRefusesAHostileSave) {
    // Device A: the first destination won, another car shown in the menu, signed in, saved.
    StartDevice(deviceA.Path());
    LaunchToMenu();
    ASSERT_FALSE(HasFatalFailure());
    const float coinsBefore = Silver();
    WinTheFirstDestination();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TapWhenReady("GuiCarSelection/BtnRight")) << "the menu's arrow cannot be tapped";
    driver->Frames(30);
    const Progress a = Read();
    EXPECT_GT(a.coins, coinsBefore) << "the win paid coins";
    EXPECT_EQ(a.arrive0.State, eMissionState::completed);
    EXPECT_NE(a.arrive0.Prize, ePrize::unranked);
    EXPECT_GT(a.arrive0.BestTime, 0.0f);
    EXPECT_NE(a.car, 0) << "the arrow showed another car";

    ASSERT_TRUE(Until([&] { return SignedIn(); }, 60 * 10)) << "the start-up sign-in did not succeed";
    ASSERT_NE(SavedGames(), nullptr) << "the game-services object carries no cloud-save handler";
    std::optional<bool> saved;
    SavedGames()->Save([&](bool ok) { saved = ok; });
    ASSERT_TRUE(Until([&] { return saved.has_value(); }, 60 * 20));
    ASSERT_TRUE(*saved);

    // Device B: a fresh install sharing the store.
    StartDevice(deviceB.Path());
    LaunchToMenu();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(Read().arrive0.State, eMissionState::completed) << "a fresh install has won nothing yet";
    ASSERT_TRUE(Until([&] { return SignedIn(); }, 60 * 10));
    ASSERT_NE(SavedGames(), nullptr);
    std::optional<bool> found;
    TimeSpan played{-1};
    SavedGames()->OpenSavedGame([&](bool ok, TimeSpan time, const std::string&) {
        found = ok;
        played = time;
    });
    ASSERT_TRUE(Until([&] { return found.has_value(); }, 60 * 20));
    EXPECT_TRUE(*found);
    EXPECT_GT(played, TimeSpan::zero());
    std::optional<bool> loaded;
    SavedGames()->LoadSavedGame([&](bool ok) { loaded = ok; });
    ASSERT_TRUE(Until([&] { return loaded.has_value(); }, 60 * 20));
    ASSERT_TRUE(*loaded);
    // The cloud screen then reloads the menu.
    ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
    ASSERT_TRUE(Until(MenuShown, 60 * 30));
    driver->Frames(30);
    const Progress b = Read();
    ExpectSame(b, a, "restored");
    EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiCarSelection>()->ShownCar(), static_cast<eCar>(a.car));
    EXPECT_TRUE(Configuration::Instance().getGPSSavedGameLoaded());

    // A hostile save planted in the store, played longest so the open picks it, loads false and
    // changes nothing.
    const std::string hostile = std::string("\x0E", 1) + "20270101000000" + std::string("\xFF\xFF\xFF\x7F", 4) + "junk";
    nlohmann::json head = {{"playedTimeMs", 999'000'000'000LL}, {"description", "20270101000000|Elsewhere"},
                           {"size", hostile.size()}, {"sequence", 1}};
    std::ofstream(store.Path() / "FilenameSaved.hostile.save", std::ios::binary) << head.dump() << "\n" << hostile;
    const std::string missionsFile = engine::DataFolder::Read(MissionsData::Path()).value_or("");
    loaded.reset();
    SavedGames()->LoadSavedGame([&](bool ok) { loaded = ok; });
    ASSERT_TRUE(Until([&] { return loaded.has_value(); }, 60 * 20));
    EXPECT_FALSE(*loaded);
    ExpectSame(Read(), b, "after the hostile save");
    EXPECT_EQ(Read().arrive0.BestTime, b.arrive0.BestTime);
    EXPECT_EQ(engine::DataFolder::Read(MissionsData::Path()).value_or(""), missionsFile);
}
