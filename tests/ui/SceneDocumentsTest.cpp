#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/ui/PackagedSceneTypes.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/GuiManager.h"

namespace {

class SceneDocumentsTest : public testsupport::ScreensFixture {
protected:
    SceneDocumentsTest() {
        testsupport::RegisterPackagedSceneTypes();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    }
};

// Every scene the game loads by name exists and brings the interface camera the screens stand in
// front of; the first scene's manager serves them all.
TEST_F(SceneDocumentsTest, EveryGameSceneHasAnInterfaceCamera) {
    GuiManager* first = nullptr;
    for (const char* scene : {"SceneLoadResources", "SceneMenu", "SceneMissions", "SceneInGame", "SceneMultiplayer"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine::SceneManager::Instance().LoadScene(scene));
        Step();
        GuiManager* manager = GuiManager::Instance();
        ASSERT_NE(manager, nullptr);
        if (!first) first = manager;
        EXPECT_EQ(manager, first);
        engine::Camera* camera = manager->GuiCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_NE(camera->name().find("GUI"), std::string::npos);
        EXPECT_EQ(camera->gameObject()->scene()->name(), scene);
        EXPECT_EQ(camera->transform()->position(), GuiManager::kParkedCameraPosition);
    }
}

}  // namespace
