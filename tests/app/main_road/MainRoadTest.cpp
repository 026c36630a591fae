// The main road of the game, end to end on the program's headless backends and real assets: the
// launcher, the menu, an owned car, the missions scene, the first destination mission, its run driven by an
// autopilot through the car's input record, and the player's state after a restart.
//
// Driven as a player would: buttons are pressed by name, the car is steered only through its
// input record. Links of the road that the game does not have yet are named where the test
// stands in for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/Backends.h"
#include "app/GameLinks.h"
#include "app/GameTypes.h"
#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "core/LevelUpgradeResolve.h"
#include "core/MissionsData.h"
#include "city/CityLoader.h"
#include "core/run/Game.h"
#include "core/run/InGameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "garage/MyStore.h"
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/GuiCarSelection.h"
#include "missions/CheckPointController.h"
#include "missions/ItemMissionInfo.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "missions/Mission.h"
#include "tests/support/TempDir.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/IngameDirectionController.h"
#include "vehicle/IngameMovementController.h"
#include "vehicle/KeyboardControls.h"

namespace {

class MainRoad : public ::testing::Test {
protected:
    MainRoad() {
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(data.Path());
        engine::PlayerPrefs::DeleteAll();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        StartProgram();
    }
    ~MainRoad() override {
        world.reset();
        engine::PlayerPrefs::Close();
        engine::Resources::UnloadUnusedAssets();
    }

    /// The program starting: a new world over the same data folder, set up as the program does.
    void StartProgram() {
        world.reset();
        Configuration::Instance().CarSelectionShowed = false;
        CarInformationSource::Reset();
        LevelUpgradeResolve::Unload();
        AppOptions options;
        options.headless = true;
        world = std::make_unique<engine::World>(Backends::MakeClock(options));
        ASSERT_TRUE(Backends::Install(*world, options));
        RegisterGameTypes();
        GameLinks::Install();
        // As the program does: the in-game scene gets the generated city and its run controller.
        CityLoader::BuildWithScene("SceneInGame");
        InGameScene::BuildWithScene("SceneInGame");
    }
    /// Starts at the launcher and waits (bounded) for the start-up chain to hand over to the menu.
    void LaunchToMenu() {
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneLauncher"));
        ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); }, 60 * 90))
            << "the start-up chain did not reach the menu; it stands at " << ActiveScene();
        Step(10);
    }
    /// The shared mission catalogue start-up holds.
    static MissionScriptable* Catalogue() { return MissionScreens::MissionManager(); }
    /// Restarts the program: the world goes, the settings store is closed and opened again.
    void RestartProgram() {
        world.reset();
        engine::PlayerPrefs::Close();
        ASSERT_TRUE(engine::PlayerPrefs::Open(data.Path()));
        StartProgram();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Frame();
    }
    /// Steps until `done` holds, at most `maxFrames` frames; true when it held.
    bool Until(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world->Frame();
        }
        return done();
    }
    static std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }
    static bool Press(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!button || !button->isActiveAndEnabled() || !button->interactable) return false;
        button->Press();
        return true;
    }
    static MyStore* Store() { return MyStore::Instance(); }
    static float Silver() { return Store() ? Store()->FindCurrency(eCurrency::coin1)->stock() : -1.0f; }

    /// One frame of the autopilot: steers the player's car through its input record towards
    /// `goal`, slowing for sharp turns. Returns the distance left (flat).
    static float Drive(CarController& car, const engine::Vector3& goal) {
        auto controls = ControlsManager::Instance()->GetControls(car.Id());
        if (!controls) return -1.0f;
        engine::Vector3 to = goal - car.transform()->position();
        to.y = 0.0f;
        const float distance = glm::length(to);
        engine::Vector3 forward = car.transform()->forward();
        forward.y = 0.0f;
        const float side = glm::dot(glm::normalize(to), glm::normalize(car.transform()->right()));
        const float ahead = glm::dot(glm::normalize(to), glm::normalize(forward));
        controls->gearInput = "D";
        controls->steerInput = std::clamp(side * 2.0f, -1.0f, 1.0f);
        const bool sharp = ahead < 0.7f;
        const float speed = std::abs(car.veloKmh);
        controls->throttleInput = sharp && speed > 30.0f ? 0.0f : (speed < 90.0f ? 1.0f : 0.3f);
        controls->brakeInput = sharp && speed > 40.0f ? 0.5f : 0.0f;
        return distance;
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
};

