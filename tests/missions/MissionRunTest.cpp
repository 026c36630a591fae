/*
 * Checks how mission runs start, progress, end and resume after a revive, using live mission
 * components in a headless world. Some tests drive a physical car through the checkpoint triggers.
 * Others set only the fake controller's speed and damage, or the clock of a probe subclass, so
 * that one rule can be tested without driving. Missions come from Build, from a bare component or,
 * for races, from the catalogue, and simulated time moves only when a test calls Step.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "missions/CheckPointController.h"
#include "missions/GlowController.h"
#include "missions/Mission.h"
#include "missions/MissionArrive.h"
#include "missions/MissionCheckPoint.h"
#include "missions/MissionExtreme.h"
#include "tests/missions/MissionFixture.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/VehicleComponents.h"

namespace {

// Opens the protected run state, so the medal and revive rules can be set up directly.
class ProbeMission : public Mission {
public:
    // The timer counts down, so the elapsed time behind the medal is maxTimer - timer.
    void Set(float maxTimer, float timer, float gold, float plate) {
        _maxTimer = maxTimer;
        _timer = timer;
        _goldTime = gold;
        _plateTime = plate;
    }
    void MarkLost() { _lost = true; }
    void TakeDamageRecord() { TakeCar(true); }
    using Mission::CompleteWithMedal;
};

// Adds what a drivable car needs to the base world: the vehicle types, ground to stand on and a
// registry of controls.
class MissionRun : public MissionFixture {
protected:
    void SetUp() override {
        // Has to run first, because it creates the world in which the ground and the registry are
        // placed.
        MissionFixture::SetUp();
        VehicleComponents::Register();
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // Centred at -0.5 and 1 thick, so its top face lies at y = 0.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({2000, 1, 2000});
        registry = engine::GameObject::Create("Controls")->AddComponent<ControlsManager>();
    }

    /// Builds a mission from a template document and resets it, as the catalogue does.
    template <class T>
    T* Build(const nlohmann::json& document) {
        std::string error;
        auto t = engine::Template::FromJson("test mission", document, &error);
        // A non-fatal check, because a fatal one cannot be used in a function that returns a
        // value; hence the null return after it.
        EXPECT_TRUE(t) << error;
        if (!t) return nullptr;
        // T has to be the type named as the component in the document; otherwise there is no such
        // component to find.
        T* mission = t->Instantiate()->GetComponent<T>();
        mission->Reset();
        mission->FindPlayerSpawnPoint();
        return mission;
    }

    /// The starter car at `at`, facing +Z, as the player's car.
    CarController* SpawnPlayerCar(const engine::Vector3& at) {
        std::string error;
        // Resolved against the current asset root, so a test that has called WriteAsset must point
        // the root back at the packaged assets first.
        auto t = engine::Template::Load("cars/carGolf.json", &error);
        EXPECT_TRUE(t) << error;
        // Control and car are tied by the shared id 0. The pointer is kept so that a test can
        // write gear and throttle while the car drives.
        controls = registry->CreateControl("0");
        auto* car = t->Instantiate(at, engine::Quaternion(1, 0, 0, 0))->GetComponent<CarController>();
        car->SetId("0");
        game.car = car->gameObject();
        return car;
    }

    ControlsManager* registry = nullptr;
    std::shared_ptr<CarControls> controls;
};

}  // namespace

// A medal needs an elapsed time strictly below its limit. With limits 30 and 40, 29.9 s is gold,
// 30.0 s already silver and 40.0 s bronze. With both limits at 30, a time of 30.0 s misses both
// and drops straight to bronze.
TEST_F(MissionRun, MedalGoesByElapsedTimeWithStrictLimits) {
    const struct {
        float elapsed, gold, plate;
        ePrize expected;
    } cases[] = {
        {29.9f, 30, 40, ePrize::gold},    {30.0f, 30, 40, ePrize::silver}, {39.9f, 30, 40, ePrize::silver},
        {40.0f, 30, 40, ePrize::bronze},  {30.0f, 30, 30, ePrize::bronze}, {59.0f, 30, 40, ePrize::bronze},
    };
    for (const auto& c : cases) {
        auto* mission = engine::GameObject::Create("M")->AddComponent<ProbeMission>();
        mission->Set(60.0f, 60.0f - c.elapsed, c.gold, c.plate);
        mission->CompleteWithMedal();
        EXPECT_EQ(mission->Prize(), c.expected) << c.elapsed << " " << c.gold << " " << c.plate;
        EXPECT_TRUE(mission->Finished());
        EXPECT_FALSE(mission->Lost());
    }
    auto* lost = engine::GameObject::Create("M")->AddComponent<ProbeMission>();
    lost->MarkLost();
    lost->CompleteWithMedal();
    EXPECT_TRUE(lost->Lost()) << "a run lost in the same frame stays lost";
}

// Time is added to the timer and to the maximum alike: 0 + 10 = 10 and 60 + 10 = 70. The elapsed
// time, 70 - 10, therefore still reads 60, and the added seconds do not improve the medal.
TEST_F(MissionRun, ReviveGivesTimeOnlyAfterTimeRanOutAndRepairsAWreck) {
    const struct {
        float timer;
        float factor;
        float expectTimer, expectMax, expectFactor;
    } cases[] = {
        {0.0f, 0.3f, 10.0f, 70.0f, 0.3f},   // out of time
        {25.0f, 1.0f, 25.0f, 60.0f, 0.0f},  // wrecked with time left
        {0.0f, 1.0f, 10.0f, 70.0f, 0.0f},   // both
        {25.0f, 0.99f, 25.0f, 60.0f, 0.99f},
    };
    game.car = engine::GameObject::Create("Car");
    for (const auto& c : cases) {
        game.collidedFactor = c.factor;
        auto* mission = engine::GameObject::Create("M")->AddComponent<ProbeMission>();
        mission->Set(60.0f, c.timer, 30, 40);
        mission->TakeDamageRecord();
        mission->SetInitated(true);
        // The last argument is the time on offer. It is granted only when the clock stands at
        // zero; with 25 s left the timer and the maximum stay as they are.
        mission->OnCheckRevive(true, 3.0f, 10.0f);
        mission->OnRevive();
        EXPECT_EQ(mission->Timer(), c.expectTimer) << c.timer;
        EXPECT_EQ(mission->MaxTimer(), c.expectMax) << c.timer;
        // Only a factor of 1 counts as a wreck and is set back to 0. Damage of 0.99 survives the
        // revive unchanged.
        EXPECT_EQ(*game.collidedFactor, c.expectFactor) << c.timer;
        // A revived run is open again but not under way: it has to be started anew.
        EXPECT_FALSE(mission->Initated() || mission->Finished() || mission->Lost());
    }
}

// No frame is stepped here. The Reset inside Build already completes the run, as there is no
// checkpoint left to reach.
TEST_F(MissionRun, ArriveWithoutACheckpointIsWonAtReset) {
    auto* mission = Build<MissionArrive>(MissionDocument("Arrive", "MissionArrive", 0, {}));
    EXPECT_TRUE(mission->Finished());
    EXPECT_FALSE(mission->Lost());
    EXPECT_EQ(mission->Prize(), ePrize::gold);
}

TEST_F(MissionRun, CarDrivenThroughTheTriggersTakesCheckpointsStrictlyInOrder) {
    const struct {
        std::vector<engine::Vector3> checkpoints;  // in child order
        bool won;
        int reached;  // index of the checkpoint lit at the end
    } cases[] = {
        {{{0, 1, 20}, {0, 1, 45}, {0, 1, 70}}, true, 3},
        // The second child lies first on the road: driving through it while it is dark counts for
        // nothing, and once the first is passed it is behind the car.
        {{{0, 1, 45}, {0, 1, 20}, {0, 1, 70}}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        auto* mission = Build<MissionCheckPoint>(MissionDocument(
            "Route", "MissionCheckPoint", 0, c.checkpoints, {{"_maxTimer", 60}, {"_goldTime", 20}, {"_plateTime", 30}}));
        ASSERT_EQ(mission->Checkpoints().size(), 3u);
        EXPECT_TRUE(mission->Checkpoints()[0]->Active());
        EXPECT_FALSE(mission->Checkpoints()[1]->gameObject()->activeSelf()) << "only the current one is on";
        EXPECT_EQ(mission->GetObjetivePosition(), engine::Vector3(0, 0.5f, -5)) << "the start before the run";

        CarController* car = SpawnPlayerCar({0, 0.5f, -5});
        // Gives the car half a second to settle on the ground before the run starts.
        Step(30);
        mission->SetInitated(true);
        EXPECT_EQ(mission->GetObjetivePosition(), c.checkpoints[0]) << "the first checkpoint while running";
        controls->gearInput = "D";
        controls->throttleInput = 1.0f;
        // At most 900 frames, which is 15 s. The second case never finishes and needs this cap,
        // and 15 s stays well inside the 60 s clock, so that run is not lost either.
        for (int i = 0; i < 60 * 15 && !mission->Finished(); ++i) Step();
        // The nose of the car can touch the last trigger before its origin gets to z = 70, and the
        // loop stops at the win, so the limit is set a little lower.
        EXPECT_GT(car->transform()->position().z, 65.0f) << "the car drove the whole route";
        EXPECT_EQ(mission->Finished(), c.won);
        EXPECT_FALSE(mission->Lost());
        // The index moves on with each checkpoint taken: 3 is one past the last of three, while 1
        // means that only the first child was passed.
        EXPECT_EQ(mission->ActualCheckpoint(), c.reached);
        if (c.won) {
            EXPECT_EQ(mission->Prize(), ePrize::gold) << "70 m in well under 20 s";
            EXPECT_EQ(mission->GetObjetiveTransform(), nullptr) << "nothing to head for once finished";
        }
        engine::Object::Destroy(mission->gameObject());
        engine::Object::Destroy(car->gameObject());
        // The next case creates control 0 again, so the old one is dropped together with the car
        // and the mission, and a frame runs before anything new is built.
        registry->ClearControls();
        Step();
    }
}

TEST_F(MissionRun, TimeAndWreckEndTheRunLostPerMissionType) {
    game.car = engine::GameObject::Create("Car");
    game.collidedFactor = 0.0f;
    const nlohmann::json timing = {{"_maxTimer", 1}, {"_goldTime", 1}, {"_plateTime", 1}};
    // The last checkpoint is passed in the frame in which the clock runs out: still lost.
    auto* late = Build<MissionCheckPoint>(MissionDocument("Late", "MissionCheckPoint", 0, {{0, 0, 50}}, timing));
    Step();  // takes the car
    late->SetInitated(true);
    while (late->Timer() > 0.01f) Step();  // the next frame's 1/60 s runs the clock out
    // The run must still be open at this point, or the next frame would not have to decide between
    // the pass and the expired clock.
    ASSERT_FALSE(late->Finished());
    late->Checkpoints()[0]->SetPassed(true);
    Step();
    EXPECT_TRUE(late->Finished());
    EXPECT_TRUE(late->Lost());
    // The last frame is longer than the time left, yet the timer stops at exactly zero instead of
    // going negative.
    EXPECT_EQ(late->Timer(), 0.0f);

    // With 100 s on the clock and only a few frames stepped, a loss can come only from the wreck.
    const nlohmann::json roomy = {{"_maxTimer", 100}};
    auto* route = Build<MissionCheckPoint>(MissionDocument("Route", "MissionCheckPoint", 0, {{0, 0, 50}}, roomy));
    // Runs beside the route with the same car and the same damage, so that one wreck shows both
    // reactions.
    auto* extreme = Build<MissionExtreme>(MissionDocument("Extreme", "MissionExtreme", 0, {{0, 0, 50}}, roomy));
    Step();
    route->SetInitated(true);
    extreme->SetInitated(true);
    game.collidedFactor = 1.0f;
    Step(3);
    EXPECT_TRUE(route->Lost()) << "a wreck ends a checkpoint run";
    EXPECT_FALSE(extreme->Finished()) << "only the clock ends an extreme run";
    // The two are `late`, which stays registered after its run has ended, and `route`.
    EXPECT_EQ(game.reviveListeners.size(), 2u) << "the extreme mission takes no revive";
}

// The start threshold lies between 0.9 and 1.2 and applies to the size of the velocity, not its
// sign. The test never calls SetInitated, so the start can come only from the mission itself.
TEST_F(MissionRun, ExtremeWithInitWithVelocityStartsWhenTheCarMoves) {
    game.car = engine::GameObject::Create("Car");
    auto* mission = Build<MissionExtreme>(
        MissionDocument("Extreme", "MissionExtreme", 0, {{0, 0, 50}}, {{"_initWithVelocity", true}, {"_maxTimer", 100}}));
    Step(3);
    game.velocity = -0.9f;
    Step(3);
    EXPECT_FALSE(mission->Initated());
    game.velocity = -1.2f;  // reversing counts as moving too
    Step();
    EXPECT_TRUE(mission->Initated());
    // One second of frames shows that the clock really runs after such a start.
    Step(60);
    EXPECT_LT(mission->Timer(), 100.0f);
}

// The glow gets stronger with distance up to 0.5 and vanishes at the car. A park zone works on a
// shorter scale: 10 units give the 0.2 that takes 40 elsewhere, and 40 units already reach the
// cap.
TEST_F(MissionRun, GlowFadesTowardItsDistanceShare) {
    const struct {
        float distance;
        bool parkZone;
        float alpha;
    } cases[] = {{250, false, 0.5f}, {40, false, 0.2f}, {0, false, 0.0f}, {10, true, 0.2f}, {40, true, 0.5f}};
    game.car = engine::GameObject::Create("Car");
    for (const auto& c : cases) {
        const nlohmann::json document = {
            {"name", "Glow"},
            {"components",
             {{{"type", "MeshRenderer"}, {"fields", {{"mesh", "Box"}, {"color", {1, 1, 0, 1}}, {"transparent", true}}}},
              {{"type", "GlowController"}, {"fields", {{"_isParkZone", c.parkZone}}}}}}};
        engine::GameObject* glow = engine::Template::FromJson("glow", document)->Instantiate();
        // The car stands at the origin, so the x coordinate is the distance.
        glow->transform()->SetPosition({c.distance, 0, 0});
        // Four seconds, enough for the gradual fade to come within 0.01 of its target.
        Step(240);
        EXPECT_NEAR(glow->GetComponent<GlowController>()->Alpha(), c.alpha, 0.01f) << c.distance;
        // The template's colour starts with alpha 1, so a match here shows that the controller
        // also writes its value to the material.
        EXPECT_NEAR(glow->GetComponent<engine::MeshRenderer>()->material().color.a, c.alpha, 0.01f) << c.distance;
    }
}

namespace {

// A race as the checkpoints see it: every pass of every car, in order.
class RecordingRace : public Mission {
public:
    // Inheriting the reflected members lets a template set Mission fields such as _missionNumber
    // on this type.
    static void Reflect(engine::TypeBuilder<RecordingRace>& type) { type.Inherit<Mission>(); }
    std::vector<std::pair<engine::GameObject*, engine::GameObject*>> passes;
    // `checkpoint` may be null, as in a drag race, so it is stored without being looked at.
    void OnCarPassCheckpoint(engine::GameObject* checkpoint, engine::GameObject* car) override {
        passes.emplace_back(checkpoint, car);
    }
};

}  // namespace

TEST_F(MissionRun, InRacesEveryCarsPassReachesTheRunningMission) {
    MissionsComponents::RegisterMission<RecordingRace>("RecordingRace");
    WriteAsset("m/Race0.json", MissionDocument("Race0", "RecordingRace", 0, {{0, 1, 15}, {0, 1, 40}}));
    auto catalogue = MissionScriptable::FromJson(CatalogueDocument({{"Race", 1}}));
    catalogue->LoadStates();
    game.missions = catalogue.get();
    for (eMission mode : {eMission::Race, eMission::DragRace}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Both rounds create Race 0, because the catalogue lists no drag race. The mode is
        // switched only once the mission exists, and the checkpoints then act on the changed mode.
        catalogue->MissionInfo = {eMission::Race, 0};
        catalogue->CreateMission();
        auto* race = dynamic_cast<RecordingRace*>(catalogue->MissionInstance());
        ASSERT_TRUE(race);
        catalogue->MissionInfo.MissionType = mode;
        // Both checkpoints are switched on for the race, as the race mission does.
        race->FindCheckpoints();
        ASSERT_EQ(race->Checkpoints().size(), 2u);
        for (const auto& checkpoint : race->Checkpoints()) checkpoint->SetActive(true);
        // WriteAsset moved the root to the temporary folder, which holds no car template.
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        CarController* opponent = SpawnPlayerCar({0, 0.5f, 0});
        game.car = nullptr;  // the player's car is elsewhere: an opponent passes
        Step(30);
        controls->gearInput = "D";
        controls->throttleInput = 1.0f;
        Step(60 * 6);
        // Exactly two: a checkpoint reports the car once, however many frames it spends inside the
        // trigger.
        ASSERT_EQ(race->passes.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(race->passes[i].second, opponent->gameObject());
            // Pass i is compared with checkpoint i, so the order is checked as well as the number.
            engine::GameObject* expected = mode == eMission::Race ? race->Checkpoints()[i]->gameObject() : nullptr;
            EXPECT_EQ(race->passes[i].first, expected) << "a drag race hands no checkpoint";
            EXPECT_FALSE(race->Checkpoints()[i]->Passed()) << "race passes are the race's business";
        }
        catalogue->DeActivateCurrentMission(true);
        engine::Object::Destroy(opponent->gameObject());
        registry->ClearControls();
        Step();
    }
}
