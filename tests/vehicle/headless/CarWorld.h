/*
 * Gives the vehicle tests a world that advances only when they ask. The constructor builds the
 * world, ground and registry, SpawnCar adds a car with its input record, and Run moves the manual
 * clock and steps one frame at a time, so results do not depend on real time.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/VehicleComponents.h"

namespace vehicletest {

/// A physics world with flat ground, the game's car templates and a controls registry: cars are
/// built from their real templates and driven through their input records.
class CarWorld : public ::testing::Test {
protected:
    CarWorld() {
        VehicleComponents::Register();
        auto clock = std::make_unique<engine::ManualClock>();
        // The world takes ownership of the clock, so a raw pointer is kept for Run; it is valid as
        // long as the world lives.
        _clock = clock.get();
        world = std::make_unique<engine::World>(std::move(clock));
        world->EmplaceSystem<engine::PhysicsSystem>(0);
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // The box is 1 high, so its top face lies at y = 0.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
        registry = engine::GameObject::Create("Controls")->AddComponent<ControlsManager>();
    }
    ~CarWorld() override {
        // The world goes first so that its objects release their assets before the unused ones are
        // unloaded.
        world.reset();
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
    }

    /// The car of template `name` (assets/cars/<name>.json) at `at`, with the input record `id`.
    CarController* SpawnCar(const std::string& name, const engine::Vector3& at = {0, 0.3f, 0}, const std::string& id = "0") {
        std::string error;
        auto t = engine::Template::Load("cars/" + name + ".json", &error);
        EXPECT_TRUE(t) << error;
        if (!t) return nullptr;
        // Each spawn replaces this member; a test with several cars reaches the earlier records
        // through the registry.
        controls = registry->CreateControl(id);
        engine::GameObject* car = t->Instantiate(at, engine::Quaternion(1, 0, 0, 0));
        auto* controller = car->GetComponent<CarController>();
        if (controller) controller->SetId(id);
        return controller;
    }

    // Rounds to whole frames of 1/60 second: 0.1 gives 6, and anything under half a frame gives
    // none.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            _clock->Advance(1.0 / 60.0);
            world->Frame();
        }
    }

    std::unique_ptr<engine::World> world;
    ControlsManager* registry = nullptr;
    std::shared_ptr<CarControls> controls;

private:
    engine::ManualClock* _clock = nullptr;
    std::filesystem::path _previousRoot;
};

}  // namespace vehicletest
