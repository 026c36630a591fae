#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/GameTypes.h"
#include "core/loading/GuiLoadingIngame.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"
#include "ui/GuiManager.h"

namespace {

class LoadingScreenSceneTest : public testsupport::GameWorldFixture {
protected:
    LoadingScreenSceneTest() {
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        RegisterGameTypes();
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    }
    ~LoadingScreenSceneTest() override {
        world.reset();
        GuiManager::Services() = {};
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
        engine::PlayerPrefs::DeleteAll();
    }
    std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }

    testsupport::TempDir data;

private:
    std::filesystem::path _previousRoot;
};

// The way every later scene change goes: the screen opened by name from the shared registry, one
// step, the target loaded behind it and let in once the bar is full; then the screen goes.
TEST_F(LoadingScreenSceneTest, InGameLoadingScreenOpensByNameAndHandsOverToItsScene) {
    ASSERT_TRUE(engine::SceneManager::Instance().LoadScene("SceneLoadResources"));
    Step();
    GuiManager* gui = GuiManager::Instance();
    ASSERT_NE(gui, nullptr);
    gui->SetInGame(true);  // as if leaving the city
    ASSERT_NE(gui->AddGui("GuiLoadingIngame"), nullptr);
    GuiLoadingIngame* screen = GuiLoadingIngame::Instance();
    ASSERT_NE(screen, nullptr);
    engine::Ref<GuiLoadingIngame> live(screen);
    screen->Initialize(1);
    screen->SetSceneToLoadAsync(eScene::SceneMissions, true);
    screen->SendStep();
    // The bar shows the fill its percentage reports (the screen once read "Loading 50%" over an
    // empty bar).
    engine::Slider* bar = screen->GetComponentInChildren<engine::Slider>();
    ASSERT_NE(bar, nullptr);
    bool sawHalfway = false;
    for (int i = 0; i < 1200 && ActiveScene() != "SceneMissions"; ++i) {
        if (screen->progress < 1.0f) {
            EXPECT_NE(ActiveScene(), "SceneMissions") << "let in before the bar was full";
        }
        if (live.Get() != nullptr && screen->progress > 0.3f && screen->progress < 1.0f) {
            sawHalfway = true;
            EXPECT_FLOAT_EQ(bar->value(), screen->progress);
        }
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ASSERT_EQ(ActiveScene(), "SceneMissions");
    EXPECT_TRUE(sawHalfway);
    Step();
    EXPECT_EQ(live.Get(), nullptr);
    EXPECT_FALSE(GuiManager::Instance()->InGame()) << "the missions scene is not the city";
}

}  // namespace
