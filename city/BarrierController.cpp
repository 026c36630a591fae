/*
 * Registers the barrier's mass as a field and binds the inherited setTrigger and destroy by name.
 */
#include "city/BarrierController.h"

#include "engine/core/TypeBuilder.h"

void BarrierController::Reflect(engine::TypeBuilder<BarrierController>& type) {
    type.Field("_massRigidBody", &BarrierController::_massRigidBody)
        .Method("setTrigger", &BarrierController::setTrigger)
        .Method("destroy", &BarrierController::destroy);
}
