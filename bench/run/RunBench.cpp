// The run controller's own costs: setting a run up again in place (restart, next mission, the
// reload after a fall) on the real in-game scene, and the crash detection's handling of a contact.
//
//   build/release/bin/bench_run
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameTypes.h"
#include "core/run/Game.h"
#include "core/run/InGameScene.h"
#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "missions/MissionScriptable.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"

namespace {

class InGame {
public:
    InGame() {
        const auto data = std::filesystem::temp_directory_path() / "citydrive-bench-run";
        std::filesystem::create_directories(data);
        engine::DataFolder::SetPath(data);
        engine::PlayerPrefs::Close();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        RegisterGameTypes();
        auto clock = std::make_unique<engine::ManualClock>();
        _clock = clock.get();
        _world = std::make_unique<engine::World>(std::move(clock));
        _world->EmplaceSystem<engine::PhysicsSystem>(0);
        _catalogue = MissionScriptable::Load();
        if (_catalogue) _catalogue->LoadStates();
        Game::SetMissionCatalogueSource([this] { return _catalogue.get(); });
        engine::SceneManager::Instance().LoadScene("SceneInGame");
        engine::Scene& scene = engine::SceneManager::Instance().GetActiveScene();
        InGameScene::Wire(scene);
        engine::GameObject* ground = engine::GameObject::CreateIn(scene, "Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
        Step(3);
    }
    ~InGame() {
        Game::SetMissionCatalogueSource({});
        _world.reset();
        engine::Resources::UnloadUnusedAssets();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            _clock->Advance(1.0 / 60.0);
            _world->Frame();
        }
    }
    MissionScriptable* catalogue() { return _catalogue.get(); }

private:
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<MissionScriptable> _catalogue;
    engine::ManualClock* _clock = nullptr;
};

// Init in place and the frame after it, when the old car goes and the new one is built from its
// template with its paint, parts, upgrades and camera: what a restart costs the player.
void BM_RunSetUpInPlace(benchmark::State& state, eMission type) {
    InGame run;
    Game* game = Game::Instance();
    if (!game || !run.catalogue()) {
        state.SkipWithError("no run controller or catalogue");
        return;
    }
    run.catalogue()->MissionInfo = {type, 0};
    for (auto _ : state) {
        run.catalogue()->RestartedTimes = 1;
        game->Init();
        run.Step(2);
        benchmark::DoNotOptimize(game->CarObject());
    }
}
BENCHMARK_CAPTURE(BM_RunSetUpInPlace, FreeRide, eMission::Freeride)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunSetUpInPlace, Checkpoint, eMission::Checkpoint)->Unit(benchmark::kMillisecond);

// One contact against a wall: classification, validity and damage (the hold is cleared each time).
void BM_CrashContact(benchmark::State& state) {
    InGame run;
    Game* game = Game::Instance();
    CarCollision* collision = game ? game->GetCarCollision() : nullptr;
    if (!collision) {
        state.SkipWithError("no player car");
        return;
    }
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    engine::Collision contact;
    contact.gameObject = wall;
    contact.relativeVelocity = {0, 0, 10};
    contact.contacts.push_back({{0, 0, 0}, {0, 0, 1}});
    for (auto _ : state) {
        collision->_collisionTimer = 0.0f;
        collision->SetCollidedFactor(0.0f);
        collision->gameObject()->SendCollision(engine::ContactPhase::Enter, contact);
        benchmark::DoNotOptimize(collision->CollidedFactor());
    }
}
BENCHMARK(BM_CrashContact);

}  // namespace

BENCHMARK_MAIN();
