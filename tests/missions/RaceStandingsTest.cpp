// The race standings over a small route, and the opponent arrow: points reached one a frame within
// their radius, laps on the wrap, standings with ties, the drag race's single point, the wrong-way
// sign at its threshold and the arrow's opacity behind the player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameMessenger.h"
#include "engine/core/Quat.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "missions/CarsPositionWayPoints.h"
#include "missions/IngameTopBar.h"
#include "missions/RaceOpponentArrow.h"
#include "missions/WayPointSettings.h"
#include "tests/missions/MissionFixture.h"
#include "vehicle/CarController.h"

namespace {

// A run whose race has opponents.
class RaceGame : public FakeGame {
public:
    // Plain pointers that the test fills in; the cars belong to their game objects. OpponentCars()
    // returns a copy of the list, so a test can replace it between frames.
    std::vector<CarController*> opponents;
    std::vector<CarController*> OpponentCars() override { return opponents; }
};

class RaceStandings : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        // Set after the base SetUp(), so that this game with opponents is the current instance
        // during the test.
        IMissionGame::SetInstance(&race);
        catalogue = MissionScriptable::FromJson(CatalogueDocument({{"Race", 1}}));
        catalogue->LoadStates();
        catalogue->MissionInfo = {eMission::Race, 0};
        race.missions = catalogue.get();
    }
    void TearDown() override {
        // `race` is a member of the fixture and goes away with it, so the global instance is
        // cleared before that.
        IMissionGame::SetInstance(nullptr);
        MissionFixture::TearDown();
    }
    /// A standings route through `points`, each with `radius`.
    CarsPositionWayPoints* Route(const std::vector<engine::Vector3>& points, float radius = 5.0f) {
        engine::GameObject* root = engine::GameObject::Create("Standings");
        // The points are created as children in route order before the standings component is
        // added to the root, so it finds a complete route.
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::GameObject* point = engine::GameObject::Create("P" + std::to_string(i), root->transform());
            point->transform()->SetPosition(points[i]);
            point->AddComponent<WayPointSettings>()->SetWaypointRadius(radius);
        }
        return root->AddComponent<CarsPositionWayPoints>();
    }
    CarController* Car(const std::string& id, const engine::Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create("Car" + id);
        object->transform()->SetPosition(at);
        auto* car = object->AddComponent<CarController>();
        car->SetId(id);
        return car;
    }
    void StartRace() {
        // The standings get one frame before the message is sent. Frames alone count nothing; the
        // broadcast starts the counting.
        Step();
        GameMessenger::Broadcast(GameMessageType::CountDownEnds);
    }

    RaceGame race;
    std::unique_ptr<MissionScriptable> catalogue;
};

}  // namespace

