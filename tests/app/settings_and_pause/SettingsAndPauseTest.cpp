// The settings screen and the pause screen, end to end from the launcher through the input layer:
// in the settings the music goes off, the arrows on the right and Spanish are chosen, and the
// menu speaks Spanish on its return; a destination mission is paused with the HUD's pause button
// (the map's car pointer stands where the car is), the wheel is chosen in the controls section
// and the HUD shows it after resuming; a restart and a way home from the pause; and the choices
// are what a new start of the program reads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/menu/GuiCarSelection.h"
#include "missions/GuiPauseNew.h"
#include "missions/ItemMissionInfo.h"
#include "missions/Mission.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "ui/GuiConfiguration.h"
#include "ui/LanguageManager.h"
#include "ui/ConfigPopUpBase.h"
#include "ui/ConfigSubmenuBase.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/CarController.h"
#include "vehicle/IngameDirectionController.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Frames a widget must stay in one place before it is tapped (screens and submenus slide in).
constexpr int kSettle = 20;

std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }
Mission* CurrentMission() { return engine::GameObject::FindObjectOfType<Mission>(); }

bool Open(const std::string& name) {
    for (engine::GameObject* screen : engine::GameObject::FindGameObjectsWithTag("Gui"))
        if (screen->name() == name && !screen->IsDestroyRequested()) return true;
    return false;
}

// Where a tap on `object` lands: its screen centre, when it is shown and the front-most target
// there is the object or lies under it.
std::optional<glm::vec2> TapPoint(const engine::GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) return std::nullopt;
    const std::optional<glm::vec2> centre = testsupport::ScreenCentre(*object);
    if (!centre) return std::nullopt;
    for (const engine::Transform* t = testsupport::FrontMostAt(*centre) ? testsupport::FrontMostAt(*centre)->transform() : nullptr;
         t != nullptr; t = t->parent())
        if (t == object->transform()) return centre;
    return std::nullopt;
}

/// The shown button named `name` (the HUD's buttons sit deep in its canvas).
engine::GameObject* ShownButton(const std::string& name) {
    for (engine::Button* b : engine::GameObject::FindObjectsOfType<engine::Button>())
        if (b->gameObject()->name() == name && b->gameObject()->activeInHierarchy()) return b->gameObject();
    return nullptr;
}

class SettingsAndPause : public ::testing::Test {
protected:
    ~SettingsAndPause() override {
        player.reset();
        apptest::StopProgramWorld(world);
        engine::Time::SetTimeScale(1.0f);
    }

    void Start() {
        player.reset();
        apptest::StopProgramWorld(world);
        // A returning player: the first-run tutorial is over (it would take the back key).
        apptest::SeedReturningPlayer(data.Path());
        world = apptest::StartProgramWorld(data.Path(), kWidth, kHeight);
        ASSERT_TRUE(world);
        player = std::make_unique<testsupport::InputDriver>(*world);
    }

