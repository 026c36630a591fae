#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// One point of a race route: a child of the route's `RaceCarWayPoints` (the opponents' course) or
/// of the race standings' object. A car has reached it once it comes within `waypointRadius`.
class WayPointSettings : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WayPointSettings>& type);

    /// How near a car must come for the point to count as reached, metres.
    float WaypointRadius() const { return waypointRadius; }
    /// Sets the reach radius (a negative value counts as 0).
    void SetWaypointRadius(float radius) { waypointRadius = radius < 0.0f ? 0.0f : radius; }

    float waypointRadius = 30.0f;
    /// The colour the route tools draw the radius in.
    engine::Color _colorRadius{0.0f, 1.0f, 0.0f, 1.0f};
};
