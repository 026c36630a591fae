/*
 * Keeps a flat list of pointers to the four wheels stored inside the two axles, and reads or sets
 * their grip through it.
 */
#include "engine/vehicle/Axles.h"

#include <cmath>

namespace engine {

Axles::Axles() { link(); }

Axles::Axles(const Axles& other) : frontAxle(other.frontAxle), rearAxle(other.rearAxle),
                                   wheelHolderHeight(other.wheelHolderHeight) {
    // A copied list would still point at the other object's wheels, so it is rebuilt for this one.
    link();
}

Axles& Axles::operator=(const Axles& other) {
    frontAxle = other.frontAxle;
    rearAxle = other.rearAxle;
    wheelHolderHeight = other.wheelHolderHeight;
    link();
    return *this;
}

void Axles::link() {
    _all = {&frontAxle.leftWheel, &frontAxle.rightWheel, &rearAxle.leftWheel, &rearAxle.rightWheel};
}

float Axles::grip() const {
    float sum = 0.0f;
    for (const Wheel* w : _all) sum += w->gripFactor;
    return sum / static_cast<float>(_all.size());
}

void Axles::setGrip(float grip) {
    // NaN or infinity is ignored and the old grip stays.
    if (!std::isfinite(grip)) return;
    for (Wheel* w : _all) {
        w->gripFactor = grip;
        w->sidewaysGripFactor = grip;
    }
}

}  // namespace engine
