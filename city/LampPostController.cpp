/*
 * Gives the knocked-down lamp post its consequences: OnKnockedDown, called by the base class,
 * announces the fall and schedules the removal.
 */
#include "city/LampPostController.h"

#include "core/GameMessenger.h"
#include "engine/core/TypeBuilder.h"

void LampPostController::Reflect(engine::TypeBuilder<LampPostController>& type) {
    type.Method("setTrigger", &LampPostController::setTrigger).Method("destroy", &LampPostController::destroy);
}

void LampPostController::OnKnockedDown() {
    GameMessenger::Broadcast(GameMessageType::lamppost, 1);
    Invoke([this] { destroy(); }, kSettleSeconds, "destroy");
}
