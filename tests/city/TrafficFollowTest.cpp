// Traffic that follows, stops and passes as in the city: traffic cars under a pool object at the
// origin, the player's car built from its template under "Cars" with its traffic detector, all
// driving away from the origin (where measuring a car at its parent's position went blind).
#include <gtest/gtest.h>

#include <cmath>

#include "city/CityGeometry.h"
#include "city/TrafficLights.h"
#include "city/TrafficLightsHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/city/CityTestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class TrafficFollow : public citytest::CityWorld {
protected:
    TrafficFollow() {
        auto* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({3000.0f, 1.0f, 3000.0f});
    }
    // A north-bound traffic car at `z` in the lane at x = 2.5 that has found the player and drives
    // along `route`.
    AICarScript* Driving(float z, const std::vector<WayPoint*>& route, float speed = 1.0f) {
        AICarScript* car = MakeTrafficCar({CityGeometry::kLaneOffset, 0.0f, z});
        Step(1);
        car->setWayPoint(route[0]->transform());
        car->_velocityMultiplier = speed;
        return car;
    }
    std::vector<WayPoint*> NorthRoute() {
        return MakeRoute({{CityGeometry::kLaneOffset, 0, 900}, {CityGeometry::kLaneOffset, 0, 1400}});
    }
};

TEST_F(TrafficFollow, FollowerKeepsItsGapBehindASlowerCar) {
    MakePlayer({-60, 0, 300});
    auto route = NorthRoute();
    AICarScript* leader = Driving(330.0f, route, 0.5f);
    AICarScript* follower = Driving(300.0f, route, 1.0f);
    float closest = 1e9f;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Step(1);
        closest = std::min(closest, leader->transform()->position().z - follower->transform()->position().z);
        ASSERT_FALSE(follower->InCollision) << "frame " << frame;
        ASSERT_FALSE(leader->InCollision) << "frame " << frame;
    }
    EXPECT_GT(closest, 4.4f + 1.0f) << "the follower ran into the car ahead";
    // It follows rather than stopping for good: both travelled about the leader's 150 m.
    EXPECT_GT(follower->transform()->position().z, 300.0f + 100.0f);
    EXPECT_LT(leader->transform()->position().z - follower->transform()->position().z, 14.0f);
}

TEST_F(TrafficFollow, FollowerStopsBehindAStandingPlayer) {
    CarController* player = MakeDrivablePlayer({CityGeometry::kLaneOffset, 0.6f, 340.0f});
    ASSERT_NE(player, nullptr);
    Step(60);  // settles on its wheels
    player->Controls()->handbrakeInput = 1.0f;
    const Vector3 parked = player->transform()->position();
    auto route = NorthRoute();
    AICarScript* car = Driving(300.0f, route);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step(1);
        ASSERT_FALSE(car->InCollision) << "drove into the player's car at frame " << frame;
    }
    const float gap = player->transform()->position().z - car->transform()->position().z;
    EXPECT_GT(gap, 4.4f);
    EXPECT_LT(gap, 12.0f);
    EXPECT_LT(car->speedFactor(), 0.1f);
    EXPECT_LT(glm::distance(player->transform()->position(), parked), 0.2f);
}

TEST_F(TrafficFollow, PlayersDetectorWatchesItsOwnLaneOffTheSensingLayers) {
    CarController* player = MakeDrivablePlayer({CityGeometry::kLaneOffset, 0.6f, 300.0f});
    ASSERT_NE(player, nullptr);
    EXPECT_NE(CityLayers::kTrafficSensing & CityLayers::Bit(player->gameObject()->layer()), 0u)
        << "the traffic sees the player's car";
    auto* detector = player->GetComponentInChildren<AICarDetector>();
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(CityLayers::kTrafficSensing & CityLayers::Bit(detector->gameObject()->layer()), 0u)
        << "the traffic would take the detector for a car";
    auto* box = detector->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FLOAT_EQ(box->size().x, 2.0f * CityGeometry::kLaneOffset);
    Step(60);

    // Oncoming traffic in the next lane passes the standing player untouched.
    auto south = MakeRoute({{-CityGeometry::kLaneOffset, 0, -400}, {-CityGeometry::kLaneOffset, 0, -900}});
    AICarScript* oncoming = MakeTrafficCar({-CityGeometry::kLaneOffset, 0.0f, 360.0f}, 180.0f);
    Step(1);
    oncoming->setWayPoint(south[0]->transform());
    bool wrecked = false;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Step(1);
        wrecked = wrecked || oncoming->InCollision;
    }
    EXPECT_FALSE(wrecked) << "a car in the next lane was turned into a wreck";
    EXPECT_LT(oncoming->transform()->position().z, 250.0f) << "it drove past";

    // A car standing in the player's own lane gets its body before the player reaches it.
    AICarScript* ahead = MakeTrafficCar({CityGeometry::kLaneOffset, 0.0f, 340.0f});
    ahead->_velocityMultiplier = 0.0f;
    Step(1);
    player->Controls()->handbrakeInput = 0.0f;
    player->Controls()->gearInput = "D";
    player->Controls()->throttleInput = 0.6f;
    for (int frame = 0; frame < 60 * 10 && !ahead->InCollision; ++frame) Step(1);
    EXPECT_TRUE(ahead->InCollision);
    EXPECT_NE(ahead->rigidBody(), nullptr);
}

