// The first-run tutorial end to end, headless from the launcher over a fresh data folder, played only
// through the input layer: taps at the screen centres of the overlay's controls and of its copies of
// the real buttons, a finger on the throttle pedal, the back key. The whole way (coins, starter car,
// missions, the first destination mission won, the menu, the garage step's way on, the closing words,
// the what's-new popup), a skip with the back key, and a resume from a stored checkpoint after the
// program starts again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "garage/MyStore.h"
#include "garage/menu/GuiCarSelection.h"
#include "garage/menu/GuiGarage.h"
#include "missions/Mission.h"
#include "platform/AnalyticsUtils.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "ui/GuiTutorial.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/IngameMovementController.h"

namespace {

// Frames a control must stay tappable in one place before it is tapped (screens slide in).
constexpr int kSettle = 10;

std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }
float Silver() {
    MyStore* store = MyStore::Instance();
    return store ? store->FindCurrency(eCurrency::coin1)->stock() : -1.0f;
}
bool StarterOwned() {
    MyStore* store = MyStore::Instance();
    return store && store->FindCar(eCar::carGolf)->IsBought();
}
int StoredState() { return engine::PlayerPrefs::GetInt("tutorialState", 0); }
GuiTutorial* Overlay() {
    for (GuiTutorial* t : engine::GameObject::FindObjectsOfType<GuiTutorial>())
        if (!t->gameObject()->IsDestroyRequested()) return t;
    return nullptr;
}
// The overlay's copy of the real button of `state`, once it is up.
engine::GameObject* CopyIn(eTutorialState state) {
    GuiTutorial* t = Overlay();
    return t && t->State() == state ? t->ActualButton() : nullptr;
}
engine::GameObject* InOverlay(const char* path) {
    GuiTutorial* t = Overlay();
    engine::Transform* found = t ? t->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

using testsupport::TapPoint;

class FirstRunTutorial : public ::testing::Test {
protected:
    ~FirstRunTutorial() override {
        player.reset();
        apptest::StopProgramWorld(world);
        folder.reset();
    }

    void Start() { Start(data.Path()); }
    void Start(const std::filesystem::path& over) {
        player.reset();
        world.reset();
        world = apptest::StartProgramWorld(over);
        ASSERT_TRUE(world);
        player = std::make_unique<testsupport::InputDriver>(*world);
    }

    bool Until(const std::function<bool()>& done, int maxFrames) { return player->Until(done, maxFrames); }

    /// Waits until `object()` can be tapped and has stayed in one place, then taps its centre.
    bool TapWhenReady(const std::function<engine::GameObject*()>& object, int maxFrames = 60 * 20) {
        return apptest::PlayerSteps(*player, kSettle).TapWhenReady(object, maxFrames);
    }

    /// The program started again over the same folder: a world is all a test can restart (the
    /// start-up chain's process-wide state stays), so the menu is opened directly.
    void RestartToMenu() {
        Start();
        ASSERT_TRUE(MissionsData::LoadFile());
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
        ASSERT_TRUE(Until([] { return engine::GameObject::FindObjectOfType<GuiCarSelection>() != nullptr; }, 60));
    }

    void LaunchToMenu() {
        ASSERT_TRUE(apptest::PlayerSteps(*player, kSettle).LaunchToMenu())
            << "the start-up chain did not reach the menu; it stands at " << ActiveScene();
    }

    /// The in-game scene's popups before the run tapped away, then the count-down runs out.
    void ThroughTheBriefing() {
        const bool started = Until([&] {
            Mission* mission = engine::GameObject::FindObjectOfType<Mission>();
            if (mission != nullptr && mission->Initated()) return true;
            for (const char* path : {"GuiControlSelection/Panel/Ok", "GuiTutorialMission/Panel/BtnGo"}) {
                if (TapPoint(engine::GameObject::Find(path))) {
                    TapWhenReady([path] { return engine::GameObject::Find(path); }, 60);
                    break;
                }
            }
            return false;
        }, 60 * 60);
        ASSERT_TRUE(started) << "no mission started in " << ActiveScene();
    }

    /// The autopilot: the throttle held until the mission ends (the first destination lies ahead).
    void DriveUntilTheEnd() {
        auto* pedals = engine::GameObject::FindObjectOfType<IngameMovementController>();
        ASSERT_NE(pedals, nullptr);
        ASSERT_TRUE(Until([&] { return TapPoint(pedals->_throttleButton->gameObject()).has_value(); }, 120));
        const glm::vec2 throttle = *TapPoint(pedals->_throttleButton->gameObject());
        player->TouchDown(throttle);
        Mission* mission = engine::GameObject::FindObjectOfType<Mission>();
        ASSERT_NE(mission, nullptr);
        ASSERT_TRUE(Until([&] { return mission->Finished(); }, 60 * 60)) << "the car did not reach the destination";
        player->TouchUp(throttle);
        EXPECT_FALSE(mission->Lost());
    }

    testsupport::TempDir data;
    std::unique_ptr<testsupport::TempDir> folder;  // a fresh one per case of a table
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> player;
};

TEST_F(FirstRunTutorial, ANewPlayerGoesThroughEveryStepFromTheLauncher) {
    Start();
    LaunchToMenu();
    // The welcome: its OK takes the coins.
    ASSERT_TRUE(TapWhenReady([] { return InOverlay("Canvas/FirstPopup/BtnOk"); })) << "no welcome popup";
    ASSERT_TRUE(Until([] { return Silver() == static_cast<float>(GuiTutorial::kWelcomeCoins); }, 30));
    EXPECT_EQ(StoredState(), static_cast<int>(eTutorialState::buycar));
    // The starter car through the highlighted copy of the buy button.
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::buycar); })) << "no copy of the buy button";
    // The car award is celebrated first; collecting it buys the car.
    ASSERT_TRUE(TapWhenReady([] { return engine::GameObject::Find("GuiStoreCelebrations/Panel/BtnCollect"); }))
        << "no celebration of the starter car";
    ASSERT_TRUE(Until(StarterOwned, 60 * 5)) << "the copy did not buy the starter car";
    EXPECT_EQ(StoredState(), static_cast<int>(eTutorialState::goselectmission));
    // Play, highlighted, opens the missions; there the selector's play starts Arrive 1.
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::goselectmission); })) << "no copy of Play";
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMissions"; }, 60 * 10));
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::godrive); })) << "no copy of the selector's play";
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneInGame"; }, 60 * 30));
    ThroughTheBriefing();
    if (HasFatalFailure()) return;
    ASSERT_NE(Game::Instance(), nullptr);
    DriveUntilTheEnd();
    if (HasFatalFailure()) return;
    // The win: the result screen's way to the menu, highlighted; the checkpoint of the garage step.
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::missioncomplete); }, 60 * 30)) << "no copy after the win";
    EXPECT_EQ(StoredState(), static_cast<int>(eTutorialState::gogarage));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); },
                      60 * 30));
    // The garage: the upgrade category, the kit's first level, back to the categories, the menu.
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::gogarage); })) << "no copy of the garage button";
    ASSERT_TRUE(Until([] { return engine::GameObject::FindObjectOfType<GuiGarage>() != nullptr; }, 60 * 5)) << "no garage";
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::selectCategory); })) << "no copy of the upgrade category";
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::buyupgrade); })) << "no copy of the kit's buy button";
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::goBackGarage); })) << "no copy of the list's back button";
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::goHome); })) << "no copy of the garage's menu button";
    ASSERT_TRUE(Until(apptest::MenuShown, 60 * 5)) << "the garage did not go back to the menu";
    ASSERT_TRUE(TapWhenReady([] { return InOverlay("Canvas/PopupBig/BtnOk"); })) << "no closing words";
    EXPECT_EQ(StoredState(), static_cast<int>(eTutorialState::tutorialFinished));
    ASSERT_TRUE(Until([] { return Overlay() == nullptr; }, 10)) << "the overlay stays after the end";
    // The what's-new popup; its main button closes it.
    ASSERT_TRUE(TapWhenReady([] { return engine::GameObject::Find("GuiNewContent/Panel/BtnMain"); })) << "no what's-new";
    ASSERT_TRUE(Until([] { return engine::GameObject::Find("GuiNewContent") == nullptr; }, 10));
    // Every step was reported, the garage's too, and then the tutorial's end.
    EXPECT_EQ(AnalyticsUtils::currentTutorialStep(), 12);

    // A second start opens the menu without the tutorial.
    RestartToMenu();
    player->Frames(60 * 3);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(StarterOwned());
}

