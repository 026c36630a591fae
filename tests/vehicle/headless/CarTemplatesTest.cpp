/*
 * Builds cars from their real templates, steps the physics and checks the outcome: settling on the
 * ground, top speed, anti-lock and traction control, skid trails and brake assistance. SpawnCar
 * makes the car and its input record, the tests write inputs to that record, Run steps the world,
 * and the results are read back from the CarController. The driving tests run briefly first, so
 * the car has had its first frames before a velocity or input is set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/CarTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/SkidMarks.h"
#include "engine/vehicle/Vehicle.h"
#include "tests/vehicle/headless/CarWorld.h"

namespace {

using vehicletest::CarWorld;

// Searching with rfind from position 0 can match at the front and nowhere else, so carGolf passes
// unchanged while a name without the prefix gains it: Van would become carVan.
std::string TemplateName(int slot) {
    const std::string member = eCarName(static_cast<eCar>(slot));
    return member.rfind("car", 0) == 0 ? member : "car" + member;
}

TEST_F(CarWorld, EveryCarTemplateLoadsAndSettlesOnItsWheels) {
    std::vector<CarController*> cars;
    for (int slot = 0; slot < kCarCount; ++slot) {
        // Neighbours stand 20 apart so that they do not touch while settling, and the slot number
        // doubles as the id, which gives each car its own input record.
        CarController* car = SpawnCar(TemplateName(slot), {static_cast<float>(slot) * 20.0f, 1.2f, 0}, std::to_string(slot));
        ASSERT_NE(car, nullptr) << slot;
        EXPECT_EQ(static_cast<int>(car->CarType()), slot);
        EXPECT_FALSE(car->CarName().empty()) << slot;
        cars.push_back(car);
    }
    Run(3.0f);
    for (CarController* car : cars) {
        SCOPED_TRACE(car->CarName());
        ASSERT_NE(car->vehicle(), nullptr);
        for (const engine::Wheel* w : car->vehicle()->axles.allWheels()) EXPECT_TRUE(w->onGround());
        EXPECT_FALSE(car->InAir());
        EXPECT_GT(car->transform()->up().y, 0.99f) << "upright";
        EXPECT_LT(glm::length(car->CarRigidbody()->velocity()), 0.2f) << "at rest";
        EXPECT_GT(car->GetMaxSpeed(), 20.0f);
    }
}

TEST_F(CarWorld, StarterCarReachesItsPredictedTopSpeed) {
    // The ground ends at 2000 along z, so a start at -1800 leaves 3800 of it towards +z for the
    // long run.
    CarController* car = SpawnCar("carGolf", {0, 0.5f, -1800});
    ASSERT_NE(car, nullptr);
    Run(1.0f);
    controls->gearInput = "D";
    controls->throttleInput = 1.0f;
    float best = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Run(1.0f);
        best = std::max(best, car->VeloKmh());
    }
    EXPECT_NEAR(car->VeloKmh(), car->Velocity() * 5.5f, 1e-3f) << "the game's own speed scale";
    EXPECT_NEAR(best, car->GetMaxSpeed(), car->GetMaxSpeed() * 0.1f);
}

TEST_F(CarWorld, AntiLockBrakesActOnALockedWheel) {
    CarController* car = SpawnCar("carGolf", {0, 0.5f, -1500});
    ASSERT_NE(car, nullptr);
    Run(0.5f);
    car->CarRigidbody()->SetVelocity(car->transform()->forward() * 25.0f);
    Run(0.5f);  // rolling: a brake pedal at rest would ask for reverse instead
    controls->brakeInput = 1.0f;
    bool triggered = false;
    // The first three frames run whatever the speed is; after them the loop ends once the car is
    // down to 5, or after 120 frames.
    for (int i = 0; i < 120 && (i < 3 || car->Velocity() > 5.0f); ++i) {
        Run(1.0f / 60.0f);
        triggered = triggered || car->ABSTriggered;
    }
    EXPECT_TRUE(triggered);
}

TEST_F(CarWorld, OnlyThePlayersCarLeavesSkidTrails) {
    CarController* player = SpawnCar("carGolf", {0, 0.5f, -1500}, "0");
    CarController* opponent = SpawnCar("carGolf", {20, 0.5f, -1500}, "1");
    ASSERT_TRUE(player && opponent);
    opponent->setIsOpponentCar(true);
    Run(0.5f);
    for (CarController* car : {player, opponent}) {
        car->CarRigidbody()->SetVelocity(car->transform()->forward() * 20.0f);
        // The record is fetched by id because the fixture's controls member belongs to the car
        // spawned last, here the opponent.
        registry->GetControls(car->Id())->handbrakeInput = 1.0f;
    }
    Run(1.0f);
    ASSERT_NE(player->skidMarks(), nullptr);
    EXPECT_GT(player->skidMarks()->added(), 0u) << "locked rear wheels mark the road";
    EXPECT_EQ(opponent->skidMarks(), nullptr);
}

TEST_F(CarWorld, TractionControlCutsTheThrottleOfASpinningCar) {
    CarController* car = SpawnCar("carAgera", {0, 0.5f, -1500});
    ASSERT_NE(car, nullptr);
    Run(0.5f);
    car->CarRigidbody()->SetVelocity(car->transform()->forward() * 6.0f);
    controls->gearInput = "D";
    controls->throttleInput = 1.0f;
    bool triggered = false;
    float lowest = 1.0f;
    for (int i = 0; i < 120; ++i) {
        Run(1.0f / 60.0f);
        triggered = triggered || car->TCSTriggered;
        lowest = std::min(lowest, car->maxThrottle);
    }
    EXPECT_TRUE(triggered);
    EXPECT_LT(lowest, 0.9f);
}

TEST_F(CarWorld, BrakeAssistanceSlowsButNeverReversesTheCar) {
    CarController* car = SpawnCar("carGolf", {0, 0.5f, 0});
    ASSERT_NE(car, nullptr);
    Run(0.5f);
    // One step of 0.02 from speed 10 should leave 9.802 at factor 1 and rest at factor 200, where
    // a negative z would mean the car was pushed backwards.
    const struct { float factor, keep; } cases[] = {{1.0f, 0.9802f}, {200.0f, 0.0f}};
    for (const auto& c : cases) {
        car->_brakeAsistanceFactor = c.factor;
        car->brakeInput = 1.0f;
        car->CarRigidbody()->SetVelocity({0, 0, 10});
        car->PhysicsStep(0.02f);
        EXPECT_NEAR(car->CarRigidbody()->velocity().z, 10.0f * c.keep, 1e-3f) << c.factor;
    }
}

}  // namespace
