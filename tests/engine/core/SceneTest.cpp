/*
 * Loads scenes by name from small JSON documents into a running World and checks what is
 * destroyed, what survives and in which order. The documents create Marker components, which write
 * to the fixture's journal through one global pointer, so a test can compare a whole callback
 * sequence at once. Outside a frame LoadScene acts before it returns, and inside one it is put off
 * to the frame's end. The async form reads its file on another thread and moves on as frames are
 * stepped.
 */
#include "tests/engine/core/AssetFixture.h"

#include <thread>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Records its lifecycle under its object's name into a journal shared by the whole test.
std::vector<std::string>* g_journal = nullptr;
// A document creates these without constructor arguments, so the journal has to come from a
// global, unlike Recorder, which is handed its own.
class Marker : public Component {
public:
    // Filled from the document's fields before Awake runs, which is how a load can journal
    // "city:Awake".
    std::string label;
    static void Reflect(TypeBuilder<Marker>& t) { t.Field("label", &Marker::label); }

protected:
    void Awake() override { g_journal->push_back(label + ":Awake"); }
    void OnDestroy() override { g_journal->push_back(label + ":OnDestroy"); }
};

class SceneTest : public coretest::AssetFixture {
protected:
    // The pointer is set and the type registered before any load, since Awake writes through the
    // one and the documents name the other.
    SceneTest() {
        g_journal = &journal;
        TypeRegistry::Register<Marker>("Marker");
        Write("scenes/SceneMenu.json", R"({"name": "SceneMenu", "objects": [
            {"name": "Menu", "components": [{"type": "Marker", "fields": {"label": "menu"}}]},
            {"name": "Camera", "components": [{"type": "Marker", "fields": {"label": "camera"}}]}]})");
        Write("scenes/SceneGame.json", R"({"name": "SceneGame", "objects": [
            {"name": "City", "components": [{"type": "Marker", "fields": {"label": "city"}}]}]})");
    }

    // Runs frames until the operation reaches `progress` (the file is read on another thread).
    void StepUntil(const AsyncOperation& op, float progress) {
        // Gives up after 2000 frames, so a load that never gets there fails the caller's next
        // check instead of hanging the test.
        for (int i = 0; i < 2000 && op.progress() < progress; ++i) {
            Step();
            // The pause gives the reading thread time; without it the 2000 frames could be used up
            // before the file is read.
            if (op.progress() < progress) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

}  // namespace

TEST_F(SceneTest, LoadingReplacesTheActiveSceneAndKeepsPersistentObjects) {
    std::vector<std::string> loaded;
    world->sceneManager().AddSceneLoadedListener([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Marker>()->label = "keeper";
    Object::DontDestroyOnLoad(keeper);

    ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
    EXPECT_EQ(world->sceneManager().GetActiveScene().name(), "SceneMenu");
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    journal.clear();

    ASSERT_TRUE(world->sceneManager().LoadScene("SceneGame"));
    // The old scene goes first, its last object before its first, and only then does the new one
    // wake. The persistent object is left alone, so no "keeper" entry appears.
    EXPECT_EQ(journal, (std::vector<std::string>{"camera:OnDestroy", "menu:OnDestroy", "city:Awake"}));
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);  // survived the load
    EXPECT_EQ(loaded, (std::vector<std::string>{"SceneMenu", "SceneGame"}));
    EXPECT_EQ(world->sceneManager().sceneCount(), 2);  // the game scene and the persistent one
}

// A listener that removes itself (as a loading screen does on its target) or another one: every
// listener still registered at its turn hears the load, none twice.
TEST_F(SceneTest, ListenersRemovedDuringALoadDoNotMakeOthersMissIt) {
    std::vector<std::string> heard;
    SceneManager& scenes = world->sceneManager();
    // Declared ahead of the lambdas, which capture them by reference, because each id is known
    // only once its listener is registered.
    int self = 0, victim = 0;
    self = scenes.AddSceneLoadedListener([&](Scene&, LoadSceneMode) {
        heard.push_back("self");
        scenes.RemoveSceneLoadedListener(self);
    });
    scenes.AddSceneLoadedListener([&](Scene&, LoadSceneMode) {
        heard.push_back("next");
        scenes.RemoveSceneLoadedListener(victim);
    });
    victim = scenes.AddSceneLoadedListener([&](Scene&, LoadSceneMode) { heard.push_back("victim"); });
    scenes.AddSceneLoadedListener([&](Scene&, LoadSceneMode) { heard.push_back("last"); });
    ASSERT_TRUE(scenes.LoadScene("SceneMenu"));
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "next", "last"}));
    heard.clear();
    // On this second load "next" removes the victim's id again, though it is already gone, and
    // "last" must still be heard.
    ASSERT_TRUE(scenes.LoadScene("SceneGame"));
    EXPECT_EQ(heard, (std::vector<std::string>{"next", "last"}));
}

TEST_F(SceneTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    // Called between frames, so the scene is there at once and Find on the next line succeeds.
    world->sceneManager().LoadScene("SceneMenu");
    auto* r = GameObject::Find("Menu")->AddComponent<coretest::Recorder>(&journal, "menu-recorder");
    r->onUpdate = [](coretest::Recorder&) { SceneManager::Instance().LoadScene("SceneGame"); };
    journal.clear();
    Step();
    // The recorder finished its frame (LateUpdate) before its scene went away.
    EXPECT_EQ(journal, (std::vector<std::string>{"menu-recorder:Start", "menu-recorder:Update",
                                                 "menu-recorder:LateUpdate", "camera:OnDestroy", "menu-recorder:OnDisable",
                                                 "menu:OnDestroy", "menu-recorder:OnDestroy", "city:Awake"}));
}

TEST_F(SceneTest, AsyncLoadWaitsForActivation) {
    world->sceneManager().LoadScene("SceneMenu");
    auto op = world->sceneManager().LoadSceneAsync("SceneGame");
    // Set before any frame is stepped, so the load has no chance to activate by itself.
    op->SetAllowSceneActivation(false);
    StepUntil(*op, 0.9f);
    // Progress stops at 0.9 while activation is held back; the last tenth comes with the
    // activation itself.
    ASSERT_FLOAT_EQ(op->progress(), 0.9f);
    Step(5);
    EXPECT_FALSE(op->isDone());  // held back: the old scene is still there
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    EXPECT_EQ(GameObject::Find("City"), nullptr);

    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("City"), nullptr);
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
}

TEST_F(SceneTest, BadScenesChangeNothing) {
    world->sceneManager().LoadScene("SceneMenu");
    Write("scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Marker", "fields": {"label": 5}}]}]})");
    testsupport::LogCapture log;
    for (const char* name : {"Missing", "Broken", "../SceneMenu", "sub/SceneMenu", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(world->sceneManager().LoadScene(name));
        EXPECT_EQ(world->sceneManager().GetActiveScene().name(), "SceneMenu");
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Broken.json: object 'X', component 'Marker', field 'label'"));

    // A failed async load still finishes: isDone turns true and error() holds the reason, so
    // isDone alone does not mean that the scene changed.
    auto op = world->sceneManager().LoadSceneAsync("Broken");
    StepUntil(*op, 1.0f);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(op->error().find("field 'label'"), std::string::npos);
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
}
