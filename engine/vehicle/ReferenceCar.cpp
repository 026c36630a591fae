/*
 * Fills one CarSetup by value with body, wheel, axle and drivetrain figures that depend on each
 * other, so changing one can upset another.
 */
#include "engine/vehicle/ReferenceCar.h"

namespace engine {

CarSetup ReferenceCar::setup() {
    CarSetup s;
    s.mass = 1200.0f;
    s.bodyHalfExtents = {0.85f, 0.35f, 2.1f};
    s.centerOfMass = {0.0f, -0.15f, 0.15f};  // engine in front: 55 % of the weight on the front axle
    s.dragArea = 0.72f;                      // Cd 0.33 x 2.2 m^2
    s.rollingResistance = 0.012f;

    Wheel wheel;
    wheel.radius = 0.31f;
    wheel.inertia = 1.0f;
    wheel.suspensionTravel = 0.2f;
    wheel.springRate = 35000.0f;  // about 1.7 Hz at a quarter of the car
    wheel.damperRate = 3800.0f;
    wheel.tyre.friction = 1.05f;

    Axles& a = s.axles;
    a.wheelHolderHeight = -0.1f;
    // Each axle gets its own copy of the template, so later changes to `wheel` would not reach the
    // car; the loops below edit the copies.
    a.frontAxle.leftWheel = wheel;
    a.frontAxle.rightWheel = wheel;
    a.rearAxle.leftWheel = wheel;
    a.rearAxle.rightWheel = wheel;
    for (Wheel* w : {&a.frontAxle.leftWheel, &a.frontAxle.rightWheel}) {
        w->maxSteerAngle = 35.0f;
        w->maxBrakeTorque = 1900.0f;
    }
    for (Wheel* w : {&a.rearAxle.leftWheel, &a.rearAxle.rightWheel}) {
        w->maxBrakeTorque = 1000.0f;
        w->maxHandbrakeTorque = 3000.0f;
    }
    a.frontAxle.leftWheel.localPosition = {-0.75f, 0.0f, 1.3f};
    a.frontAxle.rightWheel.localPosition = {0.75f, 0.0f, 1.3f};
    a.rearAxle.leftWheel.localPosition = {-0.75f, 0.0f, -1.2f};
    a.rearAxle.rightWheel.localPosition = {0.75f, 0.0f, -1.2f};
    a.frontAxle.powered = true;
    a.frontAxle.steering = true;
    a.rearAxle.handbrake = true;

    Drivetrain& d = s.drivetrain;
    d.gearRatios = {-3.3f, 0.0f, 3.4f, 2.0f, 1.4f, 1.08f, 0.88f};
    d.finalDriveRatio = 4.0f;
    d.maxPower = 85.0f;
    d.maxPowerRPM = 6000.0f;
    d.maxTorque = 160.0f;
    d.maxTorqueRPM = 4000.0f;
    d.minRPM = 800.0f;
    d.maxRPM = 6500.0f;
    // Must stay below maxRPM, or the limiter cuts fuel before the shift. First to second at 6200
    // rpm lands near 6200 * 2.0 / 3.4 = 3647, above the down-shift point, so the box does not
    // shift straight back.
    d.shiftUpRPM = 6200.0f;
    d.shiftDownRPM = 3000.0f;
    d.shiftTime = 0.3f;
    // With idle at 800 the automatic clutch is half closed at 1300 rpm and passes 130 N m.
    d.clutch.engageRPM = 1800.0f;
    d.clutch.maxTorque = 260.0f;
    d.automatic = true;
    // Automatic shifting works only from first upward, so the car stays in neutral until a gear is
    // selected.
    d.gear = Drivetrain::neutral;
    return s;
}

}  // namespace engine
