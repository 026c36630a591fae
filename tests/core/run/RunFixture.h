/*
 * Gives each test a complete in-game run of its own, with temporary folders, a hand-driven clock,
 * a world with physics and a mission catalogue. SetUp builds these, a load helper then writes the
 * wanted mission into the catalogue and loads the scene, and Step moves the clock and the world on
 * together. The game reaches the catalogue through a callback that captures the fixture, so
 * TearDown removes the callback before it destroys the catalogue. The race mission keeps its lists
 * in static storage because its object is created from a JSON document, which lets a test fill
 * them before an instance exists.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameTypes.h"
#include "city/CityLoader.h"
#include "core/PrefabsList.h"
#include "core/LevelUpgradeResolve.h"
#include "core/MissionsData.h"
#include "core/run/Game.h"
#include "core/run/InGameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "missions/IRaceMission.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionsComponents.h"
#include "tests/support/TempDir.h"

namespace runtest {

/// A race mission for the grid: its opponents and drag-race places are set by the test.
class TestRace : public Mission, public IRaceMission {
public:
    static void Reflect(engine::TypeBuilder<TestRace>& type) { type.Inherit<Mission>(); }
    // One list shared by every instance and handed out by reference, so a test can change it
    // between runs. It outlives the test, which is why SetUp clears it.
    static std::vector<RaceCarType>& Opponents() {
        static std::vector<RaceCarType> list;
        return list;
    }
    static std::vector<engine::Ref<engine::Transform>>& Places() {
        static std::vector<engine::Ref<engine::Transform>> list;
        return list;
    }
    const std::vector<RaceCarType>& RaceCarList() const override { return Opponents(); }
    const std::vector<engine::Ref<engine::Transform>>& IaPositionList() const override { return Places(); }
    // Keeps what the run hands over so that a test can compare it with the run's own cars. The
    // pointers are not owned.
    void addCarsList(const std::vector<CarController*>& opponents, CarController* player) override {
        handedOpponents = opponents;
        handedPlayer = player;
    }
    std::vector<CarController*> handedOpponents;
    CarController* handedPlayer = nullptr;
};

/// The real in-game scene on the headless backends with physics, a fresh data folder and settings
/// store, every game type registered and a mission catalogue of the packaged checkpoint missions
/// plus one test race and drag race. The assets are the packaged ones, seen through a temporary
/// folder that also holds the test's own templates under "test/".
class RunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(_data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        MissionsData::Unload();
        LevelUpgradeResolve::Unload();
        _previousRoot = engine::Resources::Root();
        const std::filesystem::path real = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets";
        // Linking each top-level entry leaves the asset root itself a real temporary folder, so
        // "test" can be created beside the packaged entries.
        for (const auto& entry : std::filesystem::directory_iterator(real))
            std::filesystem::create_directory_symlink(entry.path(), _assets.Path() / entry.path().filename());
        std::filesystem::create_directories(_assets.Path() / "test");
        engine::Resources::SetRoot(_assets.Path());

        RegisterGameTypes();
        MissionsComponents::RegisterMission<TestRace>("TestRace");
        TestRace::Opponents().clear();
        TestRace::Places().clear();

        auto clock = std::make_unique<engine::ManualClock>();
        // The raw pointer is taken before ownership moves into the world. It is valid only until
        // TearDown resets the world, so Step must not run after that.
        _clock = clock.get();
        world = std::make_unique<engine::World>(std::move(clock));
        world->EmplaceSystem<engine::PhysicsSystem>(0);

        WriteAsset("test/Race0.json", RaceDocument("Race0"));
        WriteAsset("test/DragRace0.json", RaceDocument("DragRace0"));
        WriteAsset("test/GuiTutorialMission.json", {{"name", "GuiTutorialMission"}, {"tag", "Gui"}});
        catalogue = MissionScriptable::FromJson(CatalogueDocument());
        // A fatal failure here leaves SetUp before the null catalogue is used; the test body is
        // then skipped, but TearDown still runs.
        ASSERT_TRUE(catalogue);
        catalogue->LoadStates();
        Game::SetMissionCatalogueSource([this] { return catalogue.get(); });
    }

    void TearDown() override {
        Game::SetMissionCatalogueSource({});
        // The world goes first, so the catalogue and its missions still exist while the scene
        // objects are destroyed.
        world.reset();
        catalogue.reset();
        // The time scale is global and a test may have changed it, for instance to 0.5.
        engine::Time::SetTimeScale(1.0f);
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
        MissionsData::Unload();
        LevelUpgradeResolve::Unload();
        engine::PlayerPrefs::DeleteAll();
    }

    // Time advances before the frame, so each frame sees its own 1/60 s. Step(10) covers about
    // 0.17 s, and 20 s at normal scale takes about 1200 frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _clock->Advance(1.0 / 60.0);
            world->Frame();
        }
    }

    void WriteAsset(const std::string& path, const nlohmann::json& document) {
        // A failed write marks the test as failed but returns only from this helper; the caller
        // carries on.
        ASSERT_TRUE(engine::DataFolder::WriteAtomic(_assets.Path() / path, document.dump()));
    }

    /// Loads "SceneInGame" for mission `number` of `type`, wired as the program wires it, with
    /// flat ground and two land and two water spawn points; the run controller has not started yet.
    Game* LoadRun(eMission type, int number = 0) {
        // Set before the load, so whatever reads the catalogue from then on finds the requested
        // mission.
        catalogue->MissionInfo = {type, number};
        if (!engine::SceneManager::Instance().LoadScene("SceneInGame")) return nullptr;
        engine::Scene& scene = engine::SceneManager::Instance().GetActiveScene();
        InGameScene::Wire(scene);
        if (PrefabsList* prefabs = PrefabsList::Instance()) prefabs->Gui.push_back({"test/GuiTutorialMission.json"});
        engine::GameObject* ground = engine::GameObject::CreateIn(scene, "Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
        Game* game = Game::Instance();
        if (!game) return nullptr;
        // The points must be in place before the first Step, when the run picks one. Their
        // distinct names let a test tell which was chosen.
        game->_ListPlayerSpawnPoints = {Point(scene, "Land A", {100, 0.3f, 0}), Point(scene, "Land B", {200, 0.3f, 0})};
        game->_ListPlayerWaterSpawnPoints = {Point(scene, "Water A", {-300, 0.3f, 0}),
                                             Point(scene, "Water B", {-400, 0.3f, 0})};
        return game;
    }

    /// Loads "SceneInGame" with the packaged city (its roads, traffic and spawn points), as the
    /// program builds it; the run controller has not started yet.
    Game* LoadCityRun(eMission type) {
        catalogue->MissionInfo = {type, 0};
        if (!engine::SceneManager::Instance().LoadScene("SceneInGame")) return nullptr;
        engine::Scene& scene = engine::SceneManager::Instance().GetActiveScene();
        if (!CityLoader::BuildInto(scene, "city/SceneInGame.city.json")) return nullptr;
        // Wiring follows the city build, so it receives a scene that already holds the city.
        // Unlike LoadRun, nothing is added by hand here.
        InGameScene::Wire(scene);
        return Game::Instance();
    }

    // The returned transform belongs to the scene's object and must not be used after that scene
    // is gone.
    static engine::Transform* Point(engine::Scene& scene, const char* name, const engine::Vector3& at) {
        engine::GameObject* point = engine::GameObject::CreateIn(scene, name);
        point->transform()->SetPosition(at);
        return point->transform();
    }

    static nlohmann::json RaceDocument(const std::string& name) {
        return {{"name", name},
                {"components", {{{"type", "TestRace"}, {"fields", {{"_missionNumber", 0}}}}}},
                {"children", {{{"name", "SpawnPoint"}, {"tag", "SpawnPoint"}, {"position", {0, 0.3, 500}}}}}};
    }

    static nlohmann::json CatalogueDocument() {
        nlohmann::json marks = nlohmann::json::array();
        for (const char* mode : {"Freeride", "Park", "Checkpoint", "Arrive", "Truck", "Drift", "Bills", "Velocity",
                                 "Extreme", "Race", "Random", "DragRace"})
            marks.push_back({{"type", mode}, {"numbers", nlohmann::json::array()}});
        return {{"paths",
                 {{"Checkpoint", "missions/checkpoint/"}, {"Arrive", "missions/arrive/"}, {"Race", "test/"},
                  {"DragRace", "test/"}}},
                {"modes",
                 {{{"type", "Checkpoint"}, {"count", 10}},
                  {{"type", "Arrive"}, {"count", 10}},
                  {{"type", "Race"}, {"count", 1}},
                  {{"type", "DragRace"}, {"count", 1}}}},
                {"newMissions", marks}};
    }

    // Members are destroyed in reverse order, which would remove the temporary folders before the
    // world; the reset in TearDown avoids that.
    std::unique_ptr<engine::World> world;
    std::unique_ptr<MissionScriptable> catalogue;

private:
    testsupport::TempDir _data;
    testsupport::TempDir _assets;
    std::filesystem::path _previousRoot;
    engine::ManualClock* _clock = nullptr;
};

}  // namespace runtest
