/*
 * Drives a simulated car through short scenarios and checks its wheels, drivetrain and body
 * against physical bounds. Each test builds its own CarWorld, in most cases lets the car settle on
 * its springs, then sets throttle, gear or wheel inputs and advances the simulation. The inputs
 * keep acting over the steps that follow, so the order of settling, launching and setting them
 * matters. Readings are taken after stepping, mostly as ranges rather than exact values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/vehicle/SkidMarks.h"
#include "tests/engine/vehicle/CarTestWorld.h"

using namespace engine;
using vehicletest::CarWorld;
using vehicletest::kStep;

namespace {
// Averages one reading over both rear wheels. The reading is passed as a pointer to a const Wheel
// method, so the same helper serves longitudinal and lateral slip; the sign is kept, so opposite
// slips cancel.
float meanRear(CarWorld& w, float (Wheel::*reading)() const) {
    return 0.5f * ((w.car->axles().rearAxle.leftWheel.*reading)() + (w.car->axles().rearAxle.rightWheel.*reading)());
}
float meanFront(CarWorld& w, float (Wheel::*reading)() const) {
    return 0.5f * ((w.car->axles().frontAxle.leftWheel.*reading)() + (w.car->axles().frontAxle.rightWheel.*reading)());
}
}  // namespace

TEST(CarDynamics, SettlesOnFlatGroundOnFourWheels) {
    CarWorld w;
    w.step(3.0f);
    float load = 0.0f;
    for (Wheel* wheel : w.car->axles().allWheels()) {
        EXPECT_TRUE(wheel->onGround());
        // Between these two bounds a spring carries load without being pushed to the end of its
        // travel.
        EXPECT_GT(wheel->compression(), 0.02f);
        EXPECT_LT(wheel->compression(), wheel->suspensionTravel);
        EXPECT_LT(std::abs(wheel->longitudinalSlip()) + std::abs(wheel->lateralSlip()), 0.05f);
        load += wheel->suspensionForce();
    }
    EXPECT_LT(glm::length(w.car->body().velocity()), 0.02f);
    EXPECT_NEAR(glm::dot(w.car->body().up(), glm::vec3(0, 1, 0)), 1.0f, 1e-3f);
    // 1200 * 9.81 = 11772, so the four spring forces together must come within 150 of the car's
    // weight.
    EXPECT_NEAR(load, 1200.0f * 9.81f, 150.0f) << "the springs carry the car";
    EXPECT_TRUE(w.car->drivetrain().onGround());
    // The wheel models sit where the suspension holds them, below their mounts.
    const Wheel& fl = w.car->axles().frontAxle.leftWheel;
    EXPECT_LT(fl.modelPosition().y, w.car->axles().wheelHolderHeight + fl.localPosition.y);
}

TEST(CarDynamics, CarInTheAirReportsNoContact) {
    CarWorld w(ReferenceCar::setup(), {0, 20, 0});
    // In 0.2 s of free fall the car drops about 0.5 * 9.81 * 0.04 = 0.2 m, so from a height of 20
    // it is still far above the ground.
    w.step(0.2f);
    for (Wheel* wheel : w.car->axles().allWheels()) {
        EXPECT_FALSE(wheel->onGround());
        EXPECT_EQ(wheel->groundHit().body, nullptr);
        EXPECT_EQ(wheel->lateralSlip(), 0.0f);
        // Hanging free, the model drops to the end of the suspension's travel.
        EXPECT_NEAR(wheel->modelPosition().y,
                    w.car->axles().wheelHolderHeight + wheel->localPosition.y - wheel->suspensionTravel, 1e-5f);
    }
    EXPECT_FALSE(w.car->drivetrain().onGround());
}

TEST(CarDynamics, FullThrottleAcceleratesThroughTheGearsAutomatically) {
    CarWorld w;
    w.step(1.0f);
    Drivetrain& d = w.car->drivetrain();
    ASSERT_TRUE(d.shift(Drivetrain::first));
    d.throttle = 1.0f;
    // Starts with the gear just engaged, which reads 2; a gear is appended when it differs from
    // the last one, so a downshift or a skipped gear would show in the list.
    std::vector<int> gears{d.gear};
    float t100 = -1.0f;
    for (float t = 0.0f; t < 40.0f; t += kStep) {
        w.world.step(kStep);
        if (d.gear != gears.back()) gears.push_back(d.gear);
        // Records the first time the car reaches 100 km/h, about 27.8 m/s. If it never does, t100
        // stays at -1 and the lower bound below fails.
        if (t100 < 0.0f && w.speed() >= 100.0f / 3.6f) t100 = t;
        ASSERT_LE(d.rpm(), d.maxRPM + 150.0f);
    }
    EXPECT_EQ(gears, (std::vector<int>{2, 3, 4, 5, 6})) << "one gear at a time, never back down";
    EXPECT_GT(t100, 8.0f);
    EXPECT_LT(t100, 14.0f);
}

TEST(CarDynamics, BrakesStopA20MetresPerSecondCarWithinBounds) {
    CarWorld w;
    w.step(1.0f);
    const float distance = vehicletest::brakingDistance(w, 20.0f);
    // Physics floor: 400 / (2 * 1.05 * 9.81) = 19.4 m with perfect grip; locked tyres take longer.
    EXPECT_GT(distance, 18.0f);
    // Stopping from 20 m/s within 30 m takes a mean deceleration of at least 400 / 60 = 6.7 m/s².
    EXPECT_LT(distance, 30.0f);
    EXPECT_LT(std::abs(w.speed()), 0.05f);
    w.step(2.0f);
    EXPECT_LT(glm::length(w.car->body().velocity()), 0.02f) << "the brakes hold the car still";
}

TEST(CarDynamics, HandbrakeAtSpeedLocksTheRearWheels) {
    CarWorld w;
    w.step(1.0f);
    vehicletest::launch(w, 20.0f);
    w.step(0.1f);
    // Baseline before the handbrake: the wheels must already roll with the road, or the slip
    // measured later would prove nothing.
    EXPECT_LT(std::abs(meanRear(w, &Wheel::longitudinalSlip)), 0.3f);
    // The second input is the handbrake, the third the steering.
    w.car->setWheelInputs(0.0f, 1.0f, 0.0f);
    w.step(0.3f);
    EXPECT_LT(meanRear(w, &Wheel::longitudinalSlip), -1.0f) << "rear wheels slide";
    EXPECT_GT(meanFront(w, &Wheel::longitudinalSlip), -0.3f) << "front wheels still roll";
}

TEST(CarDynamics, LateralSlipSignFollowsTheSkidDirection) {
    struct Case {
        float sideways;  // m/s to the car's right, at 20 m/s forward
        float sign;
    } cases[] = {{8.0f, 1.0f}, {-8.0f, -1.0f}};
    for (const Case& c : cases) {
        CarWorld w;
        w.step(1.0f);
        vehicletest::launch(w, 20.0f, glm::vec3(c.sideways, 0, 0));
        // A single step keeps the car from turning noticeably, so world x still stands for its
        // right side in the force check below.
        w.world.step(kStep);
        const float slip = meanRear(w, &Wheel::lateralSlip);
        // A slip of exactly zero would count as -1 here; the magnitude check on the next line
        // rules that out.
        EXPECT_EQ(slip > 0.0f ? 1.0f : -1.0f, c.sign) << c.sideways;
        EXPECT_GT(std::abs(slip), 1.0f) << "a 22 degree slide is a skid";
        EXPECT_LT(std::abs(slip), 3.0f);
        // The tyres push against the slide.
        EXPECT_LT(glm::dot(w.car->axles().rearAxle.leftWheel.tyreForce(), glm::vec3(c.sideways, 0, 0)), 0.0f);
    }
}

TEST(CarDynamics, NoSidewaysGripGivesNoLateralForce) {
    CarSetup setup = ReferenceCar::setup();
    // The grip is removed in the setup before the car is built from it.
    for (Wheel* wheel : setup.axles.allWheels()) wheel->sidewaysGripFactor = 0.0f;
    CarWorld w(setup);
    w.step(1.0f);
    vehicletest::launch(w, 10.0f, glm::vec3(4.0f, 0, 0));
    w.step(0.5f);
    for (Wheel* wheel : w.car->axles().allWheels()) {
        // Measured along the body's own right, not world x, because the car may have turned during
        // the half second.
        EXPECT_NEAR(glm::dot(wheel->tyreForce(), w.car->body().right()), 0.0f, 1e-3f);
    }
    // The slide began at 4 m/s, so it may lose less than 1 m/s.
    EXPECT_GT(glm::dot(w.car->body().velocity(), w.car->body().right()), 3.0f) << "nothing stops the slide";
}

TEST(CarDynamics, CanShiftFalseHoldsTheCarAtFullThrottle) {
    CarWorld w;
    w.step(1.0f);
    Drivetrain& d = w.car->drivetrain();
    d.gear = Drivetrain::first;
    d.canShift = false;
    d.throttle = 1.0f;
    w.step(3.0f);
    EXPECT_LT(std::abs(w.speed()), 0.2f);
    EXPECT_EQ(d.clutch.clutchPosition(), 0.0f);
    // While canShift is false a shift is refused and leaves the gear unchanged, which is why the
    // test sets the gear field directly above.
    EXPECT_FALSE(d.shift(Drivetrain::first + 1));
    EXPECT_EQ(d.gear, Drivetrain::first);
    d.canShift = true;  // the start signal
    // Gear and throttle are still set from before, so clearing the hold is enough to make the car
    // pull away.
    w.step(2.0f);
    EXPECT_GT(w.speed(), 5.0f);
}

TEST(CarDynamics, NeutralAtFullThrottleHitsTheLimiterAndTogglesItsFlags) {
    CarWorld w;
    w.step(0.5f);
    Drivetrain& d = w.car->drivetrain();
    ASSERT_EQ(d.gear, Drivetrain::neutral);
    d.throttle = 1.0f;
    int triggers = 0, releases = 0;
    bool wasTriggered = false;
    float highest = 0.0f;
    for (int i = 0; i < 250; ++i) {
        w.world.step(kStep);
        // Counts changes from off to on, so a flag that stays up over several steps counts once.
        // Two triggers therefore show that the limiter let go and cut in again.
        if (d.revLimiterTriggered() && !wasTriggered) ++triggers;
        if (d.revLimiterReleased()) {
            ++releases;
            EXPECT_FALSE(d.revLimiterTriggered());
        }
        wasTriggered = d.revLimiterTriggered();
        highest = std::max(highest, d.rpm());
    }
    EXPECT_GE(triggers, 2);
    EXPECT_GE(releases, 1);
    EXPECT_LT(highest, d.maxRPM + 300.0f);
    EXPECT_LT(std::abs(w.speed()), 0.05f) << "neutral: the car does not move";
}

TEST(CarDynamics, ReadingsOfSpeedAndTurning) {
    CarWorld w;
    w.step(1.0f);
    vehicletest::launch(w, -5.0f);
    w.world.step(kStep);
    EXPECT_NEAR(w.car->dynamics().forwardSpeed(), -5.0f, 0.1f) << "signed: reversing is negative";
    EXPECT_FLOAT_EQ(w.car->dynamics().fixedTimeStepScalar(), 1.0f);
    w.world.step(0.01f);
    // The scalar follows the length of the latest step: 1 after kStep, 2 after 0.01 s.
    EXPECT_FLOAT_EQ(w.car->dynamics().fixedTimeStepScalar(), 2.0f);
    // A right turn at speed presses the body to the left: negative centrifugal reading.
    vehicletest::launch(w, 15.0f);
    w.car->setWheelInputs(0.0f, 0.0f, 0.3f);
    w.step(1.5f);
    EXPECT_GT(glm::dot(w.car->body().angularVelocity(), glm::vec3(0, 1, 0)), 0.05f) << "yawing right";
    EXPECT_LT(w.car->dynamics().centrifugalAcceleration(), -1.0f);
}

TEST(CarDynamics, SkidMarksFollowHardSlipOnly) {
    CarWorld w;
    SkidMarks marks;
    w.car->dynamics().skidmarks = &marks;
    w.step(1.0f);
    vehicletest::launch(w, 15.0f);
    w.step(0.5f);
    EXPECT_EQ(marks.added(), 0u) << "rolling leaves no trail";
    w.car->setWheelInputs(0.0f, 1.0f, 0.0f);
    w.step(0.5f);
    ASSERT_GT(marks.added(), 10u);
    int joined = 0;
    for (const SkidMark& m : marks.marks()) {
        EXPECT_NEAR(m.position.y, 0.02f, 0.01f);
        // A negative previous means the mark is not linked to an earlier one.
        if (m.previous >= 0) ++joined;
    }
    EXPECT_GT(joined, 0) << "marks of one wheel form a trail";
}

TEST(CarDynamics, SameInputsDriveTheSameWay) {
    auto run = [] {
        CarWorld w;
        w.step(0.5f);
        w.car->drivetrain().shift(Drivetrain::first);
        w.car->drivetrain().throttle = 1.0f;
        for (int i = 0; i < 400; ++i) {
            // Steering swings between -0.5 and 0.5, and the handbrake comes on for the last 99
            // steps, so the comparison covers sliding as well as gripping tyres.
            w.car->setWheelInputs(0.0f, i > 300 ? 1.0f : 0.0f, std::sin(static_cast<float>(i) * 0.02f) * 0.5f);
            w.world.step(kStep);
        }
        const glm::vec3 p = w.car->body().position();
        const glm::quat q = w.car->body().rotation();
        const float values[8] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, w.car->drivetrain().rpm()};
        std::uint64_t hash = 1469598103934665603ull;
        unsigned char bytes[sizeof(values)];
        std::memcpy(bytes, values, sizeof(values));
        // Hashing the raw bytes compares the runs bit for bit instead of within a tolerance; even
        // 0.0 and -0.0 would differ.
        for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
        return hash;
    };
    EXPECT_EQ(run(), run());
}
