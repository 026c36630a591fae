/*
 * Plays runs headless from the spawn of the car to an exit, and checks what the end pays, what it
 * broadcasts and at which time scales its frames run. A test calls Play, ends a mission with Win
 * or Wreck, lets WaitForTheDecision pass and then picks an exit; where an advert is shown, the
 * exit goes on when the test answers through KvAds or the wait for an answer runs out. Settings,
 * mission progress, the tutorial state and the time scale are static, so SetUp and TearDown reset
 * them between tests. Tests that loop over cases destroy the game object and step a frame before
 * the next Play.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "core/MissionsData.h"
#include "core/PrefabsList.h"
#include "core/run/Game.h"
#include "core/run/RunComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/MyStore.h"
#include "garage/StoragePrefs.h"
#include "garage/StoreInventorySerializer.h"
#include "missions/IRevive.h"
#include "missions/IngameRevive.h"
#include "missions/MissionCheckPoint.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionsComponents.h"
#include "multiplayer/MultiplayerComponents.h"
#include "platform/KvAds.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/RemoteConfigManager.h"
#include "tests/support/TempDir.h"
#include "vehicle/CarController.h"
#include "vehicle/CarUpgrades.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/VehicleComponents.h"

namespace {

// Counts the run's end-of-run broadcasts.
struct EndLog {
    // Counting starts at construction, so the tests build the log after Play and see only the
    // broadcasts of later ends and set-ups.
    EndLog() {
        GameMessenger::AddListener(GameMessageType::GameFinished, this, &EndLog::Finished);
        GameMessenger::AddListener(GameMessageType::GameInitialized, this, &EndLog::Initialized);
    }
    ~EndLog() {
        // Removal names the same object and methods as the registration. Logs live on the stack,
        // so a listener left behind would point at a dead object.
        GameMessenger::RemoveListener(GameMessageType::GameFinished, this, &EndLog::Finished);
        GameMessenger::RemoveListener(GameMessageType::GameInitialized, this, &EndLog::Initialized);
    }
    void Finished() { ++gameFinished; }
    void Initialized() { ++gameInitialized; }
    const engine::LifetimeToken& lifetime() const { return token; }
    engine::LifetimeToken token;
    int gameFinished = 0;
    int gameInitialized = 0;
};

// The in-game run on the headless backends: the packaged catalogue and car registry, a coin store,
// adverts that stay on screen until the test answers them, and a run controller.
class GameEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder is redirected before the settings are closed and wiped, so that the wipe
        // falls on the temporary folder.
        engine::DataFolder::SetPath(_data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        MissionsData::Unload();
        engine::RenderComponents::Register();
        MissionsComponents::Register();
        VehicleComponents::Register();
        MultiplayerComponents::Register();
        RunComponents::Register();
        auto clock = std::make_unique<engine::ManualClock>();
        // The world takes ownership of the clock on the next line. This borrowed pointer, taken
        // before the move, is what Step advances, and it is valid only while the world lives.
        _clock = clock.get();
        world = std::make_unique<engine::World>(std::move(clock));
        world->EmplaceSystem<engine::PhysicsSystem>(0);
        Configuration::Instance().SetTutorialState(eTutorialState::tutorialFinished);
        Configuration::Instance().IsFallInWater = false;

        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // A box one unit high centred at -0.5 has its top face at height 0. It reaches 2000 units
        // to each side of the origin.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
        std::string error;
        auto prefabs = engine::Template::Load("prefabs/PrefabsList.json", &error);
        ASSERT_TRUE(prefabs) << error;
        prefabs->Instantiate();
        engine::GameObject::Create("Controls")->AddComponent<ControlsManager>();
        KvAdsSetup setup;
        setup.adverts = {AdvertSimulation::Mode::ShowFor, 1.0e6f};
        ads = engine::GameObject::Create("KvAds")->AddComponent<KvAds>(std::move(setup));
        auto* storeObject = engine::GameObject::Create("Store");
        storeObject->AddComponent<KvLib::Store::StoragePrefs>();
        storeObject->AddComponent<KvLib::Store::StoreInventorySerializer>();
        store = storeObject->AddComponent<MyStore>();
        catalogue = MissionScriptable::Load("missions/MissionScriptable.json", &error);
        ASSERT_TRUE(catalogue) << error;
        catalogue->LoadStates();
        // The lambda captures the fixture, so TearDown must clear the source before the fixture
        // goes away.
        Game::SetMissionCatalogueSource([this] { return catalogue.get(); });
    }
    void TearDown() override {
        // The world goes first, while the catalogue its components may use still exists. Left to
        // the destructor, members would go in reverse order and the catalogue would be freed
        // before the world.
        world.reset();
        Game::SetMissionCatalogueSource(nullptr);
        engine::Time::SetTimeScale(1.0f);
        MissionsData::Unload();
        engine::PlayerPrefs::DeleteAll();
    }

    void Step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            _clock->Advance(dt);
            world->Frame();
            // Sampled after the frame, so each entry is the scale the frame left behind. Every
            // helper that steps adds entries, including Play and Remote.
            scales.push_back(engine::Time::timeScale());
        }
    }

    /// Remote values for this test, through the same fetch as the game's.
    void Remote(const std::string& json) {
        LocalRemoteConfigService::Options options;
        // The tests call this before Play, so the values are in place when the run is set up.
        options.file = _data.Path() / "remote_test.json";
        std::ofstream(options.file) << json;
        auto* manager = engine::GameObject::Create("Remote")->AddComponent<RemoteConfigManager>(
            std::make_unique<LocalRemoteConfigService>(options));
        manager->Initialize();
        // The fetch finishes on its own time, so it is polled for at least five seconds at most,
        // with a frame stepped each time to let the manager take the result.
        for (int i = 0; i < 5000 && !manager->IsInitialized(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_TRUE(manager->IsInitialized());
    }

    /// Starts a run of `type` number `number` and waits until the player's car is on the grid.
    void Play(eMission type, int number = 0) {
        // The choice is stored in the catalogue before the Game component exists, because the run
        // is set up from it.
        catalogue->MissionInfo = {type, number};
        game = engine::GameObject::Create("Game")->AddComponent<Game>();
        // The car does not appear at once; ten frames bound the wait, and the check below reports
        // a car that never came.
        for (int i = 0; i < 10 && !game->GetCarController(); ++i) Step();
        ASSERT_TRUE(game->GetCarController()) << "the player's car spawned";
        // No briefing screen here: its end is the count-down's.
        if (type != eMission::Freeride) GameMessenger::Broadcast(GameMessageType::CountDownEnds);
        Step();
    }

    // Null when the current mission is not a checkpoint mission. Win checks for that, but Wreck
    // uses the result directly, so call Wreck only in a checkpoint run.
    MissionCheckPoint* Checkpoints() { return dynamic_cast<MissionCheckPoint*>(catalogue->MissionInstance()); }

    void Win() {
        MissionCheckPoint* mission = Checkpoints();
        ASSERT_TRUE(mission);
        while (!mission->Finished()) mission->setNextCheckpoint();
        Step();
    }
    void Wreck() {
        // A factor of 1 is full damage, which loses the mission within the two frames that follow.
        game->SetCarCollidedFactor(1.0f);
        Step(2);
        ASSERT_TRUE(Checkpoints()->Lost());
    }
    /// Runs the end-of-mission wait (about six seconds of real time) to its decision.
    void WaitForTheDecision() { Step(60 * 7); }

    // The balance carries over from case to case within a test, so compare it with a value read
    // beforehand, not with a fixed sum.
    float Silver() { return store->FindCurrency(eCurrency::coin1)->stock(); }

    /// The time scales the frames ran at, each run of equal frames once.
    std::vector<float> ScaleSequence() const {
        // Frames at 1, 1, 0.5, 0.5, 1 give {1, 0.5, 1}: a scale that returns later is listed
        // again. Comparing floats exactly works because the scales are set values, not computed
        // ones.
        std::vector<float> sequence;
        for (float s : scales)
            if (sequence.empty() || sequence.back() != s) sequence.push_back(s);
        return sequence;
    }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<MissionScriptable> catalogue;
    KvAds* ads = nullptr;
    MyStore* store = nullptr;
    Game* game = nullptr;
    std::vector<float> scales;

private:
    testsupport::TempDir _data;
    engine::ManualClock* _clock = nullptr;
};

}  // namespace

TEST_F(GameEnd, AWonMissionCreditsOnceAndKeepsTheBetterBestTime) {
    // The mission lasts about half a second. A stored 0 means no time yet and 1000 is slower, so
    // both are replaced; 0.01 is faster and stays.
    const struct {
        float storedBest;
        bool replaced;
    } cases[] = {{0.0f, true}, {1000.0f, true}, {0.01f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedBest);
        MissionsData::UpdateMission(eMission::Checkpoint, 0, eMissionState::available, ePrize::unranked, c.storedBest);
        Play(eMission::Checkpoint);
        game->SetHangTimeAmount(1.0f);  // 100 bonus points
        Step(30);                       // half a second on the mission's clock
        const float before = Silver();
        Win();
        const int total = game->getTotalScore();
        // More than the 100 points of hang time, so the mission itself has added to the score.
        EXPECT_GT(total, 100);
        // Read before any exit is chosen: the payment belongs to finishing the mission, and the
        // restart below must not repeat it.
        EXPECT_FLOAT_EQ(Silver(), before + static_cast<float>(total)) << "credited when the mission finished";
        const float best = MissionsData::GetStateMission(eMission::Checkpoint, 0)->BestTime;
        EXPECT_EQ(best != c.storedBest, c.replaced);
        WaitForTheDecision();
        game->Restart();
        ads->onAdWinClosedResult("false");
        Step();
        EXPECT_FLOAT_EQ(Silver(), before + static_cast<float>(total)) << "the exit credits nothing more";
        engine::Object::Destroy(game->gameObject());
        Step();
    }
}

TEST_F(GameEnd, TimeScalesThroughEndReviveAndExit) {
    Remote(R"({"rewarded_interstitial_revive": "{\"enable_revive\": true, \"percentage_checkpoint\": 0}"})");
    Play(eMission::Checkpoint);
    // Drops the frames recorded by Remote and Play, so the sequence starts with normal driving.
    scales.clear();
    Step(5);
    Wreck();
    WaitForTheDecision();
    IngameRevive::Revive();  // the panel's continue after a watched advert
    Step(5);
    GameMessenger::Broadcast(GameMessageType::CountDownEnds);
    EXPECT_FALSE(Checkpoints()->PauseMission()) << "the count-down resumed the run";
    EXPECT_EQ(game->CarCollidedFactor(), 0.0f) << "the wreck was repaired";
    Step(5);
    game->Restart();
    Step(5);
    ads->onAdLoseClosedResult("true");
    Step(5);
    // In order: driving at 1, the end of the wrecked run at 0.5, driving again after the revive,
    // standing still at 0 while the restart waits for its advert, and 1 in the new run.
    EXPECT_EQ(ScaleSequence(), (std::vector<float>{1.0f, 0.5f, 1.0f, 0.0f, 1.0f}));
}

TEST_F(GameEnd, EveryExitGoesOnOnceWhateverTheAdvertAnswers) {
    enum class Exit { Menu, Restart, Continue, FreeRide };
    const struct {
        const char* what;
        std::vector<std::string> answers;  // "win:true", "lose:false", ...
        // A lost mission listens for the lose answer only, so "win:true" counts for as little as
        // silence and the exit stays pending. A repeated answer must not end the run twice.
        int ends;                          // GameFinished broadcasts
    } answers[] = {
        {"shown", {"lose:true"}, 1},
        {"not shown", {"lose:false"}, 1},
        {"duplicated", {"lose:true", "lose:true"}, 1},
        {"an answer of the other kind", {"win:true"}, 0},
        {"never", {}, 0},
    };
    for (Exit exit : {Exit::Menu, Exit::Restart, Exit::Continue, Exit::FreeRide}) {
        for (const auto& a : answers) {
            SCOPED_TRACE(testing::Message() << "exit " << static_cast<int>(exit) << ", advert " << a.what);
            Play(eMission::Checkpoint);
            Wreck();
            WaitForTheDecision();  // no revive offered: the remote switch is off
            EndLog log;
            switch (exit) {
                case Exit::Menu: game->GoMenu(); break;
                case Exit::Restart: game->Restart(); break;
                case Exit::Continue: game->ContinueMission(); break;
                case Exit::FreeRide: game->BackToFreeMode(); break;
            }
            game->Restart();  // a second choice while the advert is on its way is ignored
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            for (const std::string& answer : a.answers) {
                // "lose:false" has its colon at index 4, so the text from index 5, "false", is
                // passed on as the result.
                const std::string result = answer.substr(answer.find(':') + 1);
                if (answer.rfind("win", 0) == 0)
                    ads->onAdWinClosedResult(result);
                else
                    ads->onAdLoseClosedResult(result);
            }
            Step();
            EXPECT_EQ(log.gameFinished, a.ends);
            EXPECT_EQ(game->AdvertPending(), a.ends == 0);
            if (a.ends == 0) {
                // An advert that never answers: after the wait the run goes on without it.
                Step(10 * static_cast<int>(Game::kAdvertAnswerTimeout) + 10, 0.1);
                // The frames above last 0.1 s each and add up to the timeout in whole seconds plus
                // one more. The time scale is 0 meanwhile, so the timeout has to count unscaled
                // time.
                EXPECT_EQ(log.gameFinished, 1);
                EXPECT_FALSE(game->AdvertPending());
                ads->onAdLoseClosedResult("true");  // the late answer changes nothing
                // No frame is stepped after the late answer, so this covers what the answer does
                // within the call itself.
                EXPECT_EQ(log.gameFinished, 1);
            }
            engine::Object::Destroy(game->gameObject());
            Step();
        }
    }
}

TEST_F(GameEnd, FreeRidePaysItsCoinsOnceWhenAMissionStartCrossesAnExit) {
    // Both orders are tried because either exit could pay the coins; whichever is chosen first,
    // the total may be added once only.
    for (bool startFirst : {false, true}) {
        SCOPED_TRACE(startFirst ? "mission start, then menu" : "menu, then mission start");
        Play(eMission::Freeride);
        game->SetHangTimeAmount(1.0f);  // 100 points, the whole of free ride's total
        const int total = game->getTotalScore();
        ASSERT_GT(total, 0);
        const float before = Silver();
        EndLog log;
        if (startFirst) {
            game->initMissionFromFreeride(eMission::Checkpoint, 0);
            game->GoMenu();
            // Both kinds of answer are sent, so the exit goes on whichever kind the pending advert
            // waits for, and the spare one must not pay again.
            ads->onAdWinClosedResult("true");
            ads->onAdLoseClosedResult("true");
        } else {
            game->GoMenu();
            game->initMissionFromFreeride(eMission::Checkpoint, 0);
            ads->onAdLoseClosedResult("false");
            ads->onAdWinClosedResult("false");
        }
        Step();
        EXPECT_FLOAT_EQ(Silver(), before + static_cast<float>(total)) << "credited exactly once";
        // A later exit of the same run (before the scene has changed) pays nothing again.
        game->GoMenu();
        ads->onAdLoseClosedResult("false");
        EXPECT_FLOAT_EQ(Silver(), before + static_cast<float>(total));
        engine::Object::Destroy(game->gameObject());
        Step();
    }
}

TEST_F(GameEnd, TutorialMissionsAndFallsSkipTheAdvert) {
    const struct {
        const char* what;
        eMission type;
        eTutorialState tutorial;
        bool fall;
    } cases[] = {
        {"a tutorial mission", eMission::Checkpoint, eTutorialState::godrive, false},
        {"free ride after a fall into the water", eMission::Freeride, eTutorialState::tutorialFinished, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Configuration::Instance().SetTutorialState(c.tutorial);
        Play(c.type);
        // Set after Play, because setting up a run at a water spawn point clears the flag.
        Configuration::Instance().IsFallInWater = c.fall;
        EndLog log;
        // The count lives in the catalogue and outlasts each run, so the check compares it with
        // its value before the restart.
        const int restarts = catalogue->RestartedTimes;
        game->Restart();
        EXPECT_EQ(log.gameFinished, 1) << "no advert: the exit goes on at once";
        EXPECT_FALSE(game->AdvertPending());
        EXPECT_EQ(catalogue->RestartedTimes, restarts + 1);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the run was set up again";
        engine::Object::Destroy(game->gameObject());
        Step();
        Configuration::Instance().IsFallInWater = false;
    }
    // Falling out of the world: a fade, then the same run again, without any advert.
    Configuration::Instance().SetTutorialState(eTutorialState::tutorialFinished);
    Play(eMission::Freeride);
    EndLog log;
    Configuration::Instance().IsFallInWater = true;  // as the water trigger sets it
    game->ShowWhiteScreen();
    // One second into the fade nothing has ended yet. The 70 frames further down bring it to 130,
    // a little over two seconds, by which time the run has ended and been set up again.
    Step(60);
    EXPECT_EQ(log.gameFinished, 0) << "the fade runs first";
    Step(70);
    EXPECT_EQ(log.gameFinished, 1);
    EXPECT_FALSE(game->AdvertPending());
    EXPECT_FALSE(Configuration::Instance().IsFallInWater) << "the new set-up used a water spawn point";
    EXPECT_EQ(log.gameInitialized, 1);
}

TEST_F(GameEnd, ARestartDuringTheFallFadeSetsTheRunUpOnce) {
    Play(eMission::Freeride);
    EndLog log;
    Configuration::Instance().IsFallInWater = true;
    game->ShowWhiteScreen();
    game->ShowWhiteScreen();  // the water trigger may fire again while the car sinks
    Step(30);
    game->Restart();  // the pause screen's restart while the screen fades
    // Checked without stepping a frame: after a fall there is no advert to wait for, so Restart
    // sets the run up within the call.
    EXPECT_EQ(log.gameInitialized, 1);
    // Four seconds are well past the end of the fade, so a set-up still queued by either
    // ShowWhiteScreen call would have shown up as a second count.
    Step(60 * 4);
    EXPECT_EQ(log.gameInitialized, 1) << "the fall's own set-up was dropped";
    EXPECT_EQ(log.gameFinished, 1);
}

TEST_F(GameEnd, ARevivedWreckForgivesTheDamageShare) {
    Remote(R"({"rewarded_interstitial_revive": "{\"enable_revive\": true, \"percentage_checkpoint\": 0}"})");
    Play(eMission::Checkpoint);
    // The scoring holds a damage share of its own, set here to 0.7 so that the 0 expected after
    // the revive cannot be just a starting value.
    game->Scoring().SetCollidedFactor(0.7f);
    Wreck();
    WaitForTheDecision();
    IngameRevive::Revive();
    EXPECT_EQ(game->Scoring().CollidedFactor(), 0.0f);
}

TEST_F(GameEnd, TheTutorialsFirstMissionPaysTheFirstSpeedUpgrade) {
    // Remote modifiers that would make the price negative are not taken.
    Remote(R"({"upgrade_price_modifier": "-1.5", "upgrades_base_modifier": "-0.75"})");
    // Set before Play, so that the run starts as the tutorial's first mission.
    Configuration::Instance().SetTutorialState(eTutorialState::goselectmission);
    Play(eMission::Checkpoint);
    const auto* upgrades = game->GetCarController()->GetComponent<CarUpgrades>();
    ASSERT_TRUE(upgrades);
    // The price is read from the upgrades on the spawned car, so the expected payment follows that
    // car and not a number written here.
    const auto price = upgrades->getStorePrice(eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level1);
    ASSERT_TRUE(price);
    // With a modifier of -1.5 applied, the price could fall below zero and the mission would take
    // coins away.
    EXPECT_GT(price->Price(), 0);
    game->SetHangTimeAmount(3.0f);  // whatever the score
    Step(30);
    const float before = Silver();
    Win();
    // The gain equals the price exactly: the upgrade's price takes the place of the score and is
    // not added to it.
    EXPECT_FLOAT_EQ(Silver(), before + static_cast<float>(price->Price()));
}

TEST_F(GameEnd, ARestartDuringTheEndWaitLeavesTheNewRunAlone) {
    // Counts how often the end-of-mission wait reaches its decision; the other callbacks have
    // nothing to record.
    struct Decisions : IRevive {
        void OnCheckRevive(bool, float, float) override { ++heard; }
        void OnRevive() override {}
        void OnSkipRevive() override {}
        void OnMissionFinished() override {}
        int heard = 0;
    } decisions;
    Play(eMission::Checkpoint);
    Wreck();
    // One second into a wait of about six, so the decision is still ahead when the restart comes.
    Step(60);  // the end is still shown
    game->Restart();
    ads->onAdLoseClosedResult("false");
    IngameRevive::AddReviveListener(&decisions);  // a listener of the new run
    // Eight seconds outlast the whole wait, so a wait left over from the old run would have
    // reached its decision by now.
    Step(60 * 8);
    EXPECT_EQ(decisions.heard, 0) << "the old run's wait was stopped with it";
    // The listener is a local registered by address, so it has to be removed before the test
    // returns.
    IngameRevive::RemoveReviveListener(&decisions);
}
