/*
 * Runs a checkpoint route and then a parking phase under one timer. Reset draws the slot and
 * activates the first checkpoint; when the route is used up, setNextCheckpoint sets _parking and
 * switches the slot's colliders on. Update sizes the slot once the car is taken, then watches
 * either the current checkpoint or the slot, and checks for a wreck last.
 */
#include "missions/MissionPark.h"

#include "engine/core/TypeRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "missions/CheckPointController.h"
#include "missions/IMissionGame.h"
#include "missions/ParkZone.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"

void MissionPark::Reflect(engine::TypeBuilder<MissionPark>& type) {
    type.Inherit<Mission>();
    type.Field("_parkZones", &MissionPark::_parkZones);
}

void MissionPark::Reset() {
    _initated = false;
    _finished = false;
    _lost = false;
    _parking = false;
    _waitingParkGear = false;
    actualCheckpoint = -1;
    _timer = _maxTimer;
    // Dropping the car makes Update take it again, and that is the step which sizes the newly
    // drawn slot.
    _car = nullptr;
    FindCheckpoints();
    // The slot is drawn before the route can end, so the park phase never starts without one.
    ChooseParkZone();
    if (!_parkZone) engine::Log::Error("MissionPark: the template '" + name() + "' has no park slot; it cannot be won");
    setNextCheckpoint();
}

void MissionPark::RandomParkZone() {
    _parkZone = nullptr;
    if (!_parkZones.empty()) {
        // The upper bound has to be exclusive: with 4 zones the index must land in 0 to 3.
        const int index = engine::Random::Global().Range(0, static_cast<int>(_parkZones.size()));
        _parkZone = _parkZones[static_cast<std::size_t>(index)];
    }
    for (const auto& zone : _parkZones)
        if (zone) zone->gameObject()->SetActive(false);
}

void MissionPark::setNextCheckpoint() {
    ++actualCheckpoint;
    if (ActivateCheckpoint(actualCheckpoint)) return;
    _parking = true;
    if (ParkZone* zone = _parkZone.Get()) zone->ActivateColliders(true);
}

bool MissionPark::SetMeshColliders(engine::GameObject& car) {
    auto* mesh = car.GetComponentInChildren<engine::MeshCollider>();
    if (!mesh || !_parkZone) return false;
    _parkZone->SetColliders(*mesh);
    return true;
}

void MissionPark::setColliders() {
    engine::GameObject* car = Car();
    ParkZone* zone = _parkZone.Get();
    if (!car || !zone) return;
    // A mesh collider takes precedence; the CarCollision box serves only cars without one.
    if (SetMeshColliders(*car)) return;
    if (auto* collision = car->GetComponent<CarCollision>())
        if (auto* box = collision->GetCollider()) zone->SetColliders(*box);
}

void MissionPark::Update() {
    if (!_car) {
        if (TakeCar(true)) {
            setColliders();
            // Sizing hides the slot; a route without checkpoints is already in its park phase.
            if (_parking && _parkZone) _parkZone->ActivateColliders(true);
        }
        return;
    }
    if (!_initated || _finished) return;
    // A true result ends the frame here, before parking or a wreck is judged.
    if (RunTimer()) return;
    if (!_parking) {
        if (CheckPointController* current = CheckpointAt(actualCheckpoint); current && current->Passed()) {
            current->SetActive(false);
            setNextCheckpoint();
        }
    } else if (ParkZone* zone = _parkZone.Get()) {
        if (zone->Parked()) {
            _waitingParkGear = true;
            const auto* controller = _car->GetComponent<CarController>();
            if (controller && controller->IsParkReady()) CompleteWithMedal();
        } else {
            _waitingParkGear = false;
        }
    }
    // The _finished test lets a run completed just above keep its result when the car is wrecked
    // in the same frame.
    if (!_finished && CarWrecked()) Lose();
}

engine::Vector3 MissionPark::GetObjetivePosition() {
    if (!_initated) {
        engine::Transform* spawn = RouteObjective(actualCheckpoint);
        return spawn ? spawn->position() : engine::Vector3(0.0f);
    }
    // The target follows the phase: the slot while parking, otherwise the current checkpoint. A
    // missing target gives the origin.
    if (_parking) return _parkZone ? _parkZone->transform()->position() : engine::Vector3(0.0f);
    CheckPointController* checkpoint = CheckpointAt(actualCheckpoint);
    return checkpoint ? checkpoint->transform()->position() : engine::Vector3(0.0f);
}

engine::Transform* MissionPark::GetObjetiveTransform() {
    // During parking the slot is reported by position alone, through GetObjetivePosition.
    if (_initated && _parking) return nullptr;
    return RouteObjective(actualCheckpoint);
}
