/*
 * Finds the rear-view child of the scene's camera when a car is announced as loaded, then copies
 * this object's pose onto it every frame. The message handler fills the reference and LateUpdate
 * reads it, so nothing moves until a search has succeeded.
 */
#include "vehicle/CameraRetrovisor.h"

#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "ui/CameraController.h"
#include "vehicle/CarController.h"

void CameraRetrovisor::Awake() { GameMessenger::AddListener(GameMessageType::CarLoaded, this, &CameraRetrovisor::OnCarLoaded); }

void CameraRetrovisor::OnDestroy() {
    GameMessenger::RemoveListener(GameMessageType::CarLoaded, this, &CameraRetrovisor::OnCarLoaded);
}

void CameraRetrovisor::OnCarLoaded() {
    const auto* car = gameObject()->GetComponentInParent<CarController>(true);
    // A mount with no CarController above it also passes this test and binds as the player's does.
    if (car && car->IsOpponentCar()) {
        engine::Object::Destroy(this);
        return;
    }
    // The scene's active camera object (the main camera where no camera was made for the scene);
    // its first child tagged "Rearview" is the mirror's camera.
    engine::GameObject* active = CameraController::ActualCamera();
    if (active == nullptr)
        if (engine::Camera* main = engine::Camera::main()) active = main->gameObject();
    // Cleared before the search, so a failed one leaves nothing bound instead of the camera of an
    // earlier load.
    _rearCamera.Reset();
    if (active == nullptr) return;
    engine::Transform* cam = active->transform();
    for (int i = 0; i < cam->childCount(); ++i) {
        if (cam->GetChild(i)->gameObject()->CompareTag("Rearview")) {
            _rearCamera = cam->GetChild(i);
            return;
        }
    }
}

void CameraRetrovisor::LateUpdate() {
    if (engine::Transform* rear = _rearCamera.Get()) rear->SetPositionAndRotation(transform()->position(), transform()->rotation());
}
