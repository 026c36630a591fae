/*
 * Picks a car's next road node at random from the successors linked to this one.
 */
#include "city/WayPoint.h"

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"

void WayPoint::Reflect(engine::TypeBuilder<WayPoint>& type) {
    type.Field("_PossibleNexts", &WayPoint::_PossibleNexts)
        .Field("_ConectionColor", &WayPoint::_ConectionColor)
        .Field("_DebugDraw", &WayPoint::_DebugDraw);
}

engine::Transform* WayPoint::GetNextWaypoint() const {
    if (_PossibleNexts.empty()) return nullptr;
    // The index below relies on Range excluding its upper bound: three successors give 0, 1 or 2.
    const int pick = engine::Random::Global().Range(0, static_cast<int>(_PossibleNexts.size()));
    auto* next = _PossibleNexts[static_cast<std::size_t>(pick)].Get();
    return next ? next->transform() : nullptr;
}
