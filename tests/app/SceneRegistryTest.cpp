#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameTypes.h"
#include "core/CarTypes.h"
#include "core/PrefabsList.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "tests/support/GameWorldFixture.h"

namespace {

class SceneRegistryTest : public testsupport::GameWorldFixture {
protected:
    SceneRegistryTest() {
        RegisterGameTypes();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    }
};

// Every scene carries the shared template registry, so a scene started on its own (tests, the
// command line) finds every car and screen; the first copy serves the whole process.
TEST_F(SceneRegistryTest, EverySceneBringsTheRegistryWithEveryCar) {
    PrefabsList* first = nullptr;
    for (const char* scene : {"SceneLoadResources", "SceneMenu", "SceneMissions", "SceneInGame", "SceneMultiplayer"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine::SceneManager::Instance().LoadScene(scene));
        Step();
        PrefabsList* registry = PrefabsList::Instance();
        ASSERT_NE(registry, nullptr);
        if (!first) first = registry;
        EXPECT_EQ(registry, first);
    }
    for (int slot = 0; slot < kCarCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_NE(first->getCar(static_cast<eCar>(slot)), nullptr);
    }
    for (const auto& screen : first->Gui) {
        SCOPED_TRACE(screen.path);
        EXPECT_NE(engine::Resources::Load<engine::Template>(screen.path), nullptr);
    }
}

}  // namespace
