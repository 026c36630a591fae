/*
 * Registers the drift point with just the fields ReflectEvent supplies.
 */
#include "missions/AccessMissionDrift.h"

void AccessMissionDrift::Reflect(engine::TypeBuilder<AccessMissionDrift>& type) {
    ReflectEvent(type);
}
