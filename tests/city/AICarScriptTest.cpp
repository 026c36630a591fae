#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "tests/city/CityTestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class TrafficCar : public citytest::CityWorld {
protected:
    TrafficCar() {
        auto* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({2000.0f, 1.0f, 2000.0f});
    }
    // A car at the origin facing north that has found the player and drives to `target`.
    AICarScript* DrivingCar(Vector3 playerAt, engine::Transform* target, bool bills = false) {
        player = MakePlayer(playerAt);
        AICarScript* car = MakeTrafficCar({0.0f, 0.0f, 0.0f});
        car->_isBillsCar = bills;
        Step(1);  // finds the player and leaves far mode
        car->setWayPoint(target);
        return car;
    }
    GameObject* player = nullptr;
};

TEST_F(TrafficCar, AStoppedCarOnAClearRoadRampsBackToCruiseSpeed) {
    auto route = MakeRoute({{0, 0, 500}, {0, 0, 900}});
    AICarScript* car = DrivingCar({50, 0, -50}, route[0]->transform());
    car->_auxVelocityMultiplier = 0.0f;
    Step(1);
    EXPECT_FLOAT_EQ(car->speedFactor(), 0.05f * 1.015f);
    Step(195);
    EXPECT_LT(car->speedFactor(), 1.0f);  // 0.05 x 1.015^n reaches 1 after about 200 frames
    Step(10);
    EXPECT_FLOAT_EQ(car->speedFactor(), 1.0f);
}

TEST_F(TrafficCar, TakesASuccessorOnlyWhenItsWaypointIsCloserThanFourMetres) {
    struct Case {
        float ahead;
        bool switched;
    };
    for (const Case c : {Case{3.9f, true}, Case{4.0f, false}, Case{2.0f, true}, Case{6.0f, false}}) {
        auto route = MakeRoute({{0, 0, c.ahead}, {0, 0, 400}});
        AICarScript* car = DrivingCar({60, 0, 0}, route[0]->transform());
        car->_auxVelocityMultiplier = 0.0f;  // barely moves this frame
        Step(1);
        EXPECT_EQ(car->objectiveWaypoint() == route[1]->transform(), c.switched) << c.ahead;
        engine::Object::Destroy(car->gameObject());
        engine::Object::Destroy(player);
        Step(1);
    }
}

// A waypoint left behind (more than 4 m away) raises the obstacle flag in the movement step; with
// the sensors off (push-through) nothing clears it and the car stops.
TEST_F(TrafficCar, AWaypointLeftBehindStopsTheCar) {
    auto route = MakeRoute({{0, 0, -10}, {0, 0, -400}});
    AICarScript* car = DrivingCar({60, 0, 0}, route[0]->transform());
    car->transform()->SetEulerAngles({0, 0, 0});  // facing away from its waypoint
    Step(1);
    EXPECT_TRUE(car->_CrashWithCar);
    car->_inPrevention = true;
    Step(60);
    EXPECT_TRUE(car->_CrashWithCar);
    EXPECT_EQ(car->speedFactor(), 0.0f);
}

TEST_F(TrafficCar, BillsCarSpeedFollowsThePlayersDistance) {
    struct Case {
        float distance;
        float factor;
    };
    for (const Case c : {Case{3.0f, 5.0f}, Case{50.0f, 2.5f}, Case{150.0f, 0.01f}}) {
        auto route = MakeRoute({{0, 0, 600}, {0, 0, 900}});
        AICarScript* car = DrivingCar({-c.distance, 0, 0}, route[0]->transform(), true);
        car->_auxVelocityMultiplier = 0.0f;
        Step(1);
        EXPECT_NEAR(car->_velocityMultiplier, c.factor, 0.02f) << c.distance;
        engine::Object::Destroy(car->gameObject());
        engine::Object::Destroy(player);
        Step(1);
    }
}

// The 3.5 s check turns a wreck back into a driving car when it is upright (its roll within 10
// degrees either side, so a wreck tipped a little to the left counts) or far from the player.
TEST_F(TrafficCar, WreckRecoversWhenUprightOrFarAway) {
    struct Case {
        float playerDistance;
        float roll;
        bool recovers;
    };
    const Case cases[] = {
        {50, 0, true}, {50, 5, true}, {50, 355, true}, {50, 90, false}, {50, 180, false}, {50, 270, false},
        {171, 180, true}, {171, 90, true},
    };
    for (const auto& c : cases) {
        auto route = MakeRoute({{0, 0, 600}, {0, 0, 900}});
        AICarScript* car = DrivingCar({c.playerDistance, 0, 0}, route[0]->transform());
        car->addRigidbody();
        ASSERT_NE(car->rigidBody(), nullptr);
        car->rigidBody()->SetIsKinematic(true);  // holds the pose the case wants
        car->transform()->SetEulerAngles({0, 0, c.roll});
        Step(static_cast<int>(3.5f * 60) + 3);
        EXPECT_EQ(!car->InCollision, c.recovers) << c.playerDistance << " m, roll " << c.roll;
        engine::Object::Destroy(car->gameObject());
        engine::Object::Destroy(player);
        Step(1);
    }
}

