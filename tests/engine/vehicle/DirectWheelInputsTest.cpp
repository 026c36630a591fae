// The wheels' direct inputs for car logic with an engine model of its own: motor torque, brake
// torque in N m and a steer angle, on a car whose axles have no drivetrain and no steering.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/vehicle/CarTestWorld.h"

using namespace engine;
using vehicletest::CarWorld;

namespace {

CarSetup Undriven() {
    CarSetup s = ReferenceCar::setup();
    s.axles.frontAxle.powered = s.axles.rearAxle.powered = false;
    s.axles.frontAxle.steering = s.axles.rearAxle.steering = false;
    return s;
}

}  // namespace

// Each input does its job alone: the motor torque drives the car, the brake torque holds a pushed
// car, the steer angle turns the front wheels and the car with them; non-finite inputs do nothing.
TEST(DirectWheelInputs, TorqueBrakeAndSteerAngleDriveAnUndrivenCar) {
    struct Case {
        const char* what;
        float motor, brake, steer;
        float minSpeed, maxSpeed;  // m/s after 4 s
        bool turnsRight;
    };
    const Case cases[] = {
        {"nothing", 0.0f, 0.0f, 0.0f, -0.05f, 0.05f, false},
        {"motor torque", 300.0f, 0.0f, 0.0f, 3.0f, 30.0f, false},
        {"motor torque against the brake torque", 300.0f, 2000.0f, 0.0f, -0.05f, 0.05f, false},
        {"motor torque and a steer angle", 300.0f, 0.0f, 20.0f, 3.0f, 30.0f, true},
        {"not a number", NAN, INFINITY, NAN, -0.05f, 0.05f, false},
    };
    for (const Case& c : cases) {
        CarWorld w(Undriven());
        w.step(1.0f);
        Axles& a = w.car->axles();
        for (Wheel* front : {&a.frontAxle.leftWheel, &a.frontAxle.rightWheel}) {
            front->motorTorque = c.motor;
            front->steerAngleInput = c.steer;
            front->brakeTorque = c.brake;
        }
        for (Wheel* rear : {&a.rearAxle.leftWheel, &a.rearAxle.rightWheel}) rear->brakeTorque = c.brake;
        w.step(4.0f);
        EXPECT_GE(w.speed(), c.minSpeed) << c.what;
        EXPECT_LE(w.speed(), c.maxSpeed) << c.what;
        EXPECT_TRUE(std::isfinite(w.car->body().position().x)) << c.what;
        const float heading = std::atan2(w.car->body().forward().x, w.car->body().forward().z);
        EXPECT_EQ(heading > 0.1f, c.turnsRight) << c.what << ": heading " << heading;
        if (c.steer == 20.0f) {
            EXPECT_FLOAT_EQ(a.frontAxle.leftWheel.steerAngle(), 20.0f) << "the reading includes the input";
        }
    }
}

// The steer angle adds to the steering's; the brake torque adds to the brake pedal's.
TEST(DirectWheelInputs, AddToTheCarsOwnSteeringAndBrakes) {
    CarWorld w;
    w.step(0.5f);
    Wheel& fl = w.car->axles().frontAxle.leftWheel;
    w.car->setWheelInputs(0.0f, 0.0f, 0.5f);
    fl.steerAngleInput = 3.0f;
    w.step(0.1f);
    EXPECT_FLOAT_EQ(fl.steerAngle(), 0.5f * fl.maxSteerAngle + 3.0f);

    // At 20 m/s a brake of half the pedal plus the same again in N m stops the car as the full pedal.
    auto stop = [](float pedal, float extra) {
        CarWorld c;
        c.step(0.5f);
        c.car->body().setVelocity({0.0f, 0.0f, 20.0f});
        for (Wheel* wheel : c.car->axles().allWheels()) wheel->brakeTorque = extra * wheel->maxBrakeTorque;
        c.car->setWheelInputs(pedal, 0.0f, 0.0f);
        const float start = c.car->body().position().z;
        c.stepUntil([&] { return c.speed() < 0.1f; }, 20.0f);
        return c.car->body().position().z - start;
    };
    EXPECT_NEAR(stop(0.5f, 0.5f), stop(1.0f, 0.0f), 0.5f);
}