TEST_F(FirstRunTutorial, TheBackKeySkipsItAndTheStarterCarIsOwned) {
    Start();
    LaunchToMenu();
    ASSERT_TRUE(Until([] { return TapPoint(InOverlay("Canvas/FirstPopup/BtnOk")).has_value(); }, 60 * 10));
    player->PressKey(engine::Key::Escape);
    ASSERT_TRUE(Until([] { return Overlay() == nullptr; }, 10)) << "the back key did not skip";
    EXPECT_EQ(StoredState(), static_cast<int>(eTutorialState::tutorialFinished));
    EXPECT_TRUE(StarterOwned());
    // The welcome silver paid for the car: nothing is left over and nothing else was taken.
    EXPECT_EQ(Silver(), 0.0f);
    // The menu answers again: Play opens the missions.
    ASSERT_TRUE(TapWhenReady([] { return engine::GameObject::Find("GuiCarSelection/BtnPlay"); }));
    EXPECT_TRUE(Until([] { return ActiveScene() == "SceneMissions"; }, 60 * 10));
}

TEST_F(FirstRunTutorial, AStoredCheckpointResumesAfterARestart) {
    Start();
    LaunchToMenu();
    ASSERT_TRUE(TapWhenReady([] { return InOverlay("Canvas/FirstPopup/BtnOk"); }));
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::buycar); }));
    ASSERT_TRUE(TapWhenReady([] { return engine::GameObject::Find("GuiStoreCelebrations/Panel/BtnCollect"); }));
    ASSERT_TRUE(Until([] { return StoredState() == static_cast<int>(eTutorialState::goselectmission); }, 60 * 5));
    ASSERT_TRUE(Until(StarterOwned, 60));

    RestartToMenu();
    player->Frames(10);
    EXPECT_TRUE(StarterOwned());
    // The menu reopens the tutorial at the missions step: its copy of Play leads on.
    ASSERT_TRUE(TapWhenReady([] { return CopyIn(eTutorialState::goselectmission); })) << "no resume at the missions step";
    EXPECT_TRUE(Until([] { return ActiveScene() == "SceneMissions"; }, 60 * 10));
    EXPECT_TRUE(Until([] { return CopyIn(eTutorialState::godrive) != nullptr; }, 60 * 10));
}

