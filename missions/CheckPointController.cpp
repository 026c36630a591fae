/*
 * Turns a car's entry into the trigger box into a pass, in one of two ways. In races the pass goes
 * to the running mission with the car that made it, and the state kept here is left alone.
 * Otherwise the player's car sets a flag here, and only while the checkpoint is active.
 */
#include "missions/CheckPointController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "missions/CheckpointLookAt.h"
#include "missions/IMissionGame.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"
#include "vehicle/CarController.h"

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
    // A collider already on the object is kept as it is; the default box is only made without one.
    if (GetComponent<engine::Collider>()) return;
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(_triggerSize);
    box->SetIsTrigger(true);
}

void CheckPointController::SetActive(bool active) {
    gameObject()->SetActive(active);
    _active = active;
    // Looked up again at each activation, so a camera replaced since the last one is picked up.
    if (active) SetCamera();
}

void CheckPointController::SetCamera() {
    IMissionGame* game = IMissionGame::Instance();
    _cameraTransform = game ? game->MainCamera() : nullptr;
}

void CheckPointController::OnTriggerEnter(engine::Collider& other) {
    IMissionGame* game = IMissionGame::Instance();
    if (!game) return;
    // Our car bodies are boxes on the car's own object; search upward so a body part on a child
    // object counts for its car as well.
    CarController* car = other.gameObject()->GetComponentInParent<CarController>();
    if (!car) return;
    MissionScriptable* missions = game->MissionManager();
    if (IsRaceMode(missions)) {
        // Every car counts in a race, whichever checkpoint is lit for the player.
        if (!other.gameObject()->CompareTag("Car")) return;
        Mission* running = missions->MissionInstance();
        if (!running) return;
        const bool drag = missions->MissionInfo.MissionType == eMission::DragRace;
        // A drag race hands over no checkpoint object, so the mission gets only the car; a circuit
        // race also gets which checkpoint was touched.
        running->OnCarPassCheckpoint(drag ? nullptr : gameObject(), car->gameObject());
        return;
    }
    if (!_active) return;
    engine::GameObject* player = game->CarGameObject();
    // Stays set until SetPassed clears it; switching the checkpoint off does not.
    if (player && car->gameObject() == player) _passed = true;
}

void CheckPointController::Update() {
    if (!_cameraTransform) return;
    IMissionGame* game = IMissionGame::Instance();
    // In races the checkpoint keeps its own heading instead of turning to the camera.
    if (IsRaceMode(game ? game->MissionManager() : nullptr)) return;
    CheckpointLookAt::FaceYaw(*transform(), *_cameraTransform);
}
