/*
 * Registers the bills point with just the fields ReflectEvent supplies.
 */
#include "missions/AccessMissionBills.h"

void AccessMissionBills::Reflect(engine::TypeBuilder<AccessMissionBills>& type) {
    ReflectEvent(type);
}
