/*
 * Turns trigger contacts of objects tagged "Car" into calls to the bound handlers, skipping a
 * handler that is not set.
 */
#include "missions/AccessMissionEvent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

void AccessMissionEvent::Awake() {
    // A collider already on the object is kept unchanged; the box is only a fallback.
    if (GetComponent<engine::Collider>()) return;
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(_triggerSize);
    box->SetIsTrigger(true);
}

void AccessMissionEvent::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Car")) return;
    if (OnEnterFreeRide) OnEnterFreeRide(_missionNumber, Mode());
}

void AccessMissionEvent::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Car")) return;
    if (OnExitFreeRide) OnExitFreeRide();
}