TEST_F(TrafficCar, HitCarBecomesABodyAndDrivesOnAfterRecovering) {
    auto route = MakeRoute({{0, 0, 300}, {0, 0, 900}});
    AICarScript* car = DrivingCar({-40, 0, 0}, route[0]->transform());
    EXPECT_EQ(car->rigidBody(), nullptr);  // a driving car has no body
    car->_velocityMultiplier = 0.0f;
    car->_auxVelocityMultiplier = 0.0f;
    // The player's car comes in from the side; its traffic detector hands the car a body first.
    player->transform()->SetPosition({-6, 0.8f, 0});
    auto* body = player->AddComponent<engine::Rigidbody>();
    body->SetMass(1200.0f);
    body->SetVelocity({15, 0, 0});
    car->addRigidbody();
    bool hit = false;
    for (int frame = 0; frame < 60 && !hit; ++frame) {
        Step(1);
        hit = car->hasCollided();
    }
    EXPECT_TRUE(hit);
    EXPECT_FALSE(car->hasCollided());  // read once
    ASSERT_NE(car->rigidBody(), nullptr);
    EXPECT_TRUE(car->InCollision);
    body->SetVelocity({0, 0, 0});
    player->transform()->SetPosition({-40, 0.8f, 0});
    car->_velocityMultiplier = 1.0f;
    for (int frame = 0; frame < 60 * 30 && car->InCollision; ++frame) Step(1);
    EXPECT_FALSE(car->InCollision);
    Step(2);
    EXPECT_EQ(car->rigidBody(), nullptr);
    const Vector3 before = car->transform()->position();
    Step(120);
    EXPECT_GT(glm::distance(car->transform()->position(), before), 2.0f);
}

TEST_F(TrafficCar, FarCarIgnoresBlowsAndItsCheckerRests) {
    auto route = MakeRoute({{0, 0, 600}, {0, 0, 900}});
    AICarScript* car = DrivingCar({200, 0, 0}, route[0]->transform());
    car->setFarCar(true);
    car->setCollision(car->transform()->position(), 1000.0f);
    EXPECT_FALSE(car->InCollision);
    EXPECT_EQ(car->rigidBody(), nullptr);
    // Another traffic car right on top of it: no overlap report while far.
    MakeTrafficCar({0, 0, 1.0f});
    Step(5);
    EXPECT_FALSE(car->GetComponent<Collisionador>()->crash);
}

TEST_F(TrafficCar, FarCarOverlappingAnotherDuringItsCoarseStepIsParkedAway) {
    auto route = MakeRoute({{0, 0, 600}, {0, 0, 900}});
    AICarScript* car = DrivingCar({300, 0, 0}, route[0]->transform());
    car->setFarCar(true);
    AICarScript* other = MakeTrafficCar({0, 0, 4.0f});
    other->setFarCar(true);
    Step(17);
    EXPECT_TRUE(car->_farCrash);
    EXPECT_LT(car->transform()->position().y, -50.0f);
}

TEST_F(TrafficCar, FollowerStopsBehindAStandingCar) {
    auto route = MakeRoute({{0, 0, 600}, {0, 0, 900}});
    AICarScript* car = DrivingCar({60, 0, -60}, route[0]->transform());
    AICarScript* ahead = MakeTrafficCar({0, 0, 14});
    Step(1);
    ahead->setWayPoint(route[0]->transform());
    ahead->_velocityMultiplier = 0.0f;
    ahead->_auxVelocityMultiplier = 0.0f;
    Step(60 * 4);
    const float gap = ahead->transform()->position().z - car->transform()->position().z;
    EXPECT_GT(gap, 4.4f);  // stopped before touching
    EXPECT_FALSE(car->InCollision);
    EXPECT_LT(car->speedFactor(), 0.1f);
}

TEST_F(TrafficCar, WallAheadFreezesTheCar) {
    auto route = MakeRoute({{0, 0, 600}, {0, 0, 900}});
    auto* wall = GameObject::Create("Wall");
    wall->SetTag("City");
    wall->transform()->SetPosition({0, 2, 20});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 4, 1});
    AICarScript* car = DrivingCar({60, 0, -60}, route[0]->transform());
    Step(60 * 3);
    EXPECT_TRUE(car->_CrashWithWall);
    const Vector3 at = car->transform()->position();
    Step(60);
    EXPECT_EQ(car->transform()->position(), at);
    EXPECT_LT(at.z, 19.0f);
}

}  // namespace
