/*
 * Exposes a gate's gear number as the data field `_position`.
 */
#include "vehicle/ShiftGearPosition.h"

#include "engine/core/TypeBuilder.h"

void ShiftGearPosition::Reflect(engine::TypeBuilder<ShiftGearPosition>& type) {
    type.Field("_position", &ShiftGearPosition::_position);
}
