/*
 * Registers the shared event fields plus this kind's own `_guiAccess`.
 */
#include "missions/AccessMissionVelocity.h"

void AccessMissionVelocity::Reflect(engine::TypeBuilder<AccessMissionVelocity>& type) {
    ReflectEvent(type);
    type.Field("_guiAccess", &AccessMissionVelocity::_guiAccess);
}
