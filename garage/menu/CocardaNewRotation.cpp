/*
 * Decides once at start whether the rosette stays, then turns it each frame. Without a controller,
 * a store or a matching product it stays, since only a product known to be bought removes it.
 */
#include "garage/menu/CocardaNewRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "garage/MyStore.h"
#include "vehicle/CarController.h"

void CocardaNewRotation::Reflect(engine::TypeBuilder<CocardaNewRotation>& type) {
    type.Field("speed", &CocardaNewRotation::speed).Field("Cocarda", &CocardaNewRotation::Cocarda);
}

void CocardaNewRotation::Start() {
    _carController = GetComponentInParent<CarController>(true);
    // Only Android entries are looked at; an empty list leaves the rosette on.
    for (const Plataform_Class& entry : cocardaActivation)
        if (entry._plataform == Plataform::Android && !entry.isActive) {
            DisableFeedback();
            return;
        }
    if (engine::SceneManager::Instance().GetActiveScene().name() == "SceneInGame") {
        DisableFeedback();
        return;
    }
    const CarController* controller = _carController.Get();
    const MyStore* store = MyStore::Instance();
    const auto product = (controller && store) ? store->FindCar(controller->CarType()) : nullptr;
    if (product && product->IsBought()) DisableFeedback();
}

void CocardaNewRotation::Update() {
    // No frame time enters here, so `speed` is the turn per frame.
    if (engine::GameObject* rosette = Cocarda.Get()) rosette->transform()->Rotate({0.0f, -speed, 0.0f});
}

void CocardaNewRotation::DisableFeedback() {
    // The object is destroyed, not hidden, so it cannot be switched on again later.
    if (engine::GameObject* rosette = Cocarda.Get()) engine::Object::Destroy(rosette);
}
