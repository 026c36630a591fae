#pragma once
#include <vector>

#include "engine/core/Math.h"

/// What the minimap reads of a race's waypoints to draw the route line. The race's waypoint list
/// implements it; the minimap waits, a frame at a time, until the scene has one.
class IMinimapRoute {
public:
    virtual ~IMinimapRoute() = default;
    /// The waypoints' world positions in race order, waypoint 0 first.
    virtual std::vector<engine::Vector3> WaypointPositions() const = 0;
};
