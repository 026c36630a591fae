/*
 * Keeps the child transforms, in child order, as a list of waypoints. The list is filled on Awake,
 * so children added later need another CollectWaypoints call.
 */
#include "missions/RaceCarWayPoints.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void RaceCarWayPoints::Reflect(engine::TypeBuilder<RaceCarWayPoints>&) {}

void RaceCarWayPoints::Awake() { CollectWaypoints(); }

void RaceCarWayPoints::CollectWaypoints() {
    _waypoints.clear();
    engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) _waypoints.emplace_back(self->GetChild(i));
}

engine::Transform* RaceCarWayPoints::GetWaypoint(int index) const {
    const int count = GetWaypointCount();
    // Wraps around once only: with 5 waypoints index 5 gives the first, while 10 becomes 5 and
    // yields null, as does any index on an empty list.
    if (index >= count) index -= count;
    if (index < 0 || index >= count) return nullptr;
    return _waypoints[static_cast<std::size_t>(index)].Get();
}

std::vector<engine::Vector3> RaceCarWayPoints::WaypointPositions() const {
    std::vector<engine::Vector3> positions;
    positions.reserve(_waypoints.size());
    for (const auto& point : _waypoints)
        if (const engine::Transform* t = point.Get()) positions.push_back(t->position());
    return positions;
}
