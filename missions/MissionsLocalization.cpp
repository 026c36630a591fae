/*
 * Exposes a marker's mode and place to documents; the class itself only stores them.
 */
#include "missions/MissionsLocalization.h"

#include "engine/core/TypeBuilder.h"

void MissionsLocalization::Reflect(engine::TypeBuilder<MissionsLocalization>& type) {
    type.Field("_missionType", &MissionsLocalization::_missionType).Field("_position", &MissionsLocalization::_position);
}
