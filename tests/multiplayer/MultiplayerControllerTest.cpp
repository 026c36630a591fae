/*
 * Checks that the first controller holds the shared instance, that a later one removes itself, and
 * that the packet sender in the GUI services goes away together with its controller.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "multiplayer/MultiplayerController.h"
#include "tests/support/GameWorldFixture.h"
#include "ui/GuiManager.h"

namespace {

class MultiplayerControllerTest : public testsupport::GameWorldFixture {
protected:
    // The world is destroyed before the shared GUI services are emptied, so nothing its objects do
    // on the way out can carry over to the next test.
    ~MultiplayerControllerTest() override {
        world.reset();
        GuiManager::Services() = {};
    }
};

TEST_F(MultiplayerControllerTest, FirstControllerServesAndTakesTheSceneChangeMessage) {
    EXPECT_EQ(MultiplayerController::Instance(), nullptr);
    auto* first = Make<MultiplayerController>("Controller");
    // Held by Ref, which reads as null once its object is destroyed; a raw pointer would be left
    // dangling after Step.
    engine::Ref<engine::GameObject> second(Make<MultiplayerController>("Copy")->gameObject());
    Step();
    EXPECT_EQ(MultiplayerController::Instance(), first);
    EXPECT_EQ(second.Get(), nullptr) << "a later copy destroys itself";
    EXPECT_FALSE(first->IsMultiplayerGame());
    EXPECT_FALSE(first->IsServer());
    ASSERT_TRUE(GuiManager::Services().sendPacket);
    GuiManager::Services().sendPacket("S/SceneMenu/");  // dropped, and nothing breaks

    engine::Object::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(MultiplayerController::Instance(), nullptr);
    EXPECT_FALSE(GuiManager::Services().sendPacket) << "no link left to a controller that is gone";
}

}  // namespace
