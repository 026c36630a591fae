#include "missions/CheckPointController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "missions/CheckpointLookAt.h"
#include "missions/IMissionGame.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"

namespace {

bool IsRaceMode(const MissionScriptable* missions) {
    if (!missions) return false;
    const eMission mode = missions->MissionInfo.MissionType;
    return mode == eMission::Race || mode == eMission::DragRace;
}

}  // namespace

void CheckPointController::Reflect(engine::TypeBuilder<CheckPointController>& type) {
    type.Field("_triggerSize", &CheckPointController::_triggerSize);
}

void CheckPointController::Awake() {
    if (GetComponent<engine::Collider>()) return;
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(_triggerSize);
    box->SetIsTrigger(true);
}

void CheckPointController::SetActive(bool active) {
    gameObject()->SetActive(active);
    _active = active;
    if (active) SetCamera();
}

void CheckPointController::SetCamera() {
    IMissionGame* game = IMissionGame::Instance();
    _cameraTransform = game ? game->MainCamera() : nullptr;
}

void CheckPointController::OnTriggerEnter(engine::Collider& other) {
    IMissionGame* game = IMissionGame::Instance();
    if (!game) return;
    // Car bodies are children of the car object, so the car is the collider's parent.
    engine::Transform* parent = other.transform()->parent();
    MissionScriptable* missions = game->MissionManager();
    if (IsRaceMode(missions)) {
        // Every car counts in a race, whichever checkpoint is lit for the player.
        if (!parent || !other.gameObject()->CompareTag("Car")) return;
        Mission* running = missions->MissionInstance();
        if (!running) return;
        const bool drag = missions->MissionInfo.MissionType == eMission::DragRace;
        running->OnCarPassCheckpoint(drag ? nullptr : gameObject(), parent->gameObject());
        return;
    }
    if (!_active || !parent) return;
    engine::GameObject* car = game->CarGameObject();
    if (car && parent->gameObject() == car) _passed = true;
}

void CheckPointController::Update() {
    if (!_cameraTransform) return;
    IMissionGame* game = IMissionGame::Instance();
    if (IsRaceMode(game ? game->MissionManager() : nullptr)) return;
    CheckpointLookAt::FaceYaw(*transform(), *_cameraTransform);
}
