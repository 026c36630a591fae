/*
 * Checks the registry that links cars to their inputs: CreateControl adds a record, GetControls
 * finds it by id, and ClearControls empties the list. Records are shared with their holders, and
 * Instance finds the registry of the current scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "tests/support/GameWorldFixture.h"
#include "vehicle/ControlsManager.h"

namespace {

class ControlsManagerTest : public testsupport::GameWorldFixture {};

TEST_F(ControlsManagerTest, RecordsAreFoundByExactIdFirstCreatedFirst) {
    auto* registry = Make<ControlsManager>("Controls");
    auto first = registry->CreateControl("7");
    // A repeated id is accepted and makes a separate record, but lookups keep returning the
    // earlier one.
    auto second = registry->CreateControl("7");
    registry->CreateControl("opponent");
    EXPECT_EQ(registry->GetControls("7"), first);
    EXPECT_NE(registry->GetControls("7"), second);
    EXPECT_EQ(registry->GetControls("Opponent"), nullptr) << "ids are case-sensitive";
    EXPECT_EQ(registry->GetControls("never"), nullptr);
    EXPECT_EQ(registry->GetControls("7")->gearInput, "") << "a new record has no gear letter";
}

TEST_F(ControlsManagerTest, ClearingForgetsRecordsButHoldersKeepThem) {
    auto* registry = Make<ControlsManager>("Controls");
    auto held = registry->CreateControl("0");
    held->throttleInput = 0.5f;
    // Clearing drops the registry's own references; the record lives on through held.
    registry->ClearControls();
    EXPECT_EQ(registry->GetControls("0"), nullptr);
    EXPECT_FLOAT_EQ(held->throttleInput, 0.5f) << "a car that fetched its record still reads it";
}

TEST_F(ControlsManagerTest, ResetClearsEveryInputButTheId) {
    CarControls c("42");
    c.steerInput = -1;
    c.brakeInput = c.throttleInput = c.handbrakeInput = 1;
    c.startEngineInput = c.rotate = c.special = true;
    c.gearInput = "R";
    c.Reset();
    EXPECT_EQ(c.id, "42");
    EXPECT_EQ(c.steerInput + c.brakeInput + c.throttleInput + c.handbrakeInput, 0.0f);
    EXPECT_FALSE(c.startEngineInput || c.rotate || c.special);
    EXPECT_TRUE(c.gearInput.empty());
}

TEST_F(ControlsManagerTest, InstanceIsLookedUpCachedAndForgottenWithItsObject) {
    // This empty result must not be remembered, or the registry created next would not be found.
    EXPECT_EQ(ControlsManager::Instance(), nullptr) << "a scene without the registry";
    auto* registry = Make<ControlsManager>("Controls");
    EXPECT_EQ(ControlsManager::Instance(), registry);
    // Destroyed at once, so the next lookup must not return the cached pointer to a dead object.
    engine::Object::DestroyImmediate(registry->gameObject());
    EXPECT_EQ(ControlsManager::Instance(), nullptr);
}

}  // namespace