// A crossing as the city builds it: a trigger on the crossings layer with one head at local yaw 0.
class TrafficAtCrossing : public TrafficFollow {
protected:
    TrafficLightsHandler* MakeCrossing(Vector3 at) {
        engine::World::ConstructionScope scope(*world);
        auto* go = GameObject::Create("Crossing");
        go->SetLayer(CityLayers::kCrossings);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({15.0f, 3.0f, 15.0f});
        box->SetIsTrigger(true);
        auto* head = GameObject::Create("Head", go->transform());
        auto* lights = head->AddComponent<TrafficLights>();
        lights->_RedLight = GameObject::Create("Red", head->transform())->AddComponent<engine::SpriteRenderer>();
        lights->_GreenLight = GameObject::Create("Green", head->transform())->AddComponent<engine::SpriteRenderer>();
        lights->_TimeToChange = 8.0f;
        auto* handler = go->AddComponent<TrafficLightsHandler>();
        handler->_Semaphores.emplace_back(lights);
        return handler;
    }
};

// A red light leaves a moving car moving and a waiting car waiting; green releases a waiting car.
TEST_F(TrafficAtCrossing, RedHoldsAWaitingCarAndGreenReleasesIt) {
    MakePlayer({-60, 0, 300});
    TrafficLightsHandler* crossing = MakeCrossing({CityGeometry::kLaneOffset, 0.0f, 312.0f});
    auto route = NorthRoute();
    Step(1);
    AICarScript* waiting = Driving(300.0f, route);
    ASSERT_FALSE(crossing->GetSemaphoreState(*waiting->transform())) << "north-bound traffic starts on red";
    waiting->_CrashWithCar = true;
    waiting->_auxVelocityMultiplier = 0.0f;
    const Vector3 at = waiting->transform()->position();
    Step(90);  // 1.5 s: inside the 2 s before a held car pushes through
    EXPECT_TRUE(waiting->_CrashWithCar);
    EXPECT_LT(glm::distance(waiting->transform()->position(), at), 0.05f);

    // Moving on red: sensing the crossing does not stop it.
    AICarScript* moving = MakeTrafficCar({CityGeometry::kLaneOffset + 20.0f, 0.0f, 300.0f});
    Step(1);
    auto side = MakeRoute({{CityGeometry::kLaneOffset + 20.0f, 0, 900}, {CityGeometry::kLaneOffset + 20.0f, 0, 1400}});
    TrafficLightsHandler* second = MakeCrossing({CityGeometry::kLaneOffset + 20.0f, 0.0f, 312.0f});
    moving->setWayPoint(side[0]->transform());
    Step(30);
    ASSERT_FALSE(second->GetSemaphoreState(*moving->transform()));
    EXPECT_FALSE(moving->_CrashWithCar);
    EXPECT_GT(moving->speedFactor(), 0.5f);

    // Green: the waiting car is released at once.
    waiting->_inPreventionTimer = 0.0f;
    for (int frame = 0; frame < 60 * 10 && !crossing->GetSemaphoreState(*waiting->transform()); ++frame) {
        waiting->_inPreventionTimer = 0.0f;  // keep the 2 s rule out of this part
        Step(1);
    }
    ASSERT_TRUE(crossing->GetSemaphoreState(*waiting->transform()));
    Step(2);
    EXPECT_FALSE(waiting->_CrashWithCar);
    Step(60);
    EXPECT_GT(glm::distance(waiting->transform()->position(), at), 1.0f);
}

// Held more than 2 s by a car that is not on its right, a car with its waypoint ahead pushes
// through; held by a car on its right, it waits, and only after 5 s does it try again.
TEST_F(TrafficFollow, PushThroughAfterTwoSecondsUnlessTheCarIsOnTheRight) {
    MakePlayer({-60, 0, 300});
    struct Case {
        const char* what;
        Vector3 blocker;  // relative to the held car
        float yaw;
        float switchesAt;  // seconds: push-through (2 s) or the 5 s retry
        bool pushThrough;
    };
    const Case cases[] = {
        {"a car across the road ahead", {0.0f, 0.0f, 5.5f}, 90.0f, 2.0f, true},
        {"a car ahead on the right", {1.2f, 0.0f, 6.0f}, 0.0f, 5.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto route = NorthRoute();
        AICarScript* held = Driving(300.0f, route);
        AICarScript* blocker = MakeTrafficCar(held->transform()->position() + c.blocker, c.yaw);
        blocker->_velocityMultiplier = 0.0f;
        blocker->_auxVelocityMultiplier = 0.0f;
        float switched = -1.0f;
        bool held2s = true;
        for (int frame = 0; frame < 60 * 7 && switched < 0.0f; ++frame) {
            const bool wasHeld = held->_CrashWithCar;
            const float timer = held->_inPreventionTimer;
            Step(1);
            if (c.pushThrough && held->_inPrevention) switched = (frame + 1) / 60.0f;
            if (!c.pushThrough && wasHeld && timer > 4.0f && held->_inPreventionTimer < timer) switched = (frame + 1) / 60.0f;
            if (frame < 110) held2s = held2s && (frame < 10 || held->_CrashWithCar);
        }
        EXPECT_TRUE(held2s) << "held before the 2 s";
        EXPECT_GE(switched, c.switchesAt);
        EXPECT_LT(switched, c.switchesAt + 0.5f);
        engine::Object::Destroy(held->gameObject());
        engine::Object::Destroy(blocker->gameObject());
        Step(1);
    }
}

}  // namespace
