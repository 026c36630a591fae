/*
 * Runs the mission screens over the packaged assets and catalogue, so that a test can open a
 * screen, press its buttons and read its texts. The constructor empties the stores, registers the
 * types, loads the catalogue and points the screens' services at it; the helpers then find live
 * objects by path. Requests to leave a screen end up in lists: scene loads in `loads`, run control
 * in the `ways` of FakeScreensGame once InstallGame has been called. Services and instances refer
 * back to the fixture, so the destructor must clear them.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/MissionsData.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReflection.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionsComponents.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"
#include "ui/GuiManager.h"
#include "missions/IMissionGame.h"
#include "missions/IMissionScreensGame.h"
#include "ui/LanguageManager.h"
#include "ui/LocalisationTypes.h"
#include "ui/ScreenTypes.h"
#include "vehicle/VehicleComponents.h"

/// The run controller as the mission screens and the missions see it: every answer settable, every
/// way on counted.
class FakeScreensGame : public IMissionScreensGame, public IMissionGame {
public:
    MissionScriptable* missions = nullptr;
    bool canGoPause = true;
    bool paused = false;
    int hangTime = 0, overtakes = 0, drift = 0, penalty = 0, missionScore = 0;
    // The number of doublings, not a factor: 1 means twice the coins and 2 means four times.
    int doubleCoins = 0;
    float maxSpeed = 0.0f;
    std::optional<float> damage;
    engine::GameObject* car = nullptr;
    // The exits taken, in call order, so a test can also see that a button fired once or not at
    // all.
    std::vector<std::string> ways;

    void SetCanGoPause(bool value) override { canGoPause = value; }
    void SetPaused(bool value) override { paused = value; }
    int getHangTimeScore() override { return hangTime; }
    int getOvertakesScore() override { return overtakes; }
    int getDriftScore() override { return drift; }
    int getPenalizationScore() override { return penalty; }
    int getMissionScore() override { return missionScore; }
    int getTotalScore() override {
        // The penalty is answered separately and does not enter this sum.
        const int base = missionScore + hangTime + overtakes + drift;
        // Each step of the shift doubles the base: 1000 becomes 2000 at 1 and 4000 at 2. The clamp
        // holds 3 at 4000 and a negative count at 1000, and keeps the shift count valid.
        return base << std::clamp(doubleCoins, 0, 2);
    }
    int DoubleCoinsMultiplier() override { return doubleCoins; }
    void SetDoubleCoinsMultiplier(int times) override { doubleCoins = times; }
    float MaxSpeedMission() override { return maxSpeed; }
    void GoMenu() override { ways.push_back("GoMenu"); }
    void Restart() override { ways.push_back("Restart"); }
    void ContinueMission() override { ways.push_back("ContinueMission"); }
    void BackToFreeMode() override { ways.push_back("BackToFreeMode"); }
    void initMissionFromFreeride(eMission type, int number) override {
        // The mode is logged by its numeric value, so type 2 with number 5 reads
        // "initMissionFromFreeride 2 5".
        ways.push_back("initMissionFromFreeride " + std::to_string(static_cast<int>(type)) + " " + std::to_string(number));
    }

    MissionScriptable* MissionManager() override { return missions; }
    engine::GameObject* CarGameObject() override { return car; }
    float CarVelocity() override { return 0.0f; }
    std::optional<float> CarCollidedFactor() override { return damage; }
    void SetCarCollidedFactor(float factor) override { damage = factor; }
    engine::Transform* MainCamera() override { return nullptr; }
    void ResetMissionScore() override {}
    void ManageIaCars(bool) override {}
    void AddReviveListener(IRevive&) override {}
    void RemoveReviveListener(IRevive&) override {}
};

/// A headless world over the packaged assets for the mission screens: a fresh data folder and
/// settings store, the packaged catalogue and its progress store, a screen manager and a template
/// registry holding the packaged mission screens and a few cars (the starter car, a truck and an
/// electric car). Scene loads asked of the screens are recorded instead of run.
class MissionScreensFixture : public testsupport::GameWorldFixture {
protected:
    MissionScreensFixture() {
        engine::DataFolder::SetPath(_data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        MissionsData::Unload();
        _previousRoot = engine::Resources::Root();
        // Set before the catalogue and the language resources are loaded, since they come from the
        // packaged assets.
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        engine::PhysicsRegistration::Register();
        engine::RenderComponents::Register();
        engine::RegisterUiTypes();
        CoreComponents::Register();
        ScreenTypes::Register();
        LocalisationTypes::Register();
        VehicleComponents::Register();
        MissionsComponents::Register();
        // The services are shared by the whole process, so settings from an earlier test are wiped
        // before any screen can use them.
        GuiManager::Services() = {};
        world->EmplaceSystem<engine::InputModule>(engine::InputModule::kOrder);
        world->EmplaceSystem<engine::PhysicsSystem>(0);

        missions = MissionScriptable::Load();
        missions->LoadStates();
        // Both callbacks capture this fixture, so they must be cleared before it is gone.
        MissionScreens::Services().missionManager = [this] { return missions.get(); };
        MissionScreens::Services().loadScene = [this](eScene scene) { loads.push_back(scene); };

        auto* registry = Make<PrefabsList>("PrefabsList");
        for (const char* car : {"cars/carGolf.json", "cars/carMercedesTruck.json", "cars/carTeslaRoadster.json"})
            registry->Cars.push_back({car});
        // The template path is built from the name: GuiPause becomes ui/GuiPause.json.
        for (const char* screen : {"GuiLevelSelector", "GuiModeInfo", "GuiTutorialMission", "GuiGameOver", "GuiSemaforo", "GuiPauseNew", "GuiPause", "GuiAccessFootball", "GuiMissionSelection"})
            registry->Gui.push_back({std::string("ui/") + screen + ".json"});
        languages = Make<LanguageManager>("Languages");
        languages->LoadResources();
        // Fixed, so that the texts a test compares do not depend on a stored or system language.
        languages->SetCurrentLanguage(GameLanguages::english);
        Make<engine::Camera>("GUICamera");
        Make<GuiManager>("GuiManager");
        Step();
    }
    ~MissionScreensFixture() override {
        // Withdrawn before the world goes, so that no object being destroyed reaches the fake
        // through an instance.
        IMissionScreensGame::SetInstance(nullptr);
        IMissionGame::SetInstance(nullptr);
        // Done here and not left to the base class: members of this class, such as the catalogue
        // and the fake game, are destroyed before the base destructor runs, and the world's
        // objects may still point at them.
        world.reset();
        MissionScreens::Services() = {};
        GuiManager::Services() = {};
        // Comes after the world, whose objects use the assets, and before the root changes back.
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
        MissionsData::Unload();
        engine::PlayerPrefs::DeleteAll();
    }

    /// Opens the screen `name` through the screen manager and runs its first frame.
    engine::GameObject* Open(const char* name) {
        engine::GameObject* screen = GuiManager::Instance()->AddGui(name);
        // Reports a failed open but still returns the null. Child accepts a null root, so TextAt
        // and Shown do too.
        EXPECT_NE(screen, nullptr) << name;
        Step();
        return screen;
    }

    /// The object at `path` (names joined by "/") under `root`, or null.
    static engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
        engine::Transform* at = root ? root->transform() : nullptr;
        if (path.empty()) return root;
        std::size_t start = 0;
        // Takes one name per round. For "A/B" the first round finds A and moves start to 2, the
        // second finds no further slash, looks up B and stops. A name without a match leaves `at`
        // null and ends the walk.
        while (at && start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            engine::Transform* next = nullptr;
            // Looks at direct children only, and the first of several with the same name wins.
            for (int i = 0; i < at->childCount() && !next; ++i)
                if (at->GetChild(i)->gameObject()->name() == name) next = at->GetChild(i);
            at = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at ? at->gameObject() : nullptr;
    }

    /// Presses the canvas button at `path` under `root`, then runs a frame.
    void Press(engine::GameObject* root, const std::string& path) {
        engine::GameObject* object = Child(root, path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        // Calls the button directly, without pointer input, so a test does not learn from this
        // whether the button can be hit on screen.
        button->Press();
        Step();
    }

    // A missing object or text component gives a marker that contains the path, so a failed
    // comparison shows which lookup went wrong.
    static std::string TextAt(engine::GameObject* root, const std::string& path) {
        engine::GameObject* object = Child(root, path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<missing " + path + ">";
    }

    // False covers both an object that is hidden, itself or through a parent, and a path that
    // leads nowhere.
    static bool Shown(engine::GameObject* root, const std::string& path) {
        engine::GameObject* object = Child(root, path);
        return object != nullptr && object->activeInHierarchy();
    }

    /// Installs the stand-in run controller over the fixture's catalogue.
    FakeScreensGame& InstallGame() {
        game.missions = missions.get();
        // One object answers through both interfaces, so the screens and the missions see the same
        // state. The constructor does not install it; a test that needs it calls this.
        IMissionScreensGame::SetInstance(&game);
        IMissionGame::SetInstance(&game);
        return game;
    }

    // Owned here; the services and the fake only borrow the pointer.
    std::unique_ptr<MissionScriptable> missions;
    std::vector<eScene> loads;
    LanguageManager* languages = nullptr;
    FakeScreensGame game;

private:
    testsupport::TempDir _data;
    std::filesystem::path _previousRoot;
};
