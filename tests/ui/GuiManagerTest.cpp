/*
 * Drives the screen manager through opening, closing and replacing screens, loading scenes and
 * quitting, and compares the outcome with the depth of the screens, the log and recorded calls.
 * Screens stand five units apart in front of the interface camera, with the newest nearest. A
 * close is asked for at once but the object goes at the end of the frame, so tests step a frame
 * before reading the stack. The outside links, such as adverts, analytics and packets, are static
 * functions that tests replace with recorders. Scene loads and quits span many frames and are
 * stepped until they finish or a time limit passes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <map>
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "platform/KvAds.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/CameraController.h"
#include "ui/GuiManager.h"

namespace {

using Depths = std::multimap<std::string, float>;

// The manager is made after the templates and the camera exist, and one frame is stepped so that
// it has started before a test uses it.
class GuiManagerTest : public testsupport::ScreensFixture {
protected:
    GuiManagerTest() {
        // Names left out here, such as "Missing" and "GuiNowhere", are what the tests use for a
        // template that cannot be found.
        Registry({"A", "B", "C", "D", "E", "GuiGameOver", "GuiPauseNew"});
        // The camera sits 5 units behind the origin, so the front screen is at z 0.
        GuiCameraAt({0.0f, 0.0f, -5.0f});
        manager = Make<GuiManager>("GuiManager");
        Step();
    }
    GuiManager* manager = nullptr;
};

TEST_F(GuiManagerTest, StackKeepsOneStepBetweenScreensThroughOpensAndCloses) {
    struct Case {
        const char* what;
        std::function<void(GuiManager&)> script;  // runs in one frame
        Depths expected;
    };
    // The returned function keeps its own copy of the names, so it can be stored in the table or
    // called on the spot, as in open({"A", "B"})(m).
    auto open = [](std::vector<const char*> names) {
        return [names](GuiManager& m) {
            for (const char* n : names) m.AddGui(n);
        };
    };
    const Case cases[] = {
        {"open three", open({"A", "B", "C"}), {{"A", 10.0f}, {"B", 5.0f}, {"C", 0.0f}}},
        {"close the middle one by name",
         [&](GuiManager& m) {
             open({"A", "B", "C"})(m);
             // Only screens behind the closed one come forward: A goes from 10 to 5, while C is
             // already in front and stays at 0.
             m.DestroyGui("B");
         },
         {{"A", 5.0f}, {"C", 0.0f}}},
        {"close the middle one by object",
         [&](GuiManager& m) {
             open({"A", "B"})(m);
             engine::GameObject* b = engine::GameObject::Find("B");
             m.AddGui("C");
             m.DestroyGui(b);
         },
         {{"A", 5.0f}, {"C", 0.0f}}},
        {"close the front one", [&](GuiManager& m) {
             open({"A", "B", "C"})(m);
             m.DestroyGui("C");
         },
         {{"A", 5.0f}, {"B", 0.0f}}},
        {"close and open in the same frame leaves no gap",
         [&](GuiManager& m) {
             open({"A", "B", "C"})(m);
             m.DestroyGui("B");
             // Closing B brings A from 10 to 5, then opening E pushes A back to 10 and C to 5. The
             // closed B, still waiting to be destroyed, must not take up a place.
             m.AddGui("E");
         },
         {{"A", 10.0f}, {"C", 5.0f}, {"E", 0.0f}}},
        {"close a name open twice pulls the rest forward fully",
         [&](GuiManager& m) { open({"A", "B", "A"})(m); m.DestroyGui("A"); },
         {{"B", 0.0f}}},
        {"close a name that is not open moves nothing",
         [&](GuiManager& m) {
             open({"A", "B"})(m);
             m.DestroyGui("C");
         },
         {{"A", 5.0f}, {"B", 0.0f}}},
        {"change all", [&](GuiManager& m) {
             open({"A", "B", "C"})(m);
             m.ChangeGui("D");
         },
         {{"D", 0.0f}}},
        {"a missing template opens nothing and moves nothing",
         [&](GuiManager& m) {
             open({"A", "B"})(m);
             EXPECT_EQ(m.AddGui("Missing"), nullptr);
             // ChangeGui replaces the whole stack, so a missing name must be noticed before
             // anything is closed; otherwise A and B would be gone.
             EXPECT_EQ(m.ChangeGui("Missing"), nullptr);
         },
         {{"A", 5.0f}, {"B", 0.0f}}},
        {"re-enable moves every screen back",
         [&](GuiManager& m) {
             open({"A"})(m);
             engine::GameObject* b = m.AddGui("B");
             b->SetActive(false);
             // Enabling pushes back the enabled screen as well: B goes from 0 to 5 and A from 5 to
             // 10, which leaves the front place empty.
             m.EnableGui(b);
         },
         {{"A", 10.0f}, {"B", 5.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one manager, so each starts from an empty stack, with a frame for the
        // old screens to go.
        manager->DestroyAllGui();
        Step();
        c.script(*manager);
        Step();
        EXPECT_EQ(Stack(), c.expected);
    }
}

TEST_F(GuiManagerTest, FrontTestAndChangePreviousGui) {
    engine::GameObject* a = manager->AddGui("A");
    engine::GameObject* b = manager->AddGui("B");
    EXPECT_TRUE(manager->getIsFrontGui(b));
    EXPECT_FALSE(manager->getIsFrontGui(a));
    // A screen asked to close no longer hides the one behind it.
    manager->DestroyGui(b);
    // This is checked before the frame ends, while the closed screen still exists, so the front
    // test has to look past it.
    EXPECT_TRUE(manager->getIsFrontGui(a));
    Step();

    // The name stored here is the one ChangePreviousGui opens. Like ChangeGui it replaces the
    // stack, so A is gone afterwards.
    manager->SetLastGui("C");
    ASSERT_NE(manager->ChangePreviousGui(), nullptr);
    Step();
    EXPECT_EQ(Stack(), (Depths{{"C", 0.0f}}));
}

TEST_F(GuiManagerTest, MissingTemplateIsLoggedAndReturnsNone) {
    testsupport::LogCapture log;
    manager->AddGui("A");
    EXPECT_EQ(manager->AddGui("GuiNowhere"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GuiNowhere"));
}

TEST_F(GuiManagerTest, OnlyThePauseAndResultScreensTellTheAdsThePlayerLeftDriving) {
    int exits = 0;
    GuiManager::Services().exitGame = [&] { ++exits; };
    const std::pair<const char*, int> cases[] = {{"A", 0}, {"GuiGameOver", 1}, {"GuiPauseNew", 1}, {"Missing", 0}};
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        // The count restarts for each name, so the second check also proves that AddGui added
        // nothing to what ChangeGui reported.
        exits = 0;
        manager->ChangeGui(name);
        EXPECT_EQ(exits, expected);
        manager->AddGui(name);  // opening in front never counts
        EXPECT_EQ(exits, expected);
    }
}

TEST_F(GuiManagerTest, EveryScreenChangeHidesTheSignInButton) {
    // This service belongs to the shared configuration, not to the fixture, so the old function is
    // kept and put back at the end.
    auto previous = Configuration::Services().gameServicesEnabled;
    Configuration::Services().gameServicesEnabled = [] { return true; };
    const std::pair<const char*, std::function<void(GuiManager&)>> cases[] = {
        {"AddGui", [](GuiManager& m) { m.AddGui("A"); }},
        {"ChangeGui", [](GuiManager& m) { m.ChangeGui("B"); }},
        {"DestroyAllGui", [](GuiManager& m) { m.DestroyAllGui(); }},
        {"LoadScene", [](GuiManager& m) { m.LoadScene(eScene::None); }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        Configuration::Instance().ShowSocialLoginButton();
        // The button must be showing before the change, or the check after it would pass without
        // proving anything.
        ASSERT_TRUE(Configuration::Instance().SocialLoginButtonInScreen());
        change(*manager);
        EXPECT_FALSE(Configuration::Instance().SocialLoginButtonInScreen());
    }
    Configuration::Services().gameServicesEnabled = previous;
}

TEST_F(GuiManagerTest, CamerasFoundAfterTheFirstAreParked) {
    // The first camera found stays where its scene put it: that first call only notes that the
    // menu was reached.
    engine::Camera* camera = manager->GuiCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(0.0f, 0.0f, -5.0f));

    // The manager's first camera has to be gone before it looks for another; the frame lets the
    // destruction take effect.
    engine::Object::Destroy(camera->gameObject());
    Step();
    engine::Camera* second = GuiCameraAt({3.0f, 3.0f, 3.0f});
    GuiCameraAt({0.0f, 0.0f, 0.0f})->gameObject()->SetName("MainCamera");  // not an interface camera
    EXPECT_EQ(manager->GuiCamera(), second);
    EXPECT_EQ(second->transform()->position(), GuiManager::kParkedCameraPosition);
    // Screens are placed relative to the camera, so once it is parked they open at the parked
    // position plus the manager's distance.
    EXPECT_EQ(manager->AddGui("A")->transform()->position(), GuiManager::kParkedCameraPosition + manager->Distance());
}

// Leaves out the camera, so the tests below decide for themselves whether one exists.
class GuiManagerNoCameraTest : public testsupport::ScreensFixture {};

TEST_F(GuiManagerNoCameraTest, MissingCameraIsLoggedOnceAndScreensStartFromTheOrigin) {
    Registry({"A", "B"});
    auto* manager = Make<GuiManager>("GuiManager");
    testsupport::LogCapture log;
    manager->AddGui("A");
    engine::GameObject* b = manager->AddGui("B");
    // Without a camera the origin stands in for its position, so the front screen lies at the
    // usual distance of five units.
    EXPECT_EQ(b->transform()->position(), engine::Vector3(0.0f, 0.0f, 5.0f));
    int errors = 0;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.find("interface camera") != std::string::npos) ++errors;
    // Two screens were opened while the log was captured, so a count of one shows that the second
    // open did not repeat the error.
    EXPECT_EQ(errors, 1);
}

TEST_F(GuiManagerNoCameraTest, CameraCreatorMakesTheCameraOfTheNamedSceneOnly) {
    Write("cameras/gui.json", R"({"name": "GUICamera", "components": [{"type": "Camera"}]})");
    auto* creator = Make<CameraController>("Cameras");
    // Just the menu scene has an entry, so the in-game request makes nothing and no camera is set
    // yet.
    creator->_optionsCamera = {{eScene::SceneMenu, {"cameras/gui.json"}}};
    EXPECT_EQ(creator->InstantiateCamera("SceneInGame"), nullptr);
    EXPECT_EQ(CameraController::ActualCamera(), nullptr);
    engine::GameObject* made = creator->InstantiateCamera("SceneMenu");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetComponent<engine::Camera>(), nullptr);
    // A scene without an entry keeps the camera already made.
    EXPECT_EQ(creator->InstantiateCamera("SceneMultiplayer"), nullptr);
    EXPECT_EQ(CameraController::ActualCamera(), made);
}

TEST_F(GuiManagerTest, SecondManagerDestroysItself) {
    auto* second = Make<GuiManager>("GuiManager2");
    Step();
    EXPECT_EQ(GuiManager::Instance(), manager);
    // The first manager keeps the shared instance. The frame stepped above gives the second one
    // time to start, find the first and be destroyed.
    EXPECT_EQ(engine::GameObject::Find("GuiManager2"), nullptr);
    (void)second;
}

TEST_F(GuiManagerTest, MultiplayerSceneMessage) {
    std::vector<std::string> sent;
    GuiManager::Services().sendPacket = [&](const std::string& m) { sent.push_back(m); };
    manager->SendLoadScene(eScene::SceneMenu);
    manager->SendLoadScene(eScene::SceneInGame);
    // The message is "S/", the scene's name and a closing slash, and requests are sent in the
    // order they were made.
    EXPECT_EQ(sent, (std::vector<std::string>{"S/SceneMenu/", "S/SceneInGame/"}));
}

// Writes small scene documents, each holding one object named Marker, so a test can tell that a
// scene's content has arrived and not just its name.
class GuiManagerSceneTest : public GuiManagerTest {
protected:
    GuiManagerSceneTest() {
        for (const char* name : {"SceneMenu", "SceneInGame", "SceneMissions"})
            Write(std::string("scenes/") + name + ".json", std::string(R"({"name": ")") + name + R"(", "objects": [{"name": "Marker"}]})");
    }
    /// Steps frames until `done`; scene documents are read on a worker thread, so between frames
    /// the test gives it a moment (up to about ten seconds in all).
    void StepUntil(const std::function<bool()>& done) {
        // Running out of turns ends the loop without failing the test, so callers check the result
        // themselves afterwards.
        for (int i = 0; i < 10000 && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(GuiManagerSceneTest, InGameFlagFollowsTheRequestNotTheLoad) {
    struct Case {
        bool before;
        eScene scene;
        bool after;
    };
    const Case cases[] = {{false, eScene::SceneInGame, true},
                          {true, eScene::SceneMenu, false},
                          {true, eScene::SceneInGame, true},
                          {false, eScene::SceneMissions, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SceneName(c.scene)));
        manager->SetInGame(c.before);
        bool loaded = false;
        manager->LoadScene(c.scene, [&] { loaded = true; });
        // The flag is read straight after the request, before any frame is stepped, so it cannot
        // depend on the load having finished.
        EXPECT_EQ(manager->InGame(), c.after);
        // The callback writes to a local of this turn of the loop, so the load is waited for
        // before the next case begins.
        StepUntil([&] { return loaded; });
        EXPECT_TRUE(loaded);
    }
}

TEST_F(GuiManagerSceneTest, LoadHandsOverToTheCallerOnceTheSceneIsActive) {
    std::vector<std::string> handOver;
    manager->LoadScene(eScene::SceneMenu, [&] {
        handOver.push_back(engine::SceneManager::Instance().GetActiveScene().name());
        handOver.push_back(engine::GameObject::Find("Marker") ? "marker" : "no marker");
    });
    // The callback must not run inside LoadScene itself, even when the load is short.
    EXPECT_TRUE(handOver.empty());
    StepUntil([&] { return !handOver.empty(); });
    EXPECT_EQ(handOver, (std::vector<std::string>{"SceneMenu", "marker"}));
    // The manager outlives the scene that started the load.
    EXPECT_EQ(GuiManager::Instance(), manager);
    Step(5);
    // One run of the callback adds two entries, so a size of 2 after five more frames means it ran
    // once.
    EXPECT_EQ(handOver.size(), 2u);
}

// Replaces the links used while quitting with recorders that note each call and its time, so one
// list of strings checks both the order and the timing.
class GuiManagerQuitTest : public GuiManagerTest {
protected:
    GuiManagerQuitTest() {
        auto& links = GuiManager::Services();
        links.enterGame = [this] { calls.push_back(fmt("enterGame")); };
        links.requestExitAdvert = [this] { calls.push_back(fmt("requestExitAdvert")); };
        links.analyticsEvent = [this](std::string_view e) { calls.push_back(fmt(std::string(e))); };
        links.nativeQuit = [this] { calls.push_back(fmt("quit")); };
    }
    /// The call with the real time it came at, to a tenth of a second.
    std::string fmt(const std::string& call) const {
        // Time is rounded to the nearest tenth, so a call one frame late, at 1.017 seconds, still
        // reads as "@10".
        const double t = engine::Time::realtimeSinceStartup() - _start;
        return call + "@" + std::to_string(static_cast<int>(t * 10.0 + 0.5));
    }
    void Quit() {
        _start = engine::Time::realtimeSinceStartup();
        manager->Quit();
    }
    std::vector<std::string> calls;

private:
    double _start = 0.0;
};

// The fade takes one second, then the advert is asked for. The limit of five seconds counts from
// Quit and not from that request, so without an answer the quit comes at "@50". It runs on real
// time, since a time scale of 0 gives the same result. A shown advert adds an analytics event
// before the quit; a declined one does not.
TEST_F(GuiManagerQuitTest, QuitsOnTheAdvertAnswerOrAfterFiveRealSecondsWithout) {
    struct Case {
        const char* what;
        float timeScale;
        float answerAt;  // real seconds after Quit; negative: the advert never answers
        bool showed;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"advert shown", 1.0f, 2.0f, true, {"enterGame@10", "requestExitAdvert@10", "ad_interstitial_ingame@20", "quit@20"}},
        {"adverts off answer at once", 1.0f, 1.05f, false, {"enterGame@10", "requestExitAdvert@10", "quit@11"}},
        {"no answer", 1.0f, -1.0f, false, {"enterGame@10", "requestExitAdvert@10", "quit@50"}},
        {"no answer with the game stopped", 0.0f, -1.0f, false, {"enterGame@10", "requestExitAdvert@10", "quit@50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        // Each quit needs a fresh manager: a manager quits once.
        engine::Object::DestroyImmediate(manager->gameObject());
        manager = Make<GuiManager>("GuiManager");
        Step();
        engine::Time::SetTimeScale(c.timeScale);
        Quit();
        bool answered = false;
        // Seven seconds run two past the limit, so a second quit after an answered advert would
        // show up in the list.
        for (int frame = 0; frame < 60 * 7; ++frame) {
            Step();
            const double t = engine::Time::realtimeSinceStartup();
            (void)t;
            // The answer is given once, after the whole number of frames nearest to its time: 2
            // seconds is 120 frames and 1.05 seconds is 63.
            if (!answered && c.answerAt >= 0.0f && frame + 1 >= static_cast<int>(c.answerAt * 60.0f + 0.5f)) {
                answered = true;
                manager->onAdExitClosed(c.showed);
            }
        }
        engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(calls, c.expected);
    }
}

// The desktop's ads layer with adverts switched off answers the exit request at once.
TEST_F(GuiManagerTest, QuitWithAdvertsOffClosesTheAppOneSecondAfterTheFade) {
    KvAdsSetup setup;
    setup.platform = RuntimePlatform::LinuxEditor;
    setup.adverts.mode = AdvertSimulation::Mode::DeclineAtOnce;
    std::vector<double> quits;
    setup.settings.quit = [&] { quits.push_back(engine::Time::realtimeSinceStartupAsDouble()); };
    engine::GameObject::Create("KvAds")->AddComponent<KvAds>(setup);
    // A manager that starts after the facade registers with it.
    engine::Object::DestroyImmediate(manager->gameObject());
    manager = Make<GuiManager>("GuiManager");
    std::vector<std::string> events;
    GuiManager::Services().analyticsEvent = [&](std::string_view e) { events.emplace_back(e); };
    Step();
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    manager->Quit();
    // Six seconds outlast the five-second limit, so a further quit from that limit would make the
    // count two.
    Step(60 * 6);
    ASSERT_EQ(quits.size(), 1u);
    // One and a half frames of tolerance around one second show that the advert's answer closed
    // the app, not the five-second limit.
    EXPECT_NEAR(quits.front() - start, 1.0, 1.5 / 60.0);
    EXPECT_TRUE(events.empty());
}

}  // namespace
