/*
 * Gives the link to the next node its reflected name.
 */
#include "city/ShipsWaypoints.h"

#include "engine/core/TypeBuilder.h"

void ShipsWaypoints::Reflect(engine::TypeBuilder<ShipsWaypoints>& type) {
    type.Field("_nextWaypoint", &ShipsWaypoints::_nextWaypoint);
}
