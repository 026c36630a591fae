/*
 * Plays a mission through the real screens and run controller in a world that moves only when the
 * test steps it. The fixture points the static hooks of Game and MissionScreens at its own
 * catalogue and its list of requested scenes, then adds the language, advert and store objects the
 * screens use. The test presses buttons, steps until the expected screen or state appears, and
 * checks the catalogue, store and saved mission states along the way. Teardown removes the hooks,
 * because they capture the fixture and are static.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/MissionScreensBridge.h"
#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "core/MissionsData.h"
#include "core/run/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "garage/StoragePrefs.h"
#include "garage/StoreInventorySerializer.h"
#include "missions/CheckPointController.h"
#include "missions/GuiGameIsOver.h"
#include "missions/GuiLevelSelector.h"
#include "missions/GuiTutorialMission.h"
#include "missions/Mission.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "platform/KvAds.h"
#include "tests/support/TempDir.h"
#include "ui/GuiManager.h"
#include "ui/LanguageManager.h"
#include "vehicle/ControlsManager.h"

namespace {

// The road of a mission played from the level selector, headless: the missions scene and its
// selector, the briefing, the count-down, a won arrive mission, its result screen and the next
// mission's briefing. The in-game scene is stood in for by its run controller on flat ground (the
// city is not needed to win a mission whose checkpoints the test marks as passed).
class MissionRoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(_data.Path());
        engine::PlayerPrefs::Close();
        // Preferences and mission data are static and outlive a test. Progress left by an earlier
        // one would change which missions are available here.
        engine::PlayerPrefs::DeleteAll();
        MissionsData::Unload();
        RegisterGameTypes();
        MissionScreensBridge::Install();
        auto clock = std::make_unique<engine::ManualClock>();
        // The raw pointer is taken before ownership moves into the world; it is valid only while
        // the world lives.
        _clock = clock.get();
        world = std::make_unique<engine::World>(std::move(clock));
        world->EmplaceSystem<engine::InputModule>(engine::InputModule::kOrder);
        world->EmplaceSystem<engine::PhysicsSystem>(0);
        Configuration::Instance().SetTutorialState(eTutorialState::tutorialFinished);

        std::string error;
        catalogue = MissionScriptable::Load("missions/MissionScriptable.json", &error);
        ASSERT_TRUE(catalogue) << error;
        catalogue->LoadStates();
        Game::SetMissionCatalogueSource([this] { return catalogue.get(); });
        MissionScreens::Services().missionManager = [this] { return catalogue.get(); };
        // A scene request is only recorded, never carried out, so the test builds the in-game
        // objects itself after PLAY.
        MissionScreens::Services().loadScene = [this](eScene scene) { loads.push_back(scene); };

        auto* languages = engine::GameObject::Create("Languages")->AddComponent<LanguageManager>();
        languages->LoadResources();
        // The language is fixed because the test compares the briefing's text with English words.
        languages->SetCurrentLanguage(GameLanguages::english);
        // The test loads a scene after this set-up, so the objects made here have to outlive that
        // load; the ads and store pointers rely on it as well.
        engine::Object::DontDestroyOnLoad(languages->gameObject());
        KvAdsSetup setup;
        setup.adverts = {AdvertSimulation::Mode::ShowFor, 0.2f};
        ads = engine::GameObject::Create("KvAds")->AddComponent<KvAds>(std::move(setup));
        engine::Object::DontDestroyOnLoad(ads->gameObject());
        auto* storeObject = engine::GameObject::Create("Store");
        storeObject->AddComponent<KvLib::Store::StoragePrefs>();
        storeObject->AddComponent<KvLib::Store::StoreInventorySerializer>();
        store = storeObject->AddComponent<MyStore>();
        engine::Object::DontDestroyOnLoad(storeObject);
    }
    void TearDown() override {
        // The world goes first, while the catalogue and the hooks its components may use still
        // exist. Left to the destructor, the catalogue would go before the world, as members are
        // destroyed in reverse order of declaration.
        world.reset();
        Game::SetMissionCatalogueSource(nullptr);
        MissionScreens::Services() = {};
        IMissionScreensGame::SetInstance(nullptr);
        engine::Time::SetTimeScale(1.0f);
        MissionsData::Unload();
        engine::PlayerPrefs::DeleteAll();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Each frame is worth 1/60 s of game time however long it takes to run, so the waits
            // below count frames, not real time.
            _clock->Advance(1.0 / 60.0);
            world->Frame();
        }
    }
    /// Steps until `done` holds, at most `seconds` of frames; false when it never did.
    template <class F> bool StepUntil(F done, float seconds) {
        // The condition is tested before each step and once more after the last, so one that
        // already holds costs no frame. A limit of 2 seconds gives 120 steps and up to 121 tests.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // Follows a path of names below `root`, which is not named in it itself. For "Panel/BtnGo" the
    // first round looks for "Panel" among the direct children and the second for "BtnGo" among
    // those of the panel. The first child with a matching name wins, and a missing one gives null.
    static engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
        engine::Transform* at = root->transform();
        std::size_t start = 0;
        while (at) {
            const std::size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            engine::Transform* next = nullptr;
            for (int i = 0; i < at->childCount() && !next; ++i)
                if (at->GetChild(i)->gameObject()->name() == name) next = at->GetChild(i);
            at = next;
            // This has to leave before the next line: npos + 1 wraps to 0, and the search would
            // start again with the first name.
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at ? at->gameObject() : nullptr;
    }
    // Presses the button component directly, without the input layer, then runs a frame so the
    // result can be checked. The object must carry a Button. A missing path fails the test but
    // returns only from this helper.
    void Press(engine::GameObject* root, const std::string& path) {
        engine::GameObject* object = Child(root, path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Press();
        Step();
    }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<MissionScriptable> catalogue;
    std::vector<eScene> loads;
    KvAds* ads = nullptr;
    MyStore* store = nullptr;

private:
    testsupport::TempDir _data;
    engine::ManualClock* _clock = nullptr;
};

TEST_F(MissionRoad, FromTheSelectorThroughAWonArriveMissionToTheNextOne) {
    // The missions scene opens its level selector; the first arrive mission is chosen and played.
    ASSERT_TRUE(engine::SceneManager::Instance().LoadScene("SceneMissions"));
    ASSERT_TRUE(StepUntil([] { return GuiLevelSelector::Instance() != nullptr; }, 1.0f));
    engine::GameObject* selector = GuiLevelSelector::Instance()->gameObject();
    Press(selector, "Modes/BtnArrive");
    EXPECT_EQ(catalogue->MissionInfo.MissionType, eMission::Arrive);
    // Mission numbers count from 0, while the briefing shows them from 1: number 0 is "MISSION 1".
    EXPECT_EQ(catalogue->MissionInfo.Number, 0);
    Press(selector, "Bottom/BtnPlayOn");
    // Comparing the whole list also proves that PLAY asked for one scene and no more.
    ASSERT_EQ(loads, std::vector<eScene>{eScene::SceneInGame});

    // The in-game run: ground, the input records, the HUD's count-down and the run controller.
    GuiManager::Instance()->DestroyAllGui();
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // A box 1 high centred at -0.5 has its top at height 0.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
    engine::GameObject::Create("Controls")->AddComponent<ControlsManager>();
    ASSERT_NE(engine::Template::Instantiate(engine::TemplateRef{"ui/IngameCountDown.json"}), nullptr);
    Game* game = engine::GameObject::Create("Game")->AddComponent<Game>();
    ASSERT_TRUE(StepUntil([&] { return engine::GameObject::FindObjectOfType<GuiTutorialMission>() != nullptr; }, 2.0f));
    Step();

    // The briefing names the mission; its button starts the count-down, whose end starts the run.
    engine::GameObject* briefing = engine::GameObject::FindObjectOfType<GuiTutorialMission>()->gameObject();
    EXPECT_EQ(Child(briefing, "Panel/MissionNumber")->GetComponent<engine::Text>()->text, "MISSION 1");
    Press(briefing, "Panel/BtnGo");
    Mission* mission = catalogue->MissionInstance();
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(StepUntil([&] { return mission->Initated(); }, 6.0f)) << "the count-down started the run";

    // Every checkpoint passed: the mission is won, its coins paid and the result screen follows.
    const float silverBefore = store->SilverBalance();
    // The condition does the work here: on every frame it gathers the checkpoints again and marks
    // the active ones, so one that becomes active later is marked too.
    ASSERT_TRUE(StepUntil(
        [&] {
            for (CheckPointController* checkpoint : mission->gameObject()->GetComponentsInChildren<CheckPointController>())
                if (checkpoint->gameObject()->activeInHierarchy()) checkpoint->SetPassed(true);
            return mission->Finished();
        },
        5.0f));
    // Finished alone does not tell a win from a loss.
    EXPECT_FALSE(mission->Lost());
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::FindObjectOfType<GuiGameIsOver>() != nullptr; }, 10.0f));
    GuiGameIsOver* result = engine::GameObject::FindObjectOfType<GuiGameIsOver>();
    EXPECT_GT(store->SilverBalance(), silverBefore);
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, 0)->State, eMissionState::completed);
    // Winning mission 0 has to open mission 1, which the Continue button leads to below.
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, 1)->State, eMissionState::available);
    // The total is compared only once the result animation has reported its end.
    ASSERT_TRUE(StepUntil([&] { return result->AnimState() == GuiGameIsOver::StateAnim::Finished; }, 3.0f));
    EXPECT_EQ(result->TotalScoreAmount(), game->getTotalScore());

    // Next level: through the end-of-run advert to the second mission's briefing.
    Press(result->gameObject(), "Panel/BtnContinue");
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::FindObjectOfType<GuiTutorialMission>() != nullptr; }, 5.0f));
    Step();  // the briefing fills its texts on its first frame
    EXPECT_EQ(catalogue->MissionInfo.MissionType, eMission::Arrive);
    EXPECT_EQ(catalogue->MissionInfo.Number, 1);
    // The earlier pointer belonged to the first mission's briefing, so the new screen is looked up
    // again.
    briefing = engine::GameObject::FindObjectOfType<GuiTutorialMission>()->gameObject();
    EXPECT_EQ(Child(briefing, "Panel/MissionNumber")->GetComponent<engine::Text>()->text, "MISSION 2");
    EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiGameIsOver>(), nullptr);
}

}  // namespace
