// The police chaser: the chase's start and end by 90 m, the closest-distance tracking, the marker
// cadence, the gear box, the guards against dividing by zero, and a chase on its own wheels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "city/CityBuilder.h"
#include "city/Police.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/Vehicle.h"
#include "tests/city/CityTestWorld.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

class PoliceChase : public citytest::CityWorld {
protected:
    PoliceChase() {
        _root = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        auto* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({600.0f, 1.0f, 600.0f});
    }
    ~PoliceChase() override {
        world.reset();
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_root);
    }

    /// A police car as the city builds it, parked at the origin facing north.
    Police* MakePolice(json gears = json::array({4.31, 2.71, 1.88, 1.41, 1.13, 0.93})) {
        const json car = {{"name", "Police_T"}, {"p", {0.0, 0.5, 0.0}}, {"yaw", 0.0}, {"look", "cars/carPolice.json"},
                          {"gears", gears}, {"engineTorque", 600.0}, {"steeringSharpness", 12.0},
                          {"maxEngineRPM", 3000.0}, {"minEngineRPM", 1000.0}};
        GameObject* go = CityBuilder::BuildPoliceCar(car);
        EXPECT_TRUE(go);
        if (!go) return nullptr;
        Step(30);  // settles on its springs
        return go->GetComponent<Police>();
    }
    Vector3 Parking() const { return {0.0f, 0.5f, 0.0f}; }

private:
    std::filesystem::path _root;
};

// The chase starts when the player is within 90 m and the marker lies ahead within 10 m to either
// side: the car sets off at 8 m/s.
TEST_F(PoliceChase, StartsWithin90mWithTheMarkerAhead) {
    struct Case {
        const char* what;
        Vector3 player;
        bool chases;
    };
    const Case cases[] = {{"89 m ahead", {0.0f, 0.5f, 89.0f}, true},
                          {"90 m ahead", {0.0f, 0.5f, 90.0f}, false},
                          {"ahead, 9 m aside", {9.0f, 0.5f, 40.0f}, true},
                          {"ahead, 11 m aside", {11.0f, 0.5f, 40.0f}, false},
                          {"behind", {0.0f, 0.5f, -30.0f}, false}};
    for (const Case& c : cases) {
        Police* police = MakePolice();
        ASSERT_TRUE(police);
        GameObject* player = MakePlayer(c.player);
        Step(2);
        EXPECT_EQ(!police->_farCar, c.chases) << c.what;
        if (c.chases) {
            EXPECT_GT(police->_rigidBody->velocity().z, 6.0f) << c.what << ": sets off";
        }
        engine::Object::DestroyImmediate(player);
        engine::Object::DestroyImmediate(police->gameObject());
        Step(1);
    }
}

// At 90 m or more the chase ends and the car is back at its parking place at once, standing, held
// by its rear brakes; the chase's closest distance restarts from 90 m.
TEST_F(PoliceChase, ParksAtOnceAt90mAndRestartsTheClosestDistance) {
    Police* police = MakePolice();
    ASSERT_TRUE(police);
    GameObject* player = MakePlayer({0.0f, 0.5f, 50.0f});
    Step(30);
    ASSERT_FALSE(police->_farCar);
    EXPECT_GT(police->transform()->position().z, 2.0f) << "it drove";
    EXPECT_LE(police->_PlayerCarDistance, 50.0f);
    player->transform()->SetPosition(police->transform()->position() + Vector3(0.0f, 0.0f, 90.0f));
    Step(1);
    EXPECT_TRUE(police->_farCar);
    EXPECT_NEAR(glm::distance(police->transform()->position(), Parking()), 0.0f, 1e-3f) << "back at its place";
    EXPECT_NEAR(glm::length(police->_rigidBody->velocity()), 0.0f, 1e-3f);
    EXPECT_EQ(police->RearLeftWheel()->brakeTorque, Police::kParkedBrake);
    EXPECT_EQ(police->FrontLeftWheel()->motorTorque, 0.0f);
    EXPECT_EQ(police->_ObjetiveWayPoint.Get(), nullptr) << "the marker it had when first enabled";
    EXPECT_EQ(police->_PlayerCarDistance, 90.0f);
    player->transform()->SetPosition({0.0f, 0.5f, 80.0f});
    Step(1);
    EXPECT_EQ(police->_PlayerCarDistance, glm::distance(police->transform()->position(), player->transform()->position()))
        << "re-entering tracks from 90 m again";
    EXPECT_FALSE(police->_farCar) << "and chases again";
}

