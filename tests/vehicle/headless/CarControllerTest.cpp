/*
 * Exercises the car controller by writing its input fields directly and calling one stage at a
 * time. DrivetrainActions turns the gear letter, pedals and speed into a gear, and may exchange
 * the pedals. PhysicsStep turns the inputs into smoothed or raw controls and passes them to the
 * wheels and drivetrain. MakeCar builds a fresh car for each case where leftover state would
 * matter. The remaining tests cover static threshold functions, the clutch changes of parking and
 * the gearbox helpers; only the handbrake test advances whole frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/ReferenceCar.h"
#include "engine/vehicle/Vehicle.h"
#include "tests/support/GameWorldFixture.h"
#include "vehicle/CarController.h"
#include "vehicle/CarGearbox.h"

namespace {

using engine::Drivetrain;
// Gears are plain indexes with reverse lowest, so the raw 4 in the selection table is the gear its
// case names call third.
constexpr int R = Drivetrain::firstReverse, N = Drivetrain::neutral, G1 = Drivetrain::first;

/// A controller on the reference car without physics: the gear logic and the step's arithmetic
/// work on the package's parts alone.
class CarControllerTest : public testsupport::GameWorldFixture {
protected:
    // The parts are added and set up before BindCar, after which the tests reach the drivetrain
    // and axles through the controller.
    CarController* MakeCar() {
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->AddComponent<engine::Rigidbody>();
        car->AddComponent<engine::Vehicle>()->ApplySetup(engine::ReferenceCar::setup());
        auto* c = car->AddComponent<CarController>();
        c->BindCar();
        return c;
    }
};

TEST_F(CarControllerTest, GearSelectionFollowsLetterGearboxPedalsAndSpeed) {
    // One call to DrivetrainActions: the fields up to brakeWithManual are the state before it, the
    // expect fields the state after.
    struct Case {
        const char* what;
        std::string letter;
        bool automatic;
        float brake, throttle, velo;
        int gear;
        bool reverseBefore, brakeWithManual;
        int expectGear;
        float expectBrake, expectThrottle;
        bool expectReverse, expectParkReady;
    };
    // In automatic, reversing takes two calls. Braking at a speed of 0.05 selects reverse but
    // leaves the pedals alone (brake 1, throttle 0); the next call, with reverse already set,
    // exchanges them (brake 0, throttle 1). In manual the exchange follows from the gear and
    // letter, the reverse flag stays false, and the brake button suppresses the exchange.
    const Case cases[] = {
        {"P selects neutral at speed and reports parked", "P", true, 0, 0, 20, 4, false, false, N, 0, 0, false, true},
        {"N selects neutral", "N", false, 0, 0, 5, 3, false, false, N, 0, 0, false, false},
        {"empty letter keeps the gear", "", false, 0, 1, 10, 3, false, false, 3, 0, 1, false, false},
        {"automatic: brake at rest asks for reverse", "D", true, 1, 0, 0.05f, G1, false, false, R, 1, 0, true, false},
        {"automatic: brake at speed does not", "D", true, 1, 0, 5, G1, false, false, G1, 1, 0, false, false},
        {"automatic in reverse: brake drives backwards", "R", true, 1, 0, 0, R, true, false, R, 0, 1, true, false},
        {"automatic in reverse: throttle clears reverse, first gear", "D", true, 0, 1, 0, R, true, false, G1, 0, 1, false, false},
        {"manual: slow in third drops to neutral", "D", false, 0, 0, 0.5f, 4, false, false, N, 0, 0, false, false},
        {"manual: slow in first stays in first", "D", false, 0, 1, 0.5f, G1, false, false, G1, 0, 1, false, false},
        {"manual reverse: pedals exchanged", "R", false, 0, 1, 0, R, false, false, R, 1, 0, false, false},
        {"manual reverse with the brake button: no exchange, neutral", "R", false, 1, 0, 0.5f, R, false, true, N, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarController* car = MakeCar();
        Drivetrain& d = *car->getDrivetrain();
        d.automatic = c.automatic;
        d.gear = c.gear;
        car->gearInput = c.letter;
        car->brakeInput = c.brake;
        car->throttleInput = c.throttle;
        car->velo = c.velo;
        car->reverse = c.reverseBefore;
        car->isBrakeWithManual = c.brakeWithManual;
        // Cleared so that a true value afterwards can only come from this call.
        car->_isParkReady = false;
        car->DrivetrainActions();
        EXPECT_EQ(d.gear, c.expectGear);
        EXPECT_FLOAT_EQ(car->brakeInput, c.expectBrake);
        EXPECT_FLOAT_EQ(car->throttleInput, c.expectThrottle);
        EXPECT_EQ(car->reverse, c.expectReverse);
        EXPECT_EQ(car->_isParkReady, c.expectParkReady);
    }
}

TEST_F(CarControllerTest, ThrottleCutAndTractionLimitThresholds) {
    // Full throttle up to a slip of 1.5, then one less per unit of slip, held at 0.5: a slip of
    // 1.75 gives 1 - 0.25 = 0.75, and 3 still gives 0.5.
    const struct { float slip, factor; } cuts[] = {{0, 1}, {1.5f, 1}, {1.75f, 0.75f}, {2.0f, 0.5f}, {3.0f, 0.5f}};
    for (const auto& c : cuts) EXPECT_FLOAT_EQ(CarController::ThrottleCutFactor(c.slip), c.factor) << c.slip;
    // Once triggered, the limit is 2 minus the excess, never below 0: 1.1 gives 0.9 and 2.5 gives
    // 0. There is a small dead band above 1, so 1.05 keeps the full limit instead of 0.95.
    const struct { float excess, limit; bool triggered; } tcs[] = {
        {0.5f, 1, false}, {1.0f, 1, false}, {1.05f, 1, false}, {1.1f, 0.9f, true}, {1.5f, 0.5f, true}, {2.5f, 0, true}};
    for (const auto& c : tcs) {
        const auto r = CarController::TractionLimit(c.excess);
        EXPECT_NEAR(r.maxThrottle, c.limit, 1e-5f) << c.excess;
        EXPECT_EQ(r.triggered, c.triggered) << c.excess;
    }
}

TEST_F(CarControllerTest, SmoothedPedalsReachTheInputAndStayWithinRange) {
    for (bool electric : {false, true}) {
        SCOPED_TRACE(electric ? "electric" : "combustion");
        CarController* car = MakeCar();
        car->_electricEngine = electric;
        car->getDrivetrain()->electricEngine = electric;
        car->getDrivetrain()->gear = G1;
        car->throttleInput = 1;
        car->brakeInput = 1;
        // Five steps of 0.02 s make 0.1 s, which must be enough for both pedals to travel from 0
        // to 1.
        for (int i = 0; i < 5; ++i) car->PhysicsStep(0.02f);
        EXPECT_NEAR(car->throttle, 1.0f, 1e-5f) << "full after throttleTime";
        EXPECT_NEAR(car->brake, 1.0f, 1e-5f);
        car->throttleInput = 0;
        car->brakeInput = 0;
        for (int i = 0; i < 20; ++i) car->PhysicsStep(0.02f);
        const float idle = car->getDrivetrain()->idleThrottle();
        // A released combustion throttle rests at the drivetrain's idle value, while an electric
        // one goes to 0.
        EXPECT_NEAR(car->throttle, electric ? 0.0f : idle, 1e-5f) << "released: idle, never below 0";
        EXPECT_GE(car->brake, 0.0f);
    }
}

TEST_F(CarControllerTest, SteeringSmoothingMovesTowardTheInputWithoutOvershoot) {
    CarController* car = MakeCar();
    car->steerCorrectionFactor = 1.0f;
    // Expected values are after one step of 0.02 s. For 0.8 to -0.2 the rate is 10 x (1 + 0.6) =
    // 16 per second, so the step is 0.32 and the result 0.48. At speed 10 the rate falls to 1 /
    // 0.6, which moves only 1/30.
    struct Case { float current, input, velo, expected; } cases[] = {
        {0, 1, 0, 0.2f},          // outward: 1 / 0.1 per second
        {0, -1, 0, -0.2f},
        {0.1f, 0.15f, 0, 0.15f},  // stops at the input
        {0.5f, 0.2f, 0, 0.3f},    // back toward centre
        {0.5f, -0.5f, 0, 0.3f},   // across the centre: rate x (1 + ||0.5| - |0.5||)
        {0.8f, -0.2f, 0, 0.48f},  // rate x 1.6: 16 per second
        {0, 1, 10, 1.0f / 30.0f}, // 1 / (0.1 + 0.05 x 10) per second
        {0.3f, 0.3f, 0, 0.3f},
    };
    for (const Case& c : cases) {
        car->velo = c.velo;
        EXPECT_NEAR(car->SmoothedSteering(c.current, c.input, 0.02f), c.expected, 1e-5f) << c.current << " -> " << c.input;
    }
}

TEST_F(CarControllerTest, RawInputsWhenSmoothingIsOffAndNoThrottleWhileShifting) {
    CarController* car = MakeCar();
    car->smoothInput = false;
    Drivetrain& d = *car->getDrivetrain();
    d.automatic = true;
    d.gear = G1;
    // Steering of -3 and a brake of 2 are out of range on purpose: without smoothing they must
    // still be held at -1 and 1, while 0.6 passes through unchanged.
    car->steerInput = -3;
    car->brakeInput = 2;
    car->throttleInput = 0.6f;
    car->PhysicsStep(0.02f);
    EXPECT_FLOAT_EQ(car->steering, -1);
    EXPECT_FLOAT_EQ(car->brake, 1);
    EXPECT_FLOAT_EQ(car->throttle, 0.6f);
    for (engine::Wheel* w : car->vehicle()->axles.allWheels()) EXPECT_FLOAT_EQ(w->steering, -1);
    // The step below has to run while this change is in progress, so a refused shift ends the test
    // here.
    ASSERT_TRUE(d.shift(G1 + 1));
    car->PhysicsStep(0.02f);
    EXPECT_FLOAT_EQ(d.throttle, d.idleThrottle()) << "the gear change cuts the pedal to the idle floor";
}

TEST_F(CarControllerTest, ParkingTwiceKeepsTheOriginalClutch) {
    CarController* car = MakeCar();
    Drivetrain& d = *car->getDrivetrain();
    const float engage = d.clutch.engageRPM, torque = d.clutch.maxTorque;
    car->setParking(true);
    EXPECT_FLOAT_EQ(d.clutch.engageRPM, d.minRPM + 200);
    EXPECT_FLOAT_EQ(d.clutch.maxTorque, torque * 0.5f);
    // The second call must not save the parking values as the originals. With a torque of 400 the
    // sequence should be 400, 200, 200 and back to 400; saving again would restore only 200.
    car->setParking(true);
    car->setParking(false);
    EXPECT_FLOAT_EQ(d.clutch.engageRPM, engage);
    EXPECT_FLOAT_EQ(d.clutch.maxTorque, torque);
    car->setParking(false);
    EXPECT_FLOAT_EQ(d.clutch.maxTorque, torque) << "leaving twice does not double it either";
}

TEST_F(CarControllerTest, GearboxOperations) {
    CarController* car = MakeCar();
    Drivetrain& d = *car->getDrivetrain();
    // An upshift is early below 80 percent of maxRPM, and exactly 0.80 no longer counts. The
    // return value reports only that; the gear goes up in both cases.
    const struct { float rpmShare; bool early; } ups[] = {{0.79f, true}, {0.80f, false}};
    for (const auto& u : ups) {
        d.gear = G1;
        d.setRPM(u.rpmShare * d.maxRPM);
        EXPECT_EQ(CarGearbox::upGear(d), u.early) << u.rpmShare;
        EXPECT_EQ(d.gear, G1 + 1);
        EXPECT_TRUE(d.shiftTriggered);
    }
    d.gear = d.topGear();
    EXPECT_FALSE(CarGearbox::upGear(d));
    EXPECT_EQ(d.gear, d.topGear());
    // An index just outside either end of the gear range is ignored, not clamped: -1 would
    // otherwise select the lowest gear.
    for (int bad : {-1, d.topGear() + 1}) {
        CarGearbox::setGear(d, bad);
        EXPECT_EQ(d.gear, d.topGear()) << bad;
    }
    d.gear = R;
    CarGearbox::downGear(d);
    EXPECT_EQ(d.gear, R);
    // Asked while the car is still in reverse, so the figure does not depend on the selected gear.
    EXPECT_NEAR(car->GetMaxSpeed(), 310.63f, 0.05f);
}

TEST_F(CarControllerTest, EarlyUpshiftPulsesTheHandbrake) {
    CarController* car = MakeCar();
    Drivetrain& d = *car->getDrivetrain();
    d.gear = G1;
    d.setRPM(d.minRPM);
    car->upGear();
    EXPECT_FLOAT_EQ(car->handbrakeInput, 1.0f);
    // The pulse set by upGear itself is counted here, which leaves seven for the frames that
    // follow.
    int pulses = 1;
    for (int frame = 0; frame < 60; ++frame) {
        // With the field zeroed before Step, a value of 1 afterwards was written during that
        // frame, so one pulse is not counted twice.
        car->handbrakeInput = 0;  // the controller's copy of the record clears it each frame
        Step();
        if (car->handbrakeInput == 1.0f) ++pulses;
    }
    EXPECT_EQ(pulses, 8);
}

}  // namespace
