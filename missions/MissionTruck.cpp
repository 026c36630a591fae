#include "missions/MissionTruck.h"

#include "engine/core/TypeRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "missions/ParkZone.h"

void MissionTruck::Reflect(engine::TypeBuilder<MissionTruck>& type) { type.Inherit<Mission>(); }

void MissionTruck::FindParkZone() {
    _parkZone = nullptr;
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* zone = root->GetChild(i)->gameObject()->GetComponent<ParkZone>()) _parkZone = zone;
}

void MissionTruck::setColliders() {
    engine::GameObject* car = Car();
    ParkZone* zone = _parkZone.Get();
    if (!car || !zone) return;
    if (SetMeshColliders(*car)) return;
    // A truck's cab and box are separate bodies: the first box among its objects is the one measured.
    if (auto* box = car->GetComponentInChildren<engine::BoxCollider>()) zone->SetColliders(*box);
}