// While chasing, the marker follows the player every 24th frame (and whenever the player comes closer
// than ever in this chase).
TEST_F(PoliceChase, MarkerFollowsThePlayerEvery24thFrame) {
    Police* police = MakePolice();
    ASSERT_TRUE(police);
    GameObject* player = MakePlayer({0.0f, 0.5f, 40.0f});
    Step(2);
    ASSERT_FALSE(police->_farCar);
    std::vector<int> moves;
    Vector3 last = police->_ObjetiveWayPoint->position();
    for (int frame = 0; frame < 24 * 4; ++frame) {
        // Away faster than the police comes: the closest distance never drops.
        player->transform()->SetPosition(player->transform()->position() + Vector3(0.0f, 0.0f, 0.5f));
        Step(1);
        const Vector3 now = police->_ObjetiveWayPoint->position();
        if (now != last) moves.push_back(frame);
        last = now;
    }
    ASSERT_GE(moves.size(), 3u);
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_EQ(moves[i] - moves[i - 1], 24);
}

// The gear box shifts up at 3,000 rpm to the first gear below it, down at 1,000 to the first from
// the top above it, and not in between.
TEST_F(PoliceChase, GearsShiftAtTheRpmThresholds) {
    Police* police = MakePolice();
    ASSERT_TRUE(police);
    struct Case {
        int gear;
        float wheelRpm;
        float engineRpm;
        int expected;
    };
    const Case cases[] = {{0, 1000.0f, 4310.0f, 1},  // 2.71 x 1000 is the first below 3,000
                          {0, 1000.0f, 2999.0f, 0},
                          {3, 500.0f, 705.0f, 1},    // 2.71 x 500 is the first from the top above 1,000
                          {3, 500.0f, 1001.0f, 3},
                          {2, 5000.0f, 9400.0f, 2}}; // nothing is below 3,000: the gear stays
    for (const Case& c : cases) {
        police->_CurrentGear = c.gear;
        police->_EngineRPM = c.engineRpm;
        police->FrontLeftWheel()->setAngularVelocity(c.wheelRpm / 9.5492966f);
        police->CheckGearUp();
        police->CheckGearDown();
        EXPECT_EQ(police->_CurrentGear, c.expected) << "gear " << c.gear << " at " << c.engineRpm;
    }
}

// No division by zero: a gear ratio of 0 gives no torque, the marker on the car gives no steering;
// a template without gear ratios says so and stays parked.
TEST_F(PoliceChase, NeverDividesByZero) {
    Police* zero = MakePolice(json::array({0.0}));
    ASSERT_TRUE(zero);
    GameObject* player = MakePlayer({0.0f, 0.5f, 30.0f});
    Step(2);
    ASSERT_FALSE(zero->_farCar);
    zero->_ObjetiveWayPoint->SetPosition(zero->transform()->position());  // the marker on the car
    zero->DriveStep();
    EXPECT_EQ(zero->FrontLeftWheel()->motorTorque, 0.0f);
    EXPECT_TRUE(std::isfinite(zero->_InputSteer) && std::isfinite(zero->_InputTorque));
    EXPECT_EQ(zero->_InputSteer, 0.0f);
    zero->_ObjetiveWayPoint->SetPosition(zero->transform()->position() + zero->transform()->forward() * 20.0f);  // x = 0
    zero->DriveStep();
    EXPECT_TRUE(std::isfinite(zero->_InputTorque));
    engine::Object::DestroyImmediate(zero->gameObject());
    engine::Object::DestroyImmediate(player);

    testsupport::LogCapture log;
    Police* none = MakePolice(json::array());
    ASSERT_TRUE(none);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no gear ratios"));
    MakePlayer({0.0f, 0.5f, 30.0f});
    Step(30);
    EXPECT_TRUE(none->_farCar) << "stays parked";
    EXPECT_NEAR(glm::distance(none->transform()->position(), Parking()), 0.0f, 0.2f);
}

// On its own wheels and engine model the police follows a player driving away at 9 m/s for 20 s,
// never tagged as the player, and without stopping for a car in its way.
TEST_F(PoliceChase, FollowsOnItsOwnWheelsAndIgnoresCars) {
    Police* police = MakePolice();
    ASSERT_TRUE(police);
    EXPECT_NE(police->gameObject()->tag(), "Car");
    GameObject* player = MakePlayer({0.0f, 0.5f, 30.0f});
    MakeTrafficCar({3.2f, 0.0f, 12.0f});  // a car standing by the way: the chase does not look
    float worst = 0.0f;
    int chasing = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        player->transform()->SetPosition(player->transform()->position() + Vector3(0.0f, 0.0f, 9.0f / 60.0f));
        Step(1);
        chasing += police->_farCar ? 0 : 1;
        worst = std::max(worst, glm::distance(police->transform()->position(), player->transform()->position()));
        EXPECT_TRUE(police->_SemaphoreState && !police->_CrashWithCar);
    }
    EXPECT_GE(chasing, 20 * 60 - 2) << "it kept chasing";
    EXPECT_LT(worst, 90.0f);
    EXPECT_GT(police->transform()->position().z, 100.0f) << "it drove after the player";
    int onGround = 0;
    for (engine::Wheel* w : police->GetComponent<engine::Vehicle>()->axles.allWheels()) onGround += w->onGround() ? 1 : 0;
    EXPECT_GE(onGround, 3) << "on its wheels";
}

}  // namespace