TEST_F(MainRoad, FromTheMenuThroughTheFirstDestinationMissionAndBack) {
    LaunchToMenu();
    GuiCarSelection* menu = engine::GameObject::FindObjectOfType<GuiCarSelection>();
    ASSERT_NE(menu, nullptr);
    // A fresh install owns the starter car.
    ASSERT_TRUE(Store()->FindCar(eCar::carGolf)->IsBought());
    ASSERT_EQ(menu->ShownCar(), eCar::carGolf);

    // Play: the missions scene and its level selector.
    ASSERT_TRUE(Press("GuiCarSelection/BtnPlay"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMissions" && engine::GameObject::Find("GuiLevelSelector"); }, 300));
    Step(10);
    ASSERT_TRUE(Press("GuiLevelSelector/Modes/BtnArrive"));
    ASSERT_TRUE(Until([] { return engine::GameObject::FindObjectOfType<ItemMissionInfo>() != nullptr; }, 60));
    Step(5);
    // The first destination mission ("Arrive 1").
    std::vector<ItemMissionInfo*> rows = engine::GameObject::FindObjectsOfType<ItemMissionInfo>();
    ASSERT_FALSE(rows.empty());
    auto* first = rows.front()->GetComponent<engine::Button>();
    ASSERT_NE(first, nullptr);
    first->Press();
    Step(5);
    ASSERT_TRUE(Press("GuiLevelSelector/Bottom/BtnPlayOn"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneInGame" && Game::Instance() && Game::Instance()->GetCarController(); }, 1200));
    Step(30);
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    CarController* car = game->GetCarController();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CarType(), eCar::carGolf);
    Mission* mission = engine::GameObject::FindObjectOfType<Mission>();
    ASSERT_NE(mission, nullptr);

    // The briefing and its count-down are not in the game yet: their end is what starts the run.
    if (!mission->Initated()) {
        GameMessenger::Broadcast(GameMessageType::CountDownEnds);
        Step();
    }
    ASSERT_TRUE(mission->Initated());

    // The autopilot drives to the active checkpoint until the mission ends. It takes the player's
    // hands: the on-screen pedals, wheel and keys, which write the same record, are let go.
    for (auto* pedals : engine::GameObject::FindObjectsOfType<IngameMovementController>()) pedals->SetEnabled(false);
    for (auto* wheel : engine::GameObject::FindObjectsOfType<IngameDirectionController>()) wheel->SetEnabled(false);
    for (auto* keys : engine::GameObject::FindObjectsOfType<KeyboardControls>()) keys->SetEnabled(false);
    int frames = 0;
    while (!mission->Finished() && frames++ < 60 * 60) {
        CheckPointController* goal = nullptr;
        for (CheckPointController* cp : engine::GameObject::FindObjectsOfType<CheckPointController>())
            if (cp->Active()) goal = cp;
        if (!goal) break;
        Drive(*car, goal->transform()->position());
        Step();
    }
    ASSERT_TRUE(mission->Finished()) << "the autopilot did not reach the destination";
    EXPECT_FALSE(mission->Lost());
    const ePrize medal = mission->Prize();
    EXPECT_NE(medal, ePrize::unranked);

    // The end of the run: the best time is stored, the next mission unlocked, the coins paid.
    ASSERT_TRUE(Until([this] { return Silver() > 0.0f; }, 600)) << "the run's coins were not credited";
    const float coins = Silver();
    const MissionState* won = MissionsData::GetStateMission(eMission::Arrive, 0);
    ASSERT_NE(won, nullptr);
    EXPECT_GT(won->BestTime, 0.0f);
    EXPECT_EQ(MissionsData::GetMissionAvailable(eMission::Arrive), 1);

    // The result screen with its medal and buttons is not in the game yet ("GuiGameOver"); its
    // "next mission" sets the next number and continues, its "menu" goes back to the menu.
    Step(60 * 8);
    ASSERT_NE(Catalogue(), nullptr);
    Catalogue()->MissionInfo.Number = 1;
    game->ContinueMission();
    ASSERT_TRUE(Until([&] {
        Mission* next = engine::GameObject::FindObjectOfType<Mission>();
        return next && next != mission && game->GetCarController();
    }, 600));
    EXPECT_EQ(Catalogue()->MissionInfo.MissionType, eMission::Arrive);
    EXPECT_EQ(Catalogue()->MissionInfo.Number, 1);
    game->GoMenu();
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); }, 1200));
    Step(10);
    EXPECT_FLOAT_EQ(Silver(), coins);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiCarSelection>()->ShownCar(), eCar::carGolf);

    // Progress, coins and the selected car survive a restart of the program.
    Configuration::Instance().Car.setCar(eCar::carGolf);
    // A world is all a test can restart: the start-up chain's process-wide state stays, so the second
    // start opens the menu directly and reads the progress file from disk again.
    RestartProgram();
    ASSERT_TRUE(MissionsData::LoadFile());
    ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
    ASSERT_TRUE(Until([] { return engine::GameObject::FindObjectOfType<GuiCarSelection>() != nullptr; }, 30));
    Step(10);
    ASSERT_NE(Store(), nullptr);
    EXPECT_FLOAT_EQ(Silver(), coins);
    EXPECT_TRUE(Store()->FindCar(eCar::carGolf)->IsBought());
    EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiCarSelection>()->ShownCar(), eCar::carGolf);
    const MissionState* kept = MissionsData::GetStateMission(eMission::Arrive, 0);
    ASSERT_NE(kept, nullptr);
    EXPECT_GT(kept->BestTime, 0.0f);
    EXPECT_EQ(MissionsData::GetMissionAvailable(eMission::Arrive), 1);
}

}  // namespace
