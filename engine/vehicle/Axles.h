#pragma once
#include <vector>

#include "engine/vehicle/Axle.h"

namespace engine {

/// The car's axles: a front and a rear one, and the wheel holder they hang from. The holder's
/// local y is the ride height: wheel mounts sit at the holder's height plus their own offset.
class Axles {
public:
    Axle frontAxle;
    Axle rearAxle;
    /// Local y of the wheel holder in the car (negative: below the body's origin).
    float wheelHolderHeight = 0.0f;

    /// Every wheel: front left, front right, rear left, rear right.
    const std::vector<Wheel*>& allWheels() const { return _all; }
    /// Mean forward grip factor of the wheels (the car's "grip" figure).
    float grip() const;
    /// Sets every wheel's forward and sideways grip factor.
    void setGrip(float grip);

    Axles();
    Axles(const Axles& other);
    Axles& operator=(const Axles& other);

private:
    void link();
    std::vector<Wheel*> _all;
};

}  // namespace engine
