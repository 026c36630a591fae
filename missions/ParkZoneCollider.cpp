#include "missions/ParkZoneCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "city/CityLayers.h"

namespace {

// Only a car body counts: another slot's trigger or a parked car never covers a corner.
bool IsCarBody(const engine::Collider& other) {
    return !other.isTrigger() && other.gameObject()->layer() == CityLayers::kPlayerCar;
}

}  // namespace

void ParkZoneCollider::Reflect(engine::TypeBuilder<ParkZoneCollider>&) {}

void ParkZoneCollider::Awake() {
    if (GetComponent<engine::Collider>()) return;
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
}

void ParkZoneCollider::OnTriggerEnter(engine::Collider& other) {
    if (IsCarBody(other)) _collided = true;
}

void ParkZoneCollider::OnTriggerExit(engine::Collider& other) {
    if (IsCarBody(other)) _collided = false;
}
