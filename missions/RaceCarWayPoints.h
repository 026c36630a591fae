#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "missions/IMinimapRoute.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// The route the race opponents drive: the object's direct children, in order, each a point
/// (usually with a `WayPointSettings`). The route is a loop: after the last point comes point 0.
/// The minimap and the pause screen draw the route from the same points.
class RaceCarWayPoints : public engine::Component, public IMinimapRoute {
public:
    static void Reflect(engine::TypeBuilder<RaceCarWayPoints>& type);

    /// The point at `index`, or at `index - count` when `index` is past the end (one wrap); null
    /// for a negative index, two wraps or more, an empty route or a point destroyed since.
    engine::Transform* GetWaypoint(int index) const;
    /// Number of points on the route.
    int GetWaypointCount() const { return static_cast<int>(_waypoints.size()); }
    /// The points' world positions, point 0 first (what the minimap and the pause screen draw).
    std::vector<engine::Vector3> WaypointPositions() const override;
    /// Collects the direct children again (a route built in code after the object was created).
    void CollectWaypoints();

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Transform>> _waypoints;
};
