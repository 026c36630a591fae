#pragma once
#include <vector>

#include "engine/core/Math.h"

/// What the minimaps read of the free-ride access points' placer: where the rotating free-ride
/// missions can be started. The placer implements it; the minimaps find it in the scene and retry
/// every second until it is there and has placed its points.
class IMinimapAccessPoints {
public:
    virtual ~IMinimapAccessPoints() = default;
    /// The access points' world positions; empty while none is placed yet.
    virtual std::vector<engine::Vector3> AccessPositions() const = 0;
};