    bool Until(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            player->Frame();
        }
        return done();
    }

    /// Waits until `object()` can be tapped and has stood still for kSettle frames, then taps it.
    bool TapWhenReady(const std::function<engine::GameObject*()>& object, int maxFrames = 60 * 20) {
        std::optional<glm::vec2> last;
        int steady = 0;
        const bool ready = Until([&] {
            const std::optional<glm::vec2> at = TapPoint(object());
            steady = at && last && glm::length(*at - *last) < 0.5f ? steady + 1 : 0;
            last = at;
            return steady >= kSettle;
        }, maxFrames);
        if (ready) {
            player->Tap(*last);
            player->Frames(2);
        }
        return ready;
    }
    bool TapWhenReady(const std::string& path, int maxFrames = 60 * 20) {
        return TapWhenReady([path] { return engine::GameObject::Find(path); }, maxFrames);
    }

    void ToTheMenu() {
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneLauncher"));
        ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); },
                          60 * 90))
            << "the start-up chain stands at " << ActiveScene();
    }

    static std::string PlayLabel() {
        engine::GameObject* label = engine::GameObject::Find("GuiCarSelection/BtnPlay/Label");
        auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }

    /// Every popup before the run tapped away until the mission has started.
    void ThroughTheBriefing() {
        const bool started = Until([&] {
            Mission* mission = CurrentMission();
            if (mission != nullptr && mission->Initated()) return true;
            for (const char* path : {"GuiControlSelection/Panel/Ok", "GuiTutorialMission/Panel/BtnGo"})
                if (TapPoint(engine::GameObject::Find(path))) {
                    TapWhenReady(path, 60);
                    break;
                }
            return false;
        }, 60 * 60);
        ASSERT_TRUE(started) << "the mission did not start";
    }

    GuiPauseNew* PauseWithTheHudButton() {
        EXPECT_TRUE(TapWhenReady([] { return ShownButton("Pause"); }, 60 * 10)) << "the HUD's pause button cannot be tapped";
        Until([] { return engine::GameObject::FindObjectOfType<GuiPauseNew>() != nullptr; }, 30);
        return engine::GameObject::FindObjectOfType<GuiPauseNew>();
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> player;
};

