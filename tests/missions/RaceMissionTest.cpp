// The race and drag race missions on a small fixture: passes counted per car at its own next
// checkpoint, laps, the medal from the opponents home, the loss at the third, the drag race's single
// crossing, the opponents' catch-up factors and the drag strip's axis freeze.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "missions/CarRace.h"
#include "missions/CarsPositionWayPoints.h"
#include "missions/CheckPointController.h"
#include "missions/MissionDragRace.h"
#include "missions/MissionRace.h"
#include "tests/missions/MissionFixture.h"
#include "vehicle/CarController.h"

namespace {

// Builds real missions from templates written by the test and calls carPassCheckpoint() directly,
// so no car has to drive. A test calls Make(), then Grid(), then reports passes.
class RaceMissions : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        catalogue = MissionScriptable::FromJson(CatalogueDocument({{"Race", 1}}));
        catalogue->LoadStates();
        // The game gets only a raw pointer; the fixture's `catalogue` member owns the missions and
        // has to stay alive while the game uses them.
        game.missions = catalogue.get();
    }

    /// A mission of `type` with two checkpoints, `laps` laps and a standings route of two points.
    template <class T>
    T* Make(const std::string& type, eMission mode, nlohmann::json fields = {}) {
        // The selected mode is set before the template is instantiated, so it is already in place
        // when the mission's components are created.
        catalogue->MissionInfo = {mode, 0};
        // The checkpoints lie at z 50 and z 100, and the second one is the finish line. The
        // standings route added below uses the same two places.
        nlohmann::json document = MissionDocument("Race0", type, 0, {{0, 0, 50}, {0, 0, 100}}, std::move(fields));
        document["children"].push_back({{"name", "Standings"},
                                        {"components", {{{"type", "CarsPositionWayPoints"}}}},
                                        {"children", {{{"name", "P0"}, {"position", {0, 0, 50}}, {"components", {{{"type", "WayPointSettings"}}}}},
                                                      {{"name", "P1"}, {"position", {0, 0, 100}}, {"components", {{{"type", "WayPointSettings"}}}}}}}});
        // Templates load once per path: each variant gets a file of its own.
        const std::string path = "m/" + type + std::to_string(_made++) + ".json";
        WriteAsset(path, document);
        engine::GameObject* object = engine::Template::Instantiate(engine::TemplateRef{path});
        // Gives null when the template can't be instantiated or has no T at its root, which is why
        // the tests assert the result before calling Grid().
        auto* mission = object ? object->GetComponent<T>() : nullptr;
        if (mission) mission->Reset();
        return mission;
    }
    /// A car with a text id; opponents carry a driver.
    CarController* Car(const std::string& id, bool opponent) {
        engine::GameObject* object = engine::GameObject::Create(id);
        auto* car = object->AddComponent<CarController>();
        car->SetId(id);
        // The tests later read CarRace from the opponents' cars to see whether a driver was
        // stopped, helped or slowed. The player's car has none.
        if (opponent) object->AddComponent<CarRace>();
        return car;
    }
    /// The player's car and three opponents on the grid, handed to the mission.
    void Grid(MissionRaceBase& mission) {
        // The order matters: the game's car and a clean collidedFactor are set before the frame in
        // which the mission takes the car, and the mission is marked as initiated only after that
        // frame. A factor left at 1 would count as a wreck.
        player = Car("0", false);
        game.car = player->gameObject();
        game.collidedFactor = 0.0f;
        opponents = {Car("1001", true), Car("1002", true), Car("1003", true)};
        mission.addCarsList(opponents, player);
        Step();  // the mission takes the car
        mission.SetInitated(true);
    }
    /// `car` drives a full lap: each checkpoint in order.
    static void Lap(MissionRace& race, CarController* car) {
        // Two checkpoints make two passes per lap, so a car in a race of three laps is home after
        // six passes.
        for (const auto& checkpoint : race.Checkpoints()) race.carPassCheckpoint(checkpoint->gameObject(), car);
    }

    std::unique_ptr<MissionScriptable> catalogue;
    CarController* player = nullptr;
    std::vector<CarController*> opponents;
    int _made = 0;
};

}  // namespace

