/*
 * Exposes the waypoint's reach radius and drawing colour to the engine's reflection by name.
 */
#include "missions/WayPointSettings.h"

#include "engine/core/TypeBuilder.h"

void WayPointSettings::Reflect(engine::TypeBuilder<WayPointSettings>& type) {
    type.Field("waypointRadius", &WayPointSettings::waypointRadius).Field("_colorRadius", &WayPointSettings::_colorRadius);
}