TEST_F(SettingsAndPause, ChoicesInTheSettingsAndThePauseAreStoredAndKept) {
    Start();
    ToTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Configuration::Instance().getMusic());
    const std::string englishPlay = PlayLabel();

    // The settings: music off, arrows on the right, Spanish; back to the menu.
    ASSERT_TRUE(TapWhenReady("GuiCarSelection/BtnSettings")) << "the menu has no settings button to tap";
    ASSERT_TRUE(Until([] { return Open("GuiConfiguration"); }, 60));
    const std::string holder = "GuiConfiguration/Holder/";
    ASSERT_TRUE(TapWhenReady(holder + "ConfigSoundDisplay(Clone)/MusicOff"));
    EXPECT_FALSE(Configuration::Instance().getMusic()) << "the music switch is stored when tapped";
    EXPECT_TRUE(Configuration::Instance().getSound());
    ASSERT_TRUE(TapWhenReady("GuiConfiguration/Menu/Controls"));
    ASSERT_TRUE(TapWhenReady(holder + "ConfigControls(Clone)/ArrowsRight"));
    EXPECT_EQ(Configuration::Instance().getControls(), eControls::Arrows);
    EXPECT_EQ(Configuration::Instance().getControlSide(), eControlSide::Right);
    ASSERT_TRUE(TapWhenReady("GuiConfiguration/Menu/Language"));
    ASSERT_TRUE(TapWhenReady(holder + "ConfigLanguage(Clone)/View/Content/Language1"));
    EXPECT_EQ(LanguageManager::Instance()->GetCurrentLanguage(), GameLanguages::spanish);
    ASSERT_TRUE(TapWhenReady("GuiConfiguration/BtnBack"));
    ASSERT_TRUE(Until([] { return !Open("GuiConfiguration") && Open("GuiCarSelection"); }, 60));
    player->Frames(10);
    EXPECT_EQ(PlayLabel(), "Jugar") << "the menu came back in Spanish (it read " << englishPlay << ")";

    // Destination 1 from the level selector.
    ASSERT_TRUE(TapWhenReady("GuiCarSelection/BtnPlay"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMissions"; }, 600));
    ASSERT_TRUE(TapWhenReady("GuiLevelSelector/Modes/BtnArrive"));
    ASSERT_TRUE(TapWhenReady([] {
        std::vector<ItemMissionInfo*> rows = engine::GameObject::FindObjectsOfType<ItemMissionInfo>();
        return rows.empty() ? nullptr : rows.front()->gameObject();
    }));
    ASSERT_TRUE(TapWhenReady("GuiLevelSelector/Bottom/BtnPlayOn"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneInGame"; }, 60 * 30));
    ThroughTheBriefing();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(MissionScreens::MissionManager()->MissionInfo.MissionType, eMission::Arrive);
    player->Frames(30);

    // Pause: the game's time almost stops and the map's car pointer stands where the car is.
    GuiPauseNew* pause = PauseWithTheHudButton();
    ASSERT_NE(pause, nullptr) << "the pause button opened no pause screen";
    player->Frames(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GuiPauseNew::kPausedTimeScale);
    EXPECT_TRUE(Game::Instance()->GetPaused());
    const engine::GameObject* car = Game::Instance()->GetCarController()->gameObject();
    const glm::vec2 expected = pause->MapPosition(car->transform()->position());
    EXPECT_NEAR(pause->_carPointer->anchoredPosition.x, expected.x, 0.5f);
    EXPECT_NEAR(pause->_carPointer->anchoredPosition.y, expected.y, 0.5f);
    EXPECT_NEAR(pause->_carPointer->anchoredPosition.x + pause->_cityHolder->anchoredPosition.x, 0.0f, 0.5f)
        << "the map is centred on the car";

    // The wheel, chosen in the controls section, shows on the HUD after resuming.
    ASSERT_TRUE(TapWhenReady("GuiPauseNew/Menu/Controls"));
    ASSERT_TRUE(TapWhenReady("GuiPauseNew/Area/ConfigHolder/ConfigControls(Clone)/WheelLeft"));
    EXPECT_EQ(Configuration::Instance().getControls(), eControls::SteeringWheel);
    EXPECT_EQ(Configuration::Instance().getControlSide(), eControlSide::Left);
    ASSERT_TRUE(TapWhenReady("GuiPauseNew/BtnResume"));
    ASSERT_TRUE(Until([] { return !Open("GuiPauseNew"); }, 30));
    player->Frames(20);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Game::Instance()->GetPaused());
    auto* steering = engine::GameObject::FindObjectOfType<IngameDirectionController>();
    ASSERT_NE(steering, nullptr);
    ASSERT_TRUE(steering->_steerWheel);
    EXPECT_TRUE(steering->_steerWheel->gameObject()->activeInHierarchy()) << "the HUD shows the wheel";

    // Pause, restart: the mission starts again.
    ASSERT_NE(PauseWithTheHudButton(), nullptr);
    ASSERT_TRUE(TapWhenReady("GuiPauseNew/BtnRestart"));
    ASSERT_TRUE(Until([] { return !Open("GuiPauseNew") && CurrentMission() != nullptr && !CurrentMission()->Initated(); }, 60 * 30))
        << "the restart did not set the mission up again";
    ThroughTheBriefing();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    player->Frames(30);

    // Pause, home: back to the menu.
    ASSERT_NE(PauseWithTheHudButton(), nullptr);
    ASSERT_TRUE(TapWhenReady("GuiPauseNew/BtnHome"));
    ASSERT_TRUE(Until([] { return ActiveScene() == "SceneMenu" && engine::GameObject::FindObjectOfType<GuiCarSelection>(); }, 60 * 60))
        << "home did not reach the menu; the scene is " << ActiveScene();
    player->Frames(30);
    EXPECT_EQ(PlayLabel(), "Jugar");

    // A new start of the program over the same folder reads every choice back. A world is all a
    // test can restart (the start-up chain's process-wide state stays), so the stored settings are
    // read through a fresh store and a fresh language manager.
    Start();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", 1), 0) << "the music switch was stored";
    EXPECT_EQ(Configuration::Instance().getControls(), eControls::SteeringWheel);
    EXPECT_EQ(Configuration::Instance().getControlSide(), eControlSide::Left);
    auto* languages = engine::GameObject::Create("Languages")->AddComponent<LanguageManager>();
    languages->Initialize();
    EXPECT_EQ(languages->GetCurrentLanguage(), GameLanguages::spanish);
}

}  // namespace