// The back key in several states of a fresh menu: the starter car is always owned afterwards, and only
// the welcome silver the tutorial handed over goes back (in buycar); silver earned otherwise stays.
TEST_F(FirstRunTutorial, SkippingKeepsTheSilverThePlayerEarned) {
    struct Case {
        const char* name;
        eTutorialState stored;
        float silverBefore;  // on the store when the menu opens (the welcome silver included in buycar)
        bool afterWelcome;   // wait for the welcome popup first
        float silverAfter;
    };
    const Case cases[] = {
        {"before the welcome popup", eTutorialState::cashbuycar, 0.0f, false, 0.0f},
        {"after the welcome popup", eTutorialState::cashbuycar, 0.0f, true, 0.0f},
        {"buying the car, with nothing else", eTutorialState::buycar, 17000.0f, false, 0.0f},
        {"buying the car, with a mission's pay", eTutorialState::buycar, 21000.0f, false, 4000.0f},
        {"later, with earned silver", eTutorialState::gogarage, 9000.0f, false, 9000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder = std::make_unique<testsupport::TempDir>();
        Start(folder->Path());
        engine::PlayerPrefs::SetInt("tutorialState", static_cast<int>(c.stored));
        MissionsData::LoadFile();  // none yet on a fresh folder: the menu does without
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
        ASSERT_TRUE(Until([] { return engine::GameObject::FindObjectOfType<GuiCarSelection>() != nullptr; }, 60));
        MyStore::Instance()->BuildAndLoad();
        MyStore::Instance()->GiveCoins(c.silverBefore, eCurrency::coin1);
        ASSERT_TRUE(Until([] { return Overlay() != nullptr; }, 30));
        if (c.afterWelcome) {
            ASSERT_TRUE(Until([] { return TapPoint(InOverlay("Canvas/FirstPopup/BtnOk")).has_value(); }, 60 * 5));
        }
        player->PressKey(engine::Key::Escape);
        ASSERT_TRUE(Until([] { return Overlay() == nullptr; }, 10));
        EXPECT_TRUE(StarterOwned());
        EXPECT_EQ(Silver(), c.silverAfter);
        EXPECT_EQ(StoredState(), static_cast<int>(eTutorialState::tutorialFinished));
    }
}

}  // namespace