TEST_F(RaceMissions, TheMedalComesFromTheOpponentsHomeBeforeThePlayer) {
    struct Case {
        int home;
        bool lost;
        ePrize medal;
    };
    // `home` is the number of opponents that finish all their laps before the player starts to
    // pass checkpoints. None gives gold, one silver and two bronze, while the third ends the race
    // as a loss.
    const Case cases[] = {{0, false, ePrize::gold}, {1, false, ePrize::silver}, {2, false, ePrize::bronze}, {3, true, ePrize::unranked}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        auto* race = Make<MissionRace>("MissionRace", eMission::Race, {{"_maxLaps", 3}});
        ASSERT_TRUE(race);
        Grid(*race);
        for (int i = 0; i < c.home; ++i)
            for (int lap = 0; lap < 3; ++lap) Lap(*race, opponents[static_cast<std::size_t>(i)]);
        // Lost at the third opponent's crossing, before the player arrives.
        EXPECT_EQ(race->Finished(), c.lost);
        // In the lost case the race is already over. These laps then show that a player arriving
        // late changes neither the loss nor the count of three opponents home.
        for (int lap = 0; lap < 3; ++lap) Lap(*race, player);
        EXPECT_TRUE(race->Finished());
        EXPECT_EQ(race->Lost(), c.lost);
        EXPECT_EQ(race->IaCarsFinish(), c.home);
        if (c.lost) EXPECT_EQ(race->Timer(), 0.0f);
        else EXPECT_EQ(race->Prize(), c.medal);
        // The next case builds a new mission and new cars with the same ids, so this case's
        // objects are destroyed first.
        engine::Object::Destroy(race->gameObject());
        for (CarController* car : opponents) engine::Object::Destroy(car->gameObject());
        engine::Object::Destroy(player->gameObject());
        Step();
    }
}

TEST_F(RaceMissions, LapsCountAtTheFinishLineAndStopAtTheRaceLaps) {
    auto* race = Make<MissionRace>("MissionRace", eMission::Race, {{"_maxLaps", 2}});
    ASSERT_TRUE(race);
    EXPECT_EQ(race->getPlayerLapsCompleted(), 0) << "before the cars are registered";
    Grid(*race);
    // The count includes the lap under way, so it is 1 on the grid with nothing passed yet. With
    // two laps to race, the first crossing of the finish raises it to 2, and the second ends the
    // race and leaves it at 2.
    EXPECT_EQ(race->getPlayerLapsCompleted(), 1);
    EXPECT_EQ(race->Index(), 0);
    race->carPassCheckpoint(race->Checkpoints()[0]->gameObject(), player);
    EXPECT_EQ(race->Index(), 1);
    race->carPassCheckpoint(race->Checkpoints()[1]->gameObject(), player);
    EXPECT_EQ(race->getPlayerLapsCompleted(), 2);
    // Index() is the player's next checkpoint, so it goes back to 0 after the finish line rather
    // than on to 2.
    EXPECT_EQ(race->Index(), 0);
    Lap(*race, player);
    EXPECT_EQ(race->getPlayerLapsCompleted(), 2) << "never past the race's laps";
    EXPECT_TRUE(race->Finished());
    // Three opponents and the player.
    EXPECT_EQ(race->getTotalCarsCount(), 4);
    EXPECT_EQ(race->CarsList().front().car.Get(), player) << "the player's entry comes first";
}

TEST_F(RaceMissions, PassesOutOfTurnOrOfStrangersAreIgnored) {
    auto* race = Make<MissionRace>("MissionRace", eMission::Race, {{"_maxLaps", 1}});
    ASSERT_TRUE(race);
    Grid(*race);
    engine::GameObject* first = race->Checkpoints()[0]->gameObject();
    engine::GameObject* finish = race->Checkpoints()[1]->gameObject();
    race->carPassCheckpoint(finish, player);  // not its next checkpoint
    // This car has an id and a driver but was not passed to addCarsList(), so the race has no
    // entry for it.
    race->carPassCheckpoint(first, Car("4242", true));  // no entry
    EXPECT_EQ(race->CarsList()[0].checkpointsCount, 0);
    EXPECT_FALSE(race->Finished());
    // An opponent home crossing the line again counts once.
    Lap(*race, opponents[0]);
    // One lap is the whole race here, so the opponent is already home when it crosses the line
    // again. Counting this pass would bring the race closer to the loss at the third opponent.
    race->carPassCheckpoint(finish, opponents[0]);
    EXPECT_EQ(race->IaCarsFinish(), 1);
    EXPECT_TRUE(opponents[0]->GetComponent<CarRace>()->Finished()) << "its driver stops the car";
}

