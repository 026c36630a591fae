#pragma once
// Placeholder until the race driver's route lands; replaced by the real class on merge.
#include "engine/core/Component.h"

class WayPointSettings : public engine::Component {
public:
    float waypointRadius = 30.0f;
    float WaypointRadius() const { return waypointRadius; }
    void SetWaypointRadius(float r) { waypointRadius = r < 0.0f ? 0.0f : r; }
};
