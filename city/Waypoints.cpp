/*
 * Registers the three path links under their member names and reads the node's position from its
 * transform.
 */
#include "city/Waypoints.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void Waypoints::Reflect(engine::TypeBuilder<Waypoints>& type) {
    type.Field("previousWaypont", &Waypoints::previousWaypont).Field("nextWaypoint", &Waypoints::nextWaypoint).Field("link", &Waypoints::link);
}

engine::Vector3 Waypoints::getPosition() const { return transform()->position(); }