TEST_F(RaceMissions, AWreckedPlayerLosesButTheOpponentsRaceOn) {
    auto* race = Make<MissionRace>("MissionRace", eMission::Race, {{"_maxLaps", 1}});
    ASSERT_TRUE(race);
    Grid(*race);
    // The wreck is seen in the frame after the factor reaches 1, hence the Step() before the
    // checks.
    game.collidedFactor = 1.0f;
    Step();
    ASSERT_TRUE(race->Finished());
    EXPECT_TRUE(race->Lost());
    Lap(*race, opponents[1]);
    EXPECT_EQ(race->IaCarsFinish(), 1) << "counted while the revive is offered";
    // The same kind of lap counted while the factor was 1 and no longer counts at 0, although the
    // race was finished both times. The factor alone makes the difference.
    game.collidedFactor = 0.0f;
    Lap(*race, opponents[2]);
    EXPECT_EQ(race->IaCarsFinish(), 1) << "after the end, only a wreck keeps the count going";
}

TEST_F(RaceMissions, ADragRaceIsWonOnlyByCrossingFirst) {
    struct Case {
        int before;
        bool lost;
    };
    // One opponent ahead is already a loss, where the lap race would still give silver. Three
    // ahead must give the same result as one.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{3, true}}) {
        SCOPED_TRACE(c.before);
        auto* drag = Make<MissionDragRace>("MissionDragRace", eMission::DragRace);
        ASSERT_TRUE(drag);
        Grid(*drag);
        // The drag race takes a null checkpoint: one call is one car's crossing of the line, with
        // no order of checkpoints to keep.
        for (int i = 0; i < c.before; ++i) drag->carPassCheckpoint(nullptr, opponents[static_cast<std::size_t>(i)]);
        drag->carPassCheckpoint(nullptr, player);
        EXPECT_TRUE(drag->Finished());
        EXPECT_EQ(drag->Lost(), c.lost);
        if (c.lost) EXPECT_EQ(drag->Timer(), 0.0f);
        else EXPECT_EQ(drag->Prize(), ePrize::gold);
        engine::Object::Destroy(drag->gameObject());
        Step();
    }
}

TEST_F(RaceMissions, DragRaceOpponentsGetHelpAndTheStopFactorUnlessStopped) {
    // The flag only switches the drivers' help off. The stop factor of 0.4 reaches every opponent
    // in both rounds.
    for (bool stop : {false, true}) {
        auto* drag = Make<MissionDragRace>("MissionDragRace", eMission::DragRace, {{"_stopOpponent", stop}, {"_stopFactor", 0.4}});
        ASSERT_TRUE(drag);
        Grid(*drag);
        for (CarController* car : opponents) {
            EXPECT_EQ(car->GetComponent<CarRace>()->Help(), !stop);
            EXPECT_FLOAT_EQ(car->GetComponent<CarRace>()->StopFactor(), 0.4f);
        }
        engine::Object::Destroy(drag->gameObject());
        Step();
    }
}

TEST_F(RaceMissions, CatchUpIsForOpponentsBehindThePlayer) {
    struct Case {
        int opponent, player;
        float factor;
    };
    // Standings count from 1 at the front, so a larger number is further back. An opponent level
    // with the player or ahead gets 1.0. Third against second and fourth against first both get
    // 1.35, so in these cases the size of the gap doesn't matter.
    for (const Case& c : {Case{1, 2, 1.0f}, Case{2, 2, 1.0f}, Case{3, 2, 1.35f}, Case{4, 1, 1.35f}}) {
        SCOPED_TRACE(c.opponent);
        EXPECT_FLOAT_EQ(MissionRaceBase::CatchUpFactor(c.opponent, c.player), c.factor);
    }
}

TEST_F(RaceMissions, TheDragStripHoldsEveryCarOnTheAxisAsAuthored) {
    using engine::RigidbodyConstraints;
    struct Case {
        bool x, y, z;
        RigidbodyConstraints expected;
    };
    // The last row sets both x and z and expects z alone: the flags don't add up, and z is applied
    // after x. Combining them would change what that row expects.
    const Case cases[] = {{false, false, false, RigidbodyConstraints::None},
                          {true, false, false, RigidbodyConstraints::FreezePositionX},
                          {false, false, true, RigidbodyConstraints::FreezePositionZ},
                          {true, false, true, RigidbodyConstraints::FreezePositionZ}};  // each flag replaces the set
    for (const Case& c : cases) {
        auto* drag = Make<MissionDragRace>("MissionDragRace", eMission::DragRace, {{"freezeX", c.x}, {"freezeY", c.y}, {"freezeZ", c.z}});
        ASSERT_TRUE(drag);
        CarController* car = Car("77", false);
        // The body is added before FreezePosition() runs, so there is something to hold the
        // constraints that are read back.
        auto* body = car->gameObject()->AddComponent<engine::Rigidbody>();
        drag->FreezePosition(*car);
        EXPECT_EQ(body->constraints(), c.expected);
        engine::Object::Destroy(drag->gameObject());
        engine::Object::Destroy(car->gameObject());
        Step();
    }
}
