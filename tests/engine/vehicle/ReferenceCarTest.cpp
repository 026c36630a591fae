/*
 * Drives the reference car through three manoeuvres on flat ground and holds the measured figures
 * to bands. Each test makes its own world and lets the car settle for a second before giving it
 * any input. Inputs are set between fixed steps and act in the steps that follow, so speeds and
 * slips are read after a step. The figures are also printed, which shows how far a change has
 * moved them even when the bands still hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tests/engine/vehicle/CarTestWorld.h"

// The reference car's measured behaviour (recorded in docs/vehicle.md): plausible figures for a
// small road car. A change to the package that breaks these has changed how every car drives.

using namespace engine;
using vehicletest::CarWorld;
using vehicletest::kStep;

TEST(ReferenceCar, AccelerationAndTopSpeed) {
    CarWorld w;
    w.step(1.0f);
    w.car->drivetrain().shift(Drivetrain::first);
    w.car->drivetrain().throttle = 1.0f;
    // 100 km/h is 27.8 m/s. A car that never gets there returns about 30 s, which fails the upper
    // bound below.
    const float t100 = w.stepUntil([&] { return w.speed() >= 100.0f / 3.6f; }, 30.0f);
    float top = 0.0f;
    // Full throttle stays on. Even at 210 km/h, 58.3 m/s, these 120 s cover about 7 km, within the
    // 20 km of ground ahead.
    for (float t = 0.0f; t < 120.0f; t += kStep) {
        w.world.step(kStep);
        top = std::max(top, w.speed());
    }
    std::printf("[figures] 0-100 km/h %.1f s, top speed %.0f km/h\n", t100, top * 3.6f);
    EXPECT_GE(t100, 8.0f);
    EXPECT_LE(t100, 14.0f);
    EXPECT_GE(top * 3.6f, 150.0f);
    EXPECT_LE(top * 3.6f, 210.0f);
}

TEST(ReferenceCar, BrakingFrom100) {
    CarWorld w;
    w.step(1.0f);
    const float d = vehicletest::brakingDistance(w, 100.0f / 3.6f);
    std::printf("[figures] braking 100-0 km/h %.1f m\n", d);
    // From 27.8 m/s, the band of 35 to 50 m means an average deceleration between about 11.0 and
    // 7.7 m/s2, by v^2 / 2d.
    EXPECT_GE(d, 35.0f);
    EXPECT_LE(d, 50.0f);
}

TEST(ReferenceCar, SteadyCorneringAt50OnA40MetreCircle) {
    // A driver holds 50 km/h on a circle of 40 m radius (right turn around (40, 0, 0)).
    CarWorld w;
    w.step(1.0f);
    // The car starts at the origin facing +z, so it is already on the circle and along its tangent
    // when launched.
    const glm::vec3 centre(40.0f, 0.0f, 0.0f);
    const float radius = 40.0f, target = 50.0f / 3.6f;
    w.car->drivetrain().shift(Drivetrain::first);
    vehicletest::launch(w, target);
    float steering = 0.0f, lateral = 0.0f, maxFrontSlip = 0.0f, maxRearSlip = 0.0f;
    int samples = 0;
    for (float t = 0.0f; t < 25.0f; t += kStep) {
        const glm::vec3 p = w.car->body().position();
        const glm::vec3 toCentre = glm::normalize(glm::vec3(centre.x - p.x, 0, centre.z - p.z));
        // Positive when the car is outside the circle, which adds steering to the right, toward
        // the centre.
        const float error = glm::length(glm::vec3(p.x - centre.x, 0, p.z - centre.z)) - radius;
        // Steer so that the car's forward is the circle's tangent, corrected toward the line.
        const glm::vec3 tangent(-toCentre.z, 0, toCentre.x);
        const glm::vec3 fwd = w.car->body().forward();
        // The y of the cross product is the sine of the angle from forward to tangent, positive
        // when the tangent lies to the right. Rounding can carry it just past 1, where asin would
        // give NaN, hence the clamp.
        const float heading = std::asin(std::clamp(glm::cross(fwd, tangent).y, -1.0f, 1.0f));
        // On the line and aligned, the steering is the base 0.09; 2 m outside the line makes it
        // 0.09 + 0.05 * 2 = 0.19.
        steering = std::clamp(0.09f + 2.0f * heading + 0.05f * error, -1.0f, 1.0f);
        w.car->setWheelInputs(0.0f, 0.0f, steering);
        // At the target speed the throttle is 0.3. It closes fully once the car is 0.6 m/s too
        // fast; the brakes are never used.
        w.car->drivetrain().throttle = std::clamp(0.3f + 0.5f * (target - w.speed()), 0.0f, 1.0f);
        w.world.step(kStep);
        // The first 15 s let the car settle into the circle; only the last 10 s are averaged and
        // searched for the largest slip.
        if (t > 15.0f) {
            lateral += w.car->dynamics().centrifugalAcceleration();
            ++samples;
            for (Wheel* wheel : {&w.car->axles().frontAxle.leftWheel, &w.car->axles().frontAxle.rightWheel})
                maxFrontSlip = std::max(maxFrontSlip, std::abs(wheel->lateralSlip()));
            for (Wheel* wheel : {&w.car->axles().rearAxle.leftWheel, &w.car->axles().rearAxle.rightWheel})
                maxRearSlip = std::max(maxRearSlip, std::abs(wheel->lateralSlip()));
        }
    }
    lateral /= static_cast<float>(samples);
    const glm::vec3 p = w.car->body().position();
    const float finalRadius = glm::length(glm::vec3(p.x - centre.x, 0, p.z - centre.z));
    std::printf("[figures] circle 40 m at %.1f km/h: radius %.1f m, steering %.2f, lateral %.2f m/s2, "
                "lateral slip front %.2f rear %.2f\n",
                w.speed() * 3.6f, finalRadius, steering, lateral, maxFrontSlip, maxRearSlip);
    EXPECT_NEAR(finalRadius, radius, 2.0f);
    EXPECT_NEAR(w.speed(), target, 1.0f);
    // 13.9 m/s on 40 m gives 4.82 m/s2. The reading is negative in a right turn, so its sign is
    // flipped first.
    EXPECT_NEAR(-lateral, target * target / radius, 0.6f) << "v^2/r, felt to the left";
    EXPECT_LT(maxFrontSlip, 1.0f) << "ordinary cornering is no skid";
    EXPECT_LT(maxRearSlip, 1.0f);
}
