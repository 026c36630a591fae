/*
 * Spins the marker and opens or closes the football screen as an object tagged "Car" enters or
 * leaves the trigger.
 */
#include "missions/AccessMissionFootball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "ui/GuiManager.h"

void AccessMissionFootball::Reflect(engine::TypeBuilder<AccessMissionFootball>& type) {
    type.Field("_point", &AccessMissionFootball::_point);
}

// The turn is a fixed step per update, without delta time, so its pace follows the frame rate.
void AccessMissionFootball::Update() {
    if (engine::GameObject* point = _point.Get())
        point->transform()->Rotate(engine::Vector3(0.0f, 3.0f, 0.0f));
}

void AccessMissionFootball::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Car")) return;
    // OnTriggerExit must pass this same name to close the screen.
    if (GuiManager* gui = GuiManager::Instance()) gui->AddGui("GuiAccessFootball");
}

void AccessMissionFootball::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Car")) return;
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui("GuiAccessFootball");
}
