// Every scene and every screen with buttons, opened as the game opens it on the program's own start
// path, answers a player's taps: a tap at the centre of each button that is active, shown and
// interactable reaches that button (nothing covers it, nothing leaves it dead). Taps go through the
// input layer only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Backends.h"
#include "app/GameStartup.h"
#include "core/Configuration.h"
#include "core/LevelUpgradeResolve.h"
// Game.h leans on the object headers being seen first.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "core/run/Game.h"
#include "core/startup/Main.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/GuiCarSelection.h"
#include "missions/IngameRevive.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"
#include "missions/StartCountDown.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "ui/GuiManager.h"
#include "ui/LanguageText.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/CarController.h"

namespace {

std::string PathOf(const engine::GameObject* object) {
    std::string path;
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path.empty() ? "(nothing)" : path;
}

bool Under(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::Transform* t = object->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

class PlayableScreens : public ::testing::Test {
public:
    PlayableScreens() {
        // A returning player: the first-run tutorial is over.
        apptest::SeedReturningPlayer(data.Path());
        world = apptest::StartProgramWorld(data.Path());
        EXPECT_TRUE(world);
        taps = std::make_unique<testsupport::InputDriver>(*world);
    }
    ~PlayableScreens() override {
        taps.reset();
        apptest::StopProgramWorld(world);
    }

    /// Starts the program at `scene` as `citydrive <scene>` does, then lets it settle.
    void StartAt(const std::string& scene, int frames = 120) {
        GameStartup::StartServicesFor(scene);
        ASSERT_TRUE(world->sceneManager().LoadScene(scene));
        taps->Frames(frames);
    }
    /// A game scene with mission `number` of `mode` selected, as the level selector leaves it.
    void StartMission(eMission mode, int number) {
        GameStartup::StartServicesFor("SceneInGame");
        ASSERT_NE(Main::Instance(), nullptr);
        ASSERT_NE(Main::Instance()->MissionManager(), nullptr);
        Main::Instance()->MissionManager()->MissionInfo = {mode, number};
        ASSERT_TRUE(world->sceneManager().LoadScene("SceneInGame"));
        taps->Frames(120);
    }
    /// Taps the centre of the object at `path`, which must be there and on screen, then runs `frames`.
    void TapObject(const char* path, int frames) {
        engine::GameObject* object = engine::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(taps->TapCentre(*object)) << path;
        taps->Frames(frames);
    }
    // A returning player: the in-game control popup was answered and the first-run tutorial is over.
    static void AsReturningPlayer() {
        Configuration::Instance().SetControlSelectionShowed();
        Configuration::Instance().SetTutorialState(eTutorialState::tutorialFinished);
    }

    /// Taps every button under `root` (everywhere when null) that is active, shown and interactable;
    /// returns one line per button the tap did not reach. Template-bound listeners are switched off
    /// during its tap, so a button does not act (load a scene, close its screen) while the others
    /// are still to be tapped.
    std::vector<std::string> TapEveryButton(const engine::GameObject* root, int* tapped) {
        std::vector<std::string> misses;
        *tapped = 0;
        const glm::vec2 screen(static_cast<float>(taps->input().ScreenWidth()),
                               static_cast<float>(taps->input().ScreenHeight()));
        engine::UiRect visible;
        auto onScreen = [&](const engine::GameObject& object) -> std::optional<glm::vec2> {
            std::optional<engine::UiRect> rect = testsupport::ScreenRect(object);
            if (!rect) return std::nullopt;
            visible = rect->Intersect({0.0f, 0.0f, screen.x, screen.y});
            if (visible.width <= 0.0f || visible.height <= 0.0f) return std::nullopt;
            return visible.center();
        };
        // What lies over the button: the tap goes to its centre, but a panel over a part of it (a
        // popup leaving a strip of it free) hides it as well, so four inner points are looked at too.
        auto coveredBy = [&](engine::GameObject* button, auto handlerOf) -> engine::GameObject* {
            for (glm::vec2 f : {glm::vec2(0.5f), glm::vec2(0.2f), glm::vec2(0.8f, 0.2f), glm::vec2(0.2f, 0.8f), glm::vec2(0.8f)}) {
                engine::GameObject* front = testsupport::FrontMostAt(visible.min() + f * visible.size());
                if (handlerOf(front) != button) return front ? front : button;
            }
            return nullptr;
        };

        std::vector<engine::Button*> buttons;
        for (engine::Button* b : engine::GameObject::FindObjectsOfType<engine::Button>())
            if ((!root || Under(b->gameObject(), root)) && b->isActiveAndEnabled() && b->IsInteractable()) buttons.push_back(b);
        for (engine::Button* b : buttons) {
            engine::Ref<engine::Button> ref(b);
            const std::string path = PathOf(b->gameObject());
            std::optional<glm::vec2> centre = onScreen(*b->gameObject());
            if (!centre) continue;  // not shown: off the screen or masked away
            ++*tapped;
            if (engine::GameObject* front = coveredBy(b->gameObject(), [](engine::GameObject* o) {
                    return engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(o);
                })) {
                misses.push_back(path + ": covered by " + PathOf(front == b->gameObject() ? nullptr : front));
                continue;
            }
            if (b->onClick.GetPersistentEventCount() + b->onClick.GetRuntimeEventCount() == 0) {
                misses.push_back(path + ": no listener (dead)");
                continue;
            }
            for (int i = 0; i < b->onClick.GetPersistentEventCount(); ++i) {
                if (b->onClick.GetPersistentTarget(i) == nullptr)
                    misses.push_back(path + ": listener '" + b->onClick.GetPersistentMethodName(i) + "' has no target");
                b->onClick.SetPersistentListenerState(i, false);
            }
            int clicks = 0;
            const auto handle = b->onClick.AddListener([&clicks] { ++clicks; });
            taps->Tap(*centre);
            if (!ref) {
                misses.push_back(path + ": gone after its tap");
                continue;
            }
            b->onClick.RemoveListener(handle);
            for (int i = 0; i < b->onClick.GetPersistentEventCount(); ++i) b->onClick.SetPersistentListenerState(i, true);
            if (clicks != 1) misses.push_back(path + ": " + std::to_string(clicks) + " clicks from one tap");
        }

        // The HUD's controls answer the finger going down and coming up.
        for (BaseButtonInputIngame* control : engine::GameObject::FindObjectsOfType<BaseButtonInputIngame>()) {
            if (root && !Under(control->gameObject(), root)) continue;
            engine::Ref<BaseButtonInputIngame> ref(control);
            const std::string path = PathOf(control->gameObject());
            std::optional<glm::vec2> centre = onScreen(*control->gameObject());
            if (!centre) continue;
            ++*tapped;
            if (engine::GameObject* front = coveredBy(control->gameObject(), [](engine::GameObject* o) {
                    return engine::ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(o);
                })) {
                misses.push_back(path + ": covered by " + PathOf(front == control->gameObject() ? nullptr : front));
                continue;
            }
            taps->TouchDown(*centre);
            const bool held = ref && ref->Pressed();
            taps->TouchUp(*centre);
            if (!held) misses.push_back(path + ": not held under a finger");
            if (ref && ref->Pressed()) misses.push_back(path + ": still held after the finger lifted");
        }
        return misses;
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> taps;
};

// Every scene document: started as the program starts it (a game scene by name gets the services a
// launcher start leaves), every shown button of it is reachable.
TEST_F(PlayableScreens, EverySceneTakesTapsOnEveryButton) {
    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets/scenes"))
        if (entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
    std::sort(scenes.begin(), scenes.end());
    ASSERT_FALSE(scenes.empty());
    int total = 0;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        // A fresh world per scene, as a fresh start of the program.
        taps.reset();
        world.reset();
        engine::PlayerPrefs::DeleteAll();
        // The first-run tutorial is over (the menu's screens are looked at without it).
        Configuration::Instance().SetTutorialState(eTutorialState::tutorialFinished);
        AppOptions options;
        options.headless = true;
        world = std::make_unique<engine::World>(Backends::MakeClock(options));
        ASSERT_TRUE(Backends::Install(*world, options));
        GameStartup::Wire();
        taps = std::make_unique<testsupport::InputDriver>(*world);
        // A returning player: the in-game control popup (checked on its own below) was answered.
        AsReturningPlayer();
        // The launcher moves on by itself; its first frames are what a player sees of it.
        StartAt(scene, scene == "SceneLauncher" ? 2 : 150);
        int tapped = 0;
        for (const std::string& miss : TapEveryButton(nullptr, &tapped)) ADD_FAILURE() << scene << ": " << miss;
        total += tapped;
    }
    // The menu alone shows Play, Buy or Garage and the two arrows; taps that reached nothing would
    // leave this table empty.
    EXPECT_GE(total, 5);
}

// Every screen template that holds a button, opened the way the game opens it.
TEST_F(PlayableScreens, EveryScreenWithButtonsTakesTaps) {
    struct Case {
        const char* screen;
        std::function<void(PlayableScreens&)> open;
    };
    const std::vector<Case> cases{
        {"GuiCarSelection", [](PlayableScreens& t) { t.StartAt("SceneMenu"); }},
        // A car the player does not own yet, after a tap on the carousel's arrow: Buy shows.
        {"GuiCarSelection",
         [](PlayableScreens& t) {
             t.StartAt("SceneMenu");
             t.TapObject("GuiCarSelection/BtnRight", 60);
             engine::GameObject* buy = engine::GameObject::Find("GuiCarSelection/BtnBuyCar");
             ASSERT_TRUE(buy && buy->activeInHierarchy()) << "the next car is owned or shows no price";
         }},
        {"GuiConfirmGeneric",
         [](PlayableScreens& t) {
             t.StartAt("SceneMenu");
             GuiManager::Instance()->AddGui("GuiConfirmGeneric");
             t.taps->Frames(10);
         }},
        {"GuiLevelSelector", [](PlayableScreens& t) { t.StartAt("SceneMissions"); }},
        // The mode information (with its mission cards) opens from the selector's mode button.
        {"GuiModeInfo",
         [](PlayableScreens& t) {
             t.StartAt("SceneMissions");
             t.TapObject("GuiLevelSelector/Modes/BtnArrive", 10);
         }},
        // The selector while a mode's information is open: PLAY, on once a card is chosen, is not
        // covered by the popup.
        {"GuiLevelSelector",
         [](PlayableScreens& t) {
             t.StartAt("SceneMissions");
             t.TapObject("GuiLevelSelector/Modes/BtnArrive", 10);
             engine::GameObject* play = engine::GameObject::Find("GuiLevelSelector/Bottom/BtnPlayOn");
             ASSERT_TRUE(play && play->activeInHierarchy()) << "no mission was selected";
         }},
        {"IngameHud",
         [](PlayableScreens& t) {
             AsReturningPlayer();
             t.StartAt("SceneInGame");
         }},
        {"GuiControlSelection", [](PlayableScreens& t) { t.StartAt("SceneInGame"); }},
        {"GuiTutorialMission",
         [](PlayableScreens& t) {
             AsReturningPlayer();
             t.StartMission(eMission::Arrive, 0);
         }},
        // The mission panel's buttons show with the revive offer, which the run controller makes
        // through the revive fan-out once a mission is lost.
        {"GuiMission",
         [](PlayableScreens& t) {
             AsReturningPlayer();
             t.StartMission(eMission::Arrive, 0);
             t.TapObject("GuiTutorialMission/Panel/BtnGo", 60 * 5);
             IngameRevive::MissionFInished();
             IngameRevive::CanRevive(true, 5.0f, 10.0f);
             t.taps->Frames(5);
         }},
        {"GuiGameOver",
         [](PlayableScreens& t) {
             AsReturningPlayer();
             t.StartMission(eMission::Arrive, 0);
             GuiManager::Instance()->ChangeGui("GuiGameOver");
             t.taps->Frames(10);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        taps.reset();
        world.reset();
        engine::PlayerPrefs::DeleteAll();
        // The first-run tutorial is over (the menu's screens are looked at without it).
        Configuration::Instance().SetTutorialState(eTutorialState::tutorialFinished);
        AppOptions options;
        options.headless = true;
        world = std::make_unique<engine::World>(Backends::MakeClock(options));
        ASSERT_TRUE(Backends::Install(*world, options));
        GameStartup::Wire();
        taps = std::make_unique<testsupport::InputDriver>(*world);
        c.open(*this);
        engine::GameObject* screen = engine::GameObject::Find(c.screen);
        ASSERT_NE(screen, nullptr) << c.screen << " is not open";
        int tapped = 0;
        for (const std::string& miss : TapEveryButton(screen, &tapped)) ADD_FAILURE() << c.screen << ": " << miss;
        EXPECT_GT(tapped, 0) << c.screen << " shows no button to tap";
    }
}

// The car-selection menu's carousel: its arrows and a swipe across it change the car shown.
TEST_F(PlayableScreens, MenuArrowsAndASwipeChangeTheCarShown) {
    StartAt("SceneMenu");
    auto* menu = engine::GameObject::FindObjectOfType<GuiCarSelection>();
    ASSERT_NE(menu, nullptr);
    const eCar first = menu->ShownCar();
    engine::GameObject* right = engine::GameObject::Find("GuiCarSelection/BtnRight");
    engine::GameObject* left = engine::GameObject::Find("GuiCarSelection/BtnLeft");
    ASSERT_TRUE(right && left);
    ASSERT_TRUE(taps->TapCentre(*right));
    taps->Frames(60);
    const eCar next = menu->ShownCar();
    EXPECT_NE(next, first) << "the right arrow did not move the carousel";
    ASSERT_TRUE(taps->TapCentre(*left));
    taps->Frames(60);
    EXPECT_EQ(menu->ShownCar(), first) << "the left arrow did not come back";

    engine::GameObject* carousel = engine::GameObject::Find("GuiCarSelection/Carousel");
    ASSERT_NE(carousel, nullptr);
    std::optional<glm::vec2> centre = testsupport::ScreenCentre(*carousel);
    ASSERT_TRUE(centre.has_value());
    // A finger drags the strip two items to the left and lifts; the strip snaps to a new car.
    taps->TouchDown(*centre);
    taps->Drag(*centre, *centre - glm::vec2(360.0f, 0.0f), 20);

    taps->TouchUp(*centre - glm::vec2(360.0f, 0.0f));
    taps->Frames(180);
    EXPECT_NE(menu->ShownCar(), first) << "the swipe did not change the car";
}

// `citydrive SceneInGame` on a fresh install: the control popup shows its texts and closes on OK.
TEST_F(PlayableScreens, ControlPopupOfADirectStartShowsItsTextsAndClosesOnOk) {
    StartAt("SceneInGame");
    engine::GameObject* popup = engine::GameObject::Find("GuiControlSelection");
    ASSERT_NE(popup, nullptr);
    std::vector<LanguageText*> texts = popup->GetComponentsInChildren<LanguageText>();
    ASSERT_FALSE(texts.empty());
    for (LanguageText* text : texts) {
        auto* label = text->GetComponent<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text.empty()) << PathOf(text->gameObject()) << " shows no text";
    }
    engine::GameObject* ok = engine::GameObject::Find("GuiControlSelection/Panel/Ok");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(taps->TapCentre(*ok));
    taps->Frames(2);
    EXPECT_EQ(engine::GameObject::Find("GuiControlSelection"), nullptr) << "the popup stayed open";
    EXPECT_TRUE(Configuration::Instance().GetControlSelectionShowed());
}

// A mission's briefing closed by a tap starts the HUD's count-down; its end starts the run: the
// mission clock, gear changes and the pedals driving the car.
TEST_F(PlayableScreens, BriefingTapStartsTheCountDownWhoseEndStartsTheRun) {
    AsReturningPlayer();
    StartMission(eMission::Arrive, 0);
    Mission* mission = engine::GameObject::FindObjectOfType<Mission>();
    ASSERT_NE(mission, nullptr);
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    CarController* car = game->GetCarController();
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(mission->Initated());
    engine::GameObject* go = engine::GameObject::Find("GuiTutorialMission/Panel/BtnGo");
    ASSERT_NE(go, nullptr) << "no briefing";
    ASSERT_TRUE(taps->TapCentre(*go));
    auto* countDown = engine::GameObject::FindObjectOfType<StartCountDown>();
    ASSERT_NE(countDown, nullptr) << "the in-game scene carries no count-down";
    taps->Frames(2);
    EXPECT_TRUE(countDown->Counting());
    EXPECT_FALSE(mission->Initated()) << "the run started before the count-down ended";
    // 3, 2, 1 and "GO", each for its clip and a second: about 4.5 s of real time.
    for (int frame = 0; frame < 60 * 8 && !mission->Initated(); ++frame) taps->Frame();
    EXPECT_TRUE(mission->Initated());
    EXPECT_TRUE(car->GetCanShift());

    // The throttle pedal, held by a finger, drives the car forward.
    engine::GameObject* throttle = engine::GameObject::Find("IngameHud/HUD/Movement/Throttle");
    ASSERT_NE(throttle, nullptr);
    std::optional<glm::vec2> pedal = testsupport::ScreenCentre(*throttle);
    ASSERT_TRUE(pedal.has_value());
    const engine::Vector3 start = car->transform()->position();
    taps->TouchDown(*pedal);
    taps->Frames(120);
    taps->TouchUp(*pedal);
    EXPECT_GT(glm::length(car->transform()->position() - start), 3.0f) << "the held pedal did not move the car";
}

}  // namespace
