/*
 * Runs missions in a headless engine world, with the run controller replaced by an object whose
 * answers a test sets directly. SetUp empties the stores, registers the component types, builds
 * the world and installs the FakeGame; a test then writes templates, creates missions from them
 * and moves time with Step. The stores, the asset root and the IMissionGame instance outlive a
 * single test, so TearDown has to put them back. MissionDocument and CatalogueDocument build the
 * JSON from which missions and the catalogue are read.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "missions/IMissionGame.h"
#include "missions/IRevive.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionsComponents.h"
#include "tests/support/TempDir.h"

/// The run controller as the missions see it, with every answer settable.
class FakeGame : public IMissionGame {
public:
    MissionScriptable* missions = nullptr;
    engine::GameObject* car = nullptr;
    float velocity = 0.0f;
    // Empty until somebody sets it. SetCarCollidedFactor writes this same field, so a repair made
    // by a mission can be read back here.
    std::optional<float> collidedFactor;
    engine::Transform* camera = nullptr;
    CarCamerasController* cameras = nullptr;
    int driftScore = 0, missionDriftTotalScore = 0, hangTimeScore = 0, overtakesScore = 0;
    int scoreResets = 0;
    // One entry per ManageIaCars call, in call order, so a test can check the sequence and not
    // just the last state.
    std::vector<bool> trafficCalls;
    // Borrowed pointers. A listener added twice is listed twice, and one removal drops both
    // entries.
    std::vector<IRevive*> reviveListeners;

    MissionScriptable* MissionManager() override { return missions; }
    engine::GameObject* CarGameObject() override { return car; }
    float CarVelocity() override { return velocity; }
    std::optional<float> CarCollidedFactor() override { return collidedFactor; }
    void SetCarCollidedFactor(float factor) override { collidedFactor = factor; }
    engine::Transform* MainCamera() override { return camera; }
    CarCamerasController* CarCamerasControl() override { return cameras; }
    int DriftScore() override { return driftScore; }
    int MissionDriftTotalScore() override { return missionDriftTotalScore; }
    int HangTimeScore() override { return hangTimeScore; }
    int OvertakesScore() override { return overtakesScore; }
    void ResetMissionScore() override { ++scoreResets; }
    void ManageIaCars(bool haveIaCars) override { trafficCalls.push_back(haveIaCars); }
    void AddReviveListener(IRevive& listener) override { reviveListeners.push_back(&listener); }
    void RemoveReviveListener(IRevive& listener) override {
        reviveListeners.erase(std::remove(reviveListeners.begin(), reviveListeners.end(), &listener),
                              reviveListeners.end());
    }
};

/// A headless world with physics at 60 frames a second, a fresh data folder and settings store, the
/// mission components registered and a stand-in run controller installed. Templates written with
/// WriteAsset go to a temporary assets folder.
class MissionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(_data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        MissionsData::Unload();
        engine::RenderComponents::Register();
        engine::PhysicsRegistration::Register();
        MissionsComponents::Register();
        auto clock = std::make_unique<engine::ManualClock>();
        // The world takes ownership of the clock, so the raw pointer is taken before the move. It
        // is valid only while the world lives.
        _clock = clock.get();
        world = std::make_unique<engine::World>(std::move(clock));
        world->EmplaceSystem<engine::PhysicsSystem>(0);
        IMissionGame::SetInstance(&game);
    }
    void TearDown() override {
        // Cleared before the world goes, so nothing destroyed with it can reach the fake through
        // the instance.
        IMissionGame::SetInstance(nullptr);
        world.reset();
        // The previous root is recorded only by WriteAsset. Without a call to it _previousRoot is
        // still empty and must not be installed.
        if (_assetsMoved) engine::Resources::SetRoot(_previousRoot);
        engine::Resources::UnloadUnusedAssets();
        MissionsData::Unload();
        engine::PlayerPrefs::DeleteAll();
    }

    /// Steps `frames` frames of 1/60 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so the frame that follows sees the new time. Step(60) makes
            // one simulated second.
            _clock->Advance(1.0 / 60.0);
            world->Frame();
        }
    }

    /// Writes `document` as an asset under a temporary assets folder (which becomes the root).
    void WriteAsset(const std::string& path, const nlohmann::json& document) {
        // Only the first write may save the root. On a second write Root() would already be the
        // temporary folder, and TearDown would restore that one.
        if (!_assetsMoved) {
            _previousRoot = engine::Resources::Root();
            engine::Resources::SetRoot(_assets.Path());
            _assetsMoved = true;
        }
        const auto file = _assets.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        // A fatal assertion leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(engine::DataFolder::WriteAtomic(file, document.dump()));
    }

    /// A mission template: `component` on the root, a spawn point and one checkpoint per position.
    static nlohmann::json MissionDocument(const std::string& name, const std::string& component, int number,
                                          const std::vector<engine::Vector3>& checkpoints, nlohmann::json fields = {}) {
        // An omitted argument arrives as JSON null.
        if (fields.is_null()) fields = nlohmann::json::object();
        // Written after the caller's fields, so `number` wins over a _missionNumber passed among
        // them.
        fields["_missionNumber"] = number;
        nlohmann::json children = nlohmann::json::array();
        children.push_back({{"name", "SpawnPoint"}, {"tag", "SpawnPoint"}, {"position", {0, 0.5, -5}}});
        // Position i becomes the child named Checkpoint i, in list order, which tests rely on as
        // the running order. An empty list leaves only the spawn point.
        for (std::size_t i = 0; i < checkpoints.size(); ++i) {
            const engine::Vector3& p = checkpoints[i];
            children.push_back({{"name", "Checkpoint" + std::to_string(i)},
                                {"position", {p.x, p.y, p.z}},
                                {"components", {{{"type", "CheckPointController"}, {"fields", {{"_triggerSize", {8, 4, 2}}}}}}}});
        }
        // The JSON library turns a braced list made only of pairs that start with a string into an
        // object, and other lists into an array. The extra braces round the component therefore
        // make an array of one object.
        return {{"name", name}, {"components", {{{"type", component}, {"fields", fields}}}}, {"children", children}};
    }

    /// A catalogue document over the temporary assets folder.
    static nlohmann::json CatalogueDocument(const std::vector<std::pair<std::string, int>>& modes) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [type, count] : modes) list.push_back({{"type", type}, {"count", count}});
        nlohmann::json marks = nlohmann::json::array();
        // Each mode gets an entry here, whatever the caller asked for. The empty list is spelled
        // out as an array because bare braces would give null.
        for (const char* mode : {"Freeride", "Park", "Checkpoint", "Arrive", "Truck", "Drift", "Bills", "Velocity",
                                 "Extreme", "Race", "Random", "DragRace"})
            marks.push_back({{"type", mode}, {"numbers", nlohmann::json::array()}});
        // These modes share the folder m/, which is why tests write files such as
        // m/Checkpoint0.json, named by mode and number.
        return {{"paths", {{"Checkpoint", "m/"}, {"Arrive", "m/"}, {"Extreme", "m/"}, {"Drift", "m/"},
                           {"Bills", "m/"}, {"Velocity", "m/"}, {"Race", "m/"}}},
                {"modes", list},
                {"newMissions", marks}};
    }

    std::unique_ptr<engine::World> world;
    FakeGame game;

private:
    testsupport::TempDir _data;
    testsupport::TempDir _assets;
    std::filesystem::path _previousRoot;
    bool _assetsMoved = false;
    engine::ManualClock* _clock = nullptr;
};
