/*
 * Writes gear changes straight into the drivetrain and keeps no state of its own: a shift is a
 * bounds check against gearRatios, a new gear index and the shiftTriggered flag. A request outside
 * the table leaves the drivetrain as it was.
 */
#include "vehicle/CarGearbox.h"

#include <cmath>

#include "core/Configuration.h"
#include "engine/vehicle/Axles.h"
#include "engine/vehicle/Drivetrain.h"

void CarGearbox::changeAutomatic(engine::Drivetrain& drivetrain, bool opponent) {
    drivetrain.automatic = opponent || Configuration::Instance().isAutomatic();
}

bool CarGearbox::upGear(engine::Drivetrain& drivetrain) {
    const int next = drivetrain.gear + 1;
    if (next < 0 || next >= static_cast<int>(drivetrain.gearRatios.size())) return false;
    // Judged before the gear changes: with maxRPM 7000 the limit is 5600, so a shift at 5500 is
    // early and one at 5700 is not.
    const bool early = drivetrain.rpm() < 0.8f * drivetrain.maxRPM;
    drivetrain.gear = next;
    drivetrain.shiftTriggered = true;
    return early;
}

void CarGearbox::downGear(engine::Drivetrain& drivetrain) {
    const int next = drivetrain.gear - 1;
    if (next < 0 || next >= static_cast<int>(drivetrain.gearRatios.size())) return;
    drivetrain.gear = next;
    drivetrain.shiftTriggered = true;
}

void CarGearbox::setGear(engine::Drivetrain& drivetrain, int g) {
    if (g < 0 || g >= static_cast<int>(drivetrain.gearRatios.size())) return;
    drivetrain.gear = g;
    drivetrain.shiftTriggered = true;
}

float CarGearbox::GetMaxSpeed(const engine::Drivetrain& drivetrain, const engine::Axles& axles) {
    if (drivetrain.gearRatios.empty()) return 0.0f;
    const float r = axles.frontAxle.leftWheel.radius;
    const float divisor = std::abs(drivetrain.gearRatios.back()) * drivetrain.finalDriveRatio;
    // A gearbox without a top ratio (or a zero final drive) has no top speed to show.
    if (divisor <= 0.0f) return 0.0f;
    // At 7000 rpm, radius 0.3, top ratio 1 and final drive 4 this gives about 285.
    return drivetrain.maxRPM * (2.0f * 3.1416f * r) / divisor * 0.086363636f;
}
