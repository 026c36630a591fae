/*
 * Checks when a failed run is offered a second chance, how mission progress becomes a percentage
 * and how the shared listener list delivers its notifications. The fixture builds a one-mission
 * catalogue and publishes it through game, and Run swaps in a probe whose timer and progress a
 * test sets by hand. A test then calls Init, registers a recorder, asks for the decision and
 * compares the recorder's log with the expected text. Init has to come before the registration
 * because it empties the listener list. The decision also reads the tutorial state and fields of
 * game, so those must be set before the call.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "missions/IReviveProgress.h"
#include "missions/IngameRevive.h"
#include "missions/Mission.h"
#include "platform/KvAds.h"
#include "tests/missions/MissionFixture.h"

namespace {

// A mission whose run state and progress measures the test sets directly; the decision reads it
// through the same interfaces as the real checkpoint and race missions.
class ReviveProbe : public Mission, public ICheckpointProgress, public IRaceProgress {
public:
    static void Reflect(engine::TypeBuilder<ReviveProbe>& type) { type.template Inherit<Mission>(); }
    void Reset() override { FindCheckpoints(); }
    void SetTimer(float timer) { _timer = timer; }
    int ActualCheckpoint() const override { return actual; }
    bool IACarsFinishRace() const override { return opponentsFinished; }
    int PlayerLaps() const override { return laps; }
    int MaxLaps() const override { return maxLaps; }
    // Constant, so race rows differ by laps and by opponentsFinished, not by the player's place.
    int getPlayerPosition() const override { return 1; }

    int actual = 0;
    bool opponentsFinished = false;
    int laps = 0;
    int maxLaps = 3;
};

// Writes down every notification, in order.
class RecordingListener : public IRevive {
public:
    // Packs the three arguments into one string so that a test can compare a whole call at once;
    // an offer with 5 and 10 seconds reads check(1,5,10).
    void OnCheckRevive(bool revive, float secondsToSkip, float secondsLeft) override {
        log.push_back(fmt::format("check({},{},{})", revive ? 1 : 0, secondsToSkip, secondsLeft));
    }
    void OnRevive() override { log.push_back("revive"); }
    void OnSkipRevive() override { log.push_back("skip"); }
    void OnMissionFinished() override { log.push_back("finished"); }
    std::vector<std::string> log;
};

class Revive : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        MissionsComponents::RegisterMission<ReviveProbe>("ReviveProbe");
        // Five checkpoints along +Z; the last one, at 100 m, is the arrive mission's goal.
        const nlohmann::json document =
            MissionDocument("Arrive0", "ReviveProbe", 0, {{0, 0, 20}, {0, 0, 40}, {0, 0, 60}, {0, 0, 80}, {0, 0, 95}});
        // The same document is written as an asset and parsed into templ below, and Run
        // instantiates templ directly.
        WriteAsset("m/Arrive0.json", document);
        std::string error;
        catalogue = MissionScriptable::FromJson(CatalogueDocument({{"Arrive", 1}}), &error);
        // A fatal failure here leaves SetUp and GoogleTest skips the test body, so the tests can
        // use catalogue and templ without checking them.
        ASSERT_TRUE(catalogue) << error;
        catalogue->LoadStates();
        game.missions = catalogue.get();
        templ = MissionTemplate::FromTemplate(engine::Template::FromJson("probe", document, &error));
        ASSERT_TRUE(templ) << error;
        car = engine::GameObject::Create("Car");
        game.car = car;
        Configuration::Instance().SetTutorialState(eTutorialState::tutorialFinished);
    }
    // The list holds raw pointers to recorders on a test's stack, which are gone by the time this
    // runs. Init on a temporary is enough to drop them because the list is shared by all
    // instances.
    void TearDown() override {
        // Leave no recorder of this test in the process-wide list.
        IngameRevive().Init(RemoteReviveValues{});
        MissionFixture::TearDown();
    }

    /// Replaces the running mission by a fresh probe of `mode`.
    ReviveProbe* Run(eMission mode) {
        catalogue->DeActivateCurrentMission(true);
        // The mode comes from here alone: the template is the same for each mode, so one probe
        // class can stand for a race, a park or a drift mission.
        catalogue->MissionInfo = {mode, 0};
        // The unchecked cast relies on the document naming ReviveProbe as its mission class; a
        // null result stays null, which DecisionTable asserts against.
        return static_cast<ReviveProbe*>(catalogue->instantiateMission(templ.get()));
    }

    // Turns on the master switch and leaves the other values at their defaults, so tests using it
    // also pin those defaults: one offer per run, with 5 and 10 seconds.
    static RemoteReviveValues Enabled() {
        RemoteReviveValues values;
        values.enable_revive = true;
        return values;
    }

    std::unique_ptr<MissionScriptable> catalogue;
    std::shared_ptr<const MissionTemplate> templ;
    engine::GameObject* car = nullptr;
};

}  // namespace

TEST_F(Revive, DecisionTable) {
    // Without this component each row would be refused, whatever its other values.
    KvAds* ads = engine::GameObject::Create("KvAds")->AddComponent<KvAds>();
    ASSERT_EQ(KvAds::GetInstance(), ads);
    // Zero seconds mark a refusal made before progress counts: no cause, a switch turned off or no
    // offers left.
    const std::string refused = "check(0,0,0)";
    const std::string offered = "check(1,5,10)";
    // Here the run qualified but its progress fell short, so the seconds are reported although the
    // answer is no. A mode without a measure ends here too, as its progress is 0.
    const std::string unmeasured = "check(0,5,10)";
    const struct {
        const char* what;
        eMission mode;
        // Zero or less means time is up, so both 0 and -1 qualify, while 12 or 5 needs a wreck as
        // the cause.
        float timer;
        // Only a full 1 counts as wrecked; 0.99 does not.
        float damage;
        // With five checkpoints, 4 gives 80 percent and is offered, while 3 gives 60 and is not.
        // With three laps, 2 gives about 67 percent and also falls short.
        int actual;  // checkpoints passed, or laps done in a race
        std::string expected;
        bool opponentsFinished = false;
        eTutorialState tutorial = eTutorialState::tutorialFinished;
        bool enable = true;
        int times = 1;
        // This switch and the next are independent: each blocks its own cause, wreck or time, even
        // when progress is sufficient.
        bool destructionRevive = true;
        bool timeUpRevive = true;
    } cases[] = {
        {"time up past the threshold", eMission::Checkpoint, 0, 0, 4, offered},
        {"progress exactly at the threshold", eMission::Park, -1, 0, 4, offered},
        {"below the threshold", eMission::Truck, 0, 0, 3, "check(0,5,10)"},
        {"wrecked with time left", eMission::Checkpoint, 12, 1, 4, offered},
        {"a won mission: neither cause", eMission::Checkpoint, 12, 0, 5, refused},
        {"almost wrecked is not wrecked", eMission::Checkpoint, 12, 0.99f, 5, refused},
        {"tutorial unfinished", eMission::Checkpoint, 0, 0, 4, refused, false, eTutorialState::godrive},
        {"master switch off", eMission::Checkpoint, 0, 0, 4, refused, false, eTutorialState::tutorialFinished, false},
        {"no offers", eMission::Checkpoint, 0, 0, 4, refused, false, eTutorialState::tutorialFinished, true, 0},
        {"a negative count is no offers", eMission::Checkpoint, 0, 0, 4, refused, false,
         eTutorialState::tutorialFinished, true, -3},
        {"time up but switched off", eMission::Checkpoint, 0, 0, 4, refused, false, eTutorialState::tutorialFinished,
         true, 1, true, false},
        {"wreck but switched off", eMission::Checkpoint, 5, 1, 4, refused, false, eTutorialState::tutorialFinished, true,
         1, false, true},
        {"drift never reaches the measure", eMission::Drift, 0, 1, 4, refused},
        {"bills", eMission::Bills, 0, 0, 4, refused},
        {"velocity", eMission::Velocity, 0, 0, 4, refused},
        {"extreme has no measure", eMission::Extreme, 0, 0, 4, unmeasured},
        {"drag race has no measure", eMission::DragRace, 0, 1, 4, unmeasured},
        {"race wrecked after 3 of 3 laps", eMission::Race, 5, 1, 3, offered},
        {"race wrecked after 2 of 3 laps", eMission::Race, 5, 1, 2, "check(0,5,10)"},
        {"race wrecked once three opponents finished", eMission::Race, 5, 1, 3, refused, true},
        {"a race is never revived for time", eMission::Race, 0, 0, 3, refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReviveProbe* mission = Run(c.mode);
        ASSERT_TRUE(mission);
        mission->SetTimer(c.timer);
        mission->actual = c.actual;
        // The same column feeds both counters, since a mode reads either checkpoints or laps.
        mission->laps = c.actual;
        mission->opponentsFinished = c.opponentsFinished;
        game.collidedFactor = c.damage;
        Configuration::Instance().SetTutorialState(c.tutorial);
        RemoteReviveValues values = Enabled();
        values.enable_revive = c.enable;
        values.times_show_reward = c.times;
        values.destruction_revive = c.destructionRevive;
        values.time_up_revive = c.timeUpRevive;
        IngameRevive revive;
        revive.Init(values);
        RecordingListener listener;
        IngameRevive::AddReviveListener(&listener);
        revive.ReviveByRewardedInterstitial();
        EXPECT_EQ(listener.log, std::vector<std::string>{c.expected});
        // Only an offer uses up the count, for example 1 to 0. Both kinds of refusal leave it
        // alone, and a count of -3 stays -3.
        EXPECT_EQ(revive.TimesRevive(), c.expected == offered ? c.times - 1 : c.times);
    }
}

TEST_F(Revive, NothingToMeasureOrNoAdvertRefusesAtOnce) {
    ReviveProbe* mission = Run(eMission::Checkpoint);
    mission->SetTimer(0);
    // All five checkpoints with no time left would earn an offer, so each refusal below comes from
    // the one thing that is absent.
    mission->actual = 5;
    RecordingListener listener;
    auto decide = [&] {
        listener.log.clear();
        // A new object for each decision keeps a spent offer from being the reason for a refusal.
        IngameRevive revive;
        revive.Init(Enabled());
        IngameRevive::AddReviveListener(&listener);
        revive.ReviveByRewardedInterstitial();
        return listener.log;
    };
    const std::vector<std::string> refused{"check(0,0,0)"};
    game.collidedFactor = 0.0f;
    EXPECT_EQ(decide(), refused) << "no advert service";
    KvAds* ads = engine::GameObject::Create("KvAds")->AddComponent<KvAds>();
    // An empty record differs from 0.0f, which means a car without damage; the value is put back
    // before the next case.
    game.collidedFactor.reset();
    EXPECT_EQ(decide(), refused) << "no damage record";
    game.collidedFactor = 0.0f;
    catalogue->DeActivateCurrentMission(true);
    EXPECT_EQ(decide(), refused) << "no mission";
    (void)ads;
}

TEST_F(Revive, OneOfferPerRunRenewedBySetUp) {
    engine::GameObject::Create("KvAds")->AddComponent<KvAds>();
    ReviveProbe* mission = Run(eMission::Checkpoint);
    mission->SetTimer(0);
    mission->actual = 5;
    game.collidedFactor = 0.0f;
    IngameRevive revive;
    revive.Init(Enabled());
    RecordingListener listener;
    IngameRevive::AddReviveListener(&listener);
    revive.ReviveByRewardedInterstitial();
    revive.ReviveByRewardedInterstitial();  // the revived run failed again
    // The second answer carries zero seconds: with the offer spent, the same full progress no
    // longer matters.
    EXPECT_EQ(listener.log, (std::vector<std::string>{"check(1,5,10)", "check(0,0,0)"}));

    revive.Init(Enabled());  // the next run
    EXPECT_TRUE(IngameRevive::Listeners().empty()) << "set-up starts a fresh listener list";
    IngameRevive::AddReviveListener(&listener);
    revive.ReviveByRewardedInterstitial();
    EXPECT_EQ(listener.log.back(), "check(1,5,10)");
}

TEST_F(Revive, ProgressMeasuresNeverDivideByZero) {
    IngameRevive revive;
    const struct {
        const char* what;
        eMission mode;
        int actual;  // checkpoints or laps
        int maxLaps;
        engine::Vector3 car;
        // On a scale of 0 to 100. For arrive, a car at z 20 is 75 m from the checkpoint at z 95,
        // which leaves 25 percent of a 100 m way; at z -50 it is 145 m off, and the result stops
        // at 0 instead of going negative.
        float percent;
    } cases[] = {
        {"checkpoints 2 of 5", eMission::Checkpoint, 2, 3, {}, 40.0f},
        {"laps 1 of 3 is a real division", eMission::Race, 1, 3, {}, 100.0f / 3.0f},
        {"a race without laps", eMission::Race, 1, 0, {}, 0.0f},
        {"arrive: a quarter of the way", eMission::Arrive, 0, 3, {0, 0.5f, 20}, 25.0f},
        {"arrive: farther than the start", eMission::Arrive, 0, 3, {0, 0.5f, -50}, 0.0f},
        {"extreme has none", eMission::Extreme, 3, 3, {}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReviveProbe* mission = Run(c.mode);
        mission->actual = c.actual;
        mission->laps = c.actual;
        mission->maxLaps = c.maxLaps;
        car->transform()->SetPosition(c.car);
        revive.Init(Enabled());
        EXPECT_NEAR(IngameRevive::MissionProgress(), c.percent, 1e-3f);
    }
    // A route without checkpoints.
    ReviveProbe* mission = Run(eMission::Park);
    mission->SetCheckpoints({});
    revive.Init(Enabled());
    // Zero passed out of zero must give 0; a NaN would fail this comparison.
    EXPECT_EQ(IngameRevive::MissionProgress(), 0.0f);
}

TEST_F(Revive, ListenersFanOutInOrderAndSurviveRemovalDuringDelivery) {
    IngameRevive revive;
    revive.Init(Enabled());
    RecordingListener a, b;
    // `closer` removes b and adds c while it is told, as a screen closing another would.
    struct Closer : RecordingListener {
        IRevive* victim = nullptr;
        IRevive* late = nullptr;
        void OnSkipRevive() override {
            // The base call records the skip first, so closer keeps its own log as well as
            // changing the list.
            RecordingListener::OnSkipRevive();
            IngameRevive::RemoveReviveListener(victim);
            IngameRevive::AddReviveListener(late);
        }
    } closer;
    RecordingListener c;
    closer.victim = &b;
    closer.late = &c;
    IngameRevive::AddReviveListener(&a);
    IngameRevive::AddReviveListener(&a);  // duplicates are allowed
    IngameRevive::AddReviveListener(&closer);
    // Registered after closer, so b is still waiting for its turn when closer removes it.
    IngameRevive::AddReviveListener(&b);
    // A null entry is not kept: the calls below run past it and the final list does not contain
    // it.
    IngameRevive::AddReviveListener(nullptr);
    IngameRevive::MissionFInished();
    IngameRevive::Revive();
    IngameRevive::CanRevive(true, 2, 3);
    // Two entries for a mean two calls per notification, one after the other, before the next
    // notification starts.
    EXPECT_EQ(a.log, (std::vector<std::string>{"finished", "finished", "revive", "revive", "check(1,2,3)", "check(1,2,3)"}));
    EXPECT_EQ(b.log, (std::vector<std::string>{"finished", "revive", "check(1,2,3)"}));

    IngameRevive::SkipRevive();
    EXPECT_EQ(b.log.size(), 3u) << "removed before its turn: not told";
    EXPECT_TRUE(c.log.empty()) << "added during a fan-out: hears the next one";
    IngameRevive::RemoveReviveListener(&a);  // removes one of the two entries
    IngameRevive::RemoveReviveListener(&b);  // no longer there: harmless
    // The list went from a, a, closer, b to a, a, closer, c during the skip, and then lost one a.
    // The rest keep their order.
    EXPECT_EQ(IngameRevive::Listeners(), (std::vector<IRevive*>{&a, &closer, &c}));
}