TEST_F(RaceStandings, PointsAreReachedOneAFrameAndWrapIntoLaps) {
    CarsPositionWayPoints* standings = Route({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    CarController* car = Car("0", {0, 0, 0});
    // The second argument marks the player's car, whose standing getPlayerPosition() returns.
    standings->addCar(car, true);
    Step(3);
    EXPECT_EQ(standings->CarList()[0].waypointsCount, 0) << "nothing counts before the count-down ends";
    StartRace();
    Step();
    EXPECT_EQ(standings->CarList()[0].waypointsCount, 1);
    EXPECT_EQ(standings->CarList()[0].nextWaypointRange, 1);
    // The car is still at z 0 and the next point is at z 50 with a radius of 5, so further frames
    // add nothing. Point 0 doesn't count again either, because it is no longer the next point.
    Step(5);
    EXPECT_EQ(standings->CarList()[0].waypointsCount, 1) << "point 1 is out of reach";
    // Driving straight to point 2 skips point 1: the car stops counting until it goes back.
    car->transform()->SetPosition({0, 0, 100});
    Step(3);
    EXPECT_EQ(standings->CarList()[0].waypointsCount, 1);
    car->transform()->SetPosition({0, 0, 50});
    Step();
    car->transform()->SetPosition({0, 0, 100});
    Step();
    car->transform()->SetPosition({0, 0, 0});
    Step();
    // Point 0 at the start, then points 1 and 2, then point 0 again make four. Laps begin at 1 and
    // go up once, when the route wraps after its third point, which gives 2, and point 1 is next
    // again.
    EXPECT_EQ(standings->CarList()[0].waypointsCount, 4);
    EXPECT_EQ(standings->CarList()[0].laps, 2);
    EXPECT_EQ(standings->CarList()[0].nextWaypointRange, 1);
}

TEST_F(RaceStandings, StandingsRankByPointsThenDistanceAndShareTies) {
    CarsPositionWayPoints* standings = Route({{0, 0, 0}, {0, 0, 100}});
    // All three have reached point 0 and head for point 1.
    CarController* player = Car("0", {0, 0, 0});
    // Both opponents start 2 to the side, within the radius of 5 round point 0, so one frame
    // counts that point for all three cars.
    CarController* near = Car("1001", {2, 0, 0});
    CarController* far = Car("1002", {-2, 0, 0});
    standings->addCar(player, true);
    standings->addCar(near, false);
    standings->addCar(far, false);
    StartRace();
    Step();
    struct Case {
        float player, near, far;  // distance along z to the next point is 100 - z
        int playerStanding, nearStanding, farStanding;
    };
    // In the first row the cars are 90, 70 and 80 from point 1, which gives standings 3, 1 and 2.
    // In the third, two cars at 70 share first place and the car at 80 is third, not second.
    const Case cases[] = {
        {10, 30, 20, 3, 1, 2},
        {40, 30, 20, 1, 2, 3},
        {30, 30, 20, 1, 1, 3},  // exactly equal distances share the better standing
        {30, 30, 30, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // All cars are set to x 0, so equal z values give exactly equal distances. No frame runs
        // between the moves and the checks, so the standings are worked out from the positions at
        // the time of the call.
        player->transform()->SetPosition({0, 0, c.player});
        near->transform()->SetPosition({0, 0, c.near});
        far->transform()->SetPosition({0, 0, c.far});
        EXPECT_EQ(standings->getPlayerPosition(), c.playerStanding);
        EXPECT_EQ(standings->getCarPosition("1001"), c.nearStanding);
        EXPECT_EQ(standings->getCarPosition("1002"), c.farStanding);
    }
    // A point more outranks any distance.
    far->transform()->SetPosition({0, 0, 99});
    // This frame lets the far car reach point 1. The player moves only afterwards: a frame at z 98
    // would count the point for the player too, and the cars would be level again.
    Step();
    player->transform()->SetPosition({0, 0, 98});
    EXPECT_EQ(standings->getCarPosition("1002"), 1);
    EXPECT_EQ(standings->getPlayerPosition(), 2);
    // An id that no car has gives 1.
    EXPECT_EQ(standings->getCarPosition("nobody"), 1);
}

TEST_F(RaceStandings, TheDragRacesOnePointCountsEveryFrameWithinIt) {
    // Changes the mode chosen in SetUp(), and does so before the route and the cars exist.
    catalogue->MissionInfo = {eMission::DragRace, 0};
    CarsPositionWayPoints* standings = Route({{0, 0, 200}}, 10.0f);
    CarController* player = Car("0", {0, 0, 0});
    CarController* opponent = Car("1001", {3, 0, 0});
    standings->addCar(player, true);
    standings->addCar(opponent, false);
    StartRace();
    opponent->transform()->SetPosition({3, 0, 195});
    Step(4);
    EXPECT_EQ(standings->CarList()[1].waypointsCount, 4);
    // With a single point the route wraps each time it is reached, so every counted frame is also
    // a lap: from 1, four frames give 5. The opponent at (3, 195) is about 5.8 from the point,
    // inside its radius of 10.
    EXPECT_EQ(standings->CarList()[1].laps, 5);
    EXPECT_EQ(standings->getCarPosition("1001"), 1);
    EXPECT_EQ(standings->getPlayerPosition(), 2);
    // Level on points, both measured against the one point.
    opponent->transform()->SetPosition({3, 0, 100});
    player->transform()->SetPosition({0, 0, 195});
    // Four frames within the radius bring the player to the opponent's four points. Distance then
    // decides: 50 from z 150 against about 100 from z 100.
    Step(4);
    player->transform()->SetPosition({0, 0, 150});
    EXPECT_EQ(standings->getCarPosition("1001"), 2);
    EXPECT_EQ(standings->getPlayerPosition(), 1);
}

TEST_F(RaceStandings, TheWrongWaySignShowsBelowTheThreshold) {
    engine::GameObject* bar = engine::GameObject::Create("TopBar");
    auto* topBar = bar->AddComponent<IngameTopBar>();
    engine::GameObject* sign = engine::GameObject::Create("WrongWay", bar->transform());
    // The sign is assigned by hand because the bar is built here in code, not from a template.
    topBar->_wrongDirection = sign;
    CarsPositionWayPoints* standings = Route({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}});
    // At z 10 the car is outside the radius of point 0, so turning on the spot never moves it on
    // to another point. Point 0 is still the nearest, 10 away against 90 for point 1.
    CarController* player = Car("0", {0, 0, 10});
    standings->addCar(player, true);
    StartRace();
    // Point 0 faces point 1 (north) after the count-down; the car turns away from it.
    struct Case {
        float dot;
        bool shown;
    };
    for (const Case& c : {Case{1.0f, false}, Case{-0.1f, false}, Case{-0.19f, false}, Case{-0.21f, true}, Case{-1.0f, true}}) {
        SCOPED_TRACE(c.dot);
        // Turns the wanted dot product into a heading away from north: -0.19 is about 101 degrees
        // and -0.21 about 102, so the two middle cases lie close on either side of the threshold.
        const float yaw = glm::degrees(std::acos(c.dot));
        player->transform()->SetRotation(engine::Quat::Euler(0, yaw, 0));
        Step();
        EXPECT_EQ(sign->activeSelf(), c.shown);
    }
    EXPECT_EQ(standings->NearestToPlayer(), standings->Waypoints()[0].Get());
}

TEST_F(RaceStandings, TheArrowPointsAtTheOpponentBehindAndFadesWithItsDistance) {
    for (const auto& [behind, opacity] : {std::pair{10.0f, 0.75f}, std::pair{47.5f, 0.0f}, std::pair{80.0f, 0.0f}})
        EXPECT_NEAR(RaceOpponentArrow::OpacityFor(behind), opacity, 1e-5f);

    CarController* player = Car("0", {0, 0, 0});
    race.car = player->gameObject();
    engine::GameObject* arrowObject = engine::GameObject::Create("Arrow", player->transform());
    // The renderer sits on a child of the arrow, as the check below looks for it among the
    // children.
    engine::GameObject::Create("Model", arrowObject->transform())->AddComponent<engine::MeshRenderer>();
    auto* arrow = arrowObject->AddComponent<RaceOpponentArrow>();
    CarController* ahead = Car("1001", {0, 0, 30});
    CarController* behind = Car("1002", {0, 0, -12});  // 10 m behind the rear point at -2
    // The car ahead comes first in the list, so choosing the second shows that the position
    // decides and not the order.
    race.opponents = {ahead, behind};
    Step(2);
    EXPECT_EQ(arrow->NearOpponent(), behind);
    EXPECT_NEAR(arrow->Opacity(), 0.75f, 1e-4f);
    EXPECT_NEAR(arrowObject->GetComponentInChildren<engine::MeshRenderer>()->material().color.a, 0.75f, 1e-4f);
    // The car behind lies towards negative z, so an arrow turned to it has a forward z close to
    // -1.
    EXPECT_LT(arrowObject->transform()->forward().z, -0.99f) << "it looks at the opponent behind";
    // Nobody behind: the first opponent is kept and the arrow is clear.
    race.opponents = {ahead};
    Step();
    EXPECT_EQ(arrow->NearOpponent(), ahead);
    // The opacity has to fall from 0.75 to 0 within the single frame after the list changes.
    EXPECT_EQ(arrow->Opacity(), 0.0f);
}
