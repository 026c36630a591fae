/*
 * Adapts the player's car to the interface that the stunt scoring reads. Every reading passes
 * straight through to the controller or the crash detection, and a missing part reads as zero or
 * false, so the scoring needs no null checks.
 */
#include "core/run/PlayerStuntCar.h"

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"

float PlayerStuntCar::Velo() const { return _car ? _car->Velocity() : 0.0f; }

float PlayerStuntCar::VeloKmh() const { return _car ? _car->VeloKmh() : 0.0f; }

float PlayerStuntCar::LateralSlip() const { return _car ? _car->GetLateralSlip() : 0.0f; }

bool PlayerStuntCar::InAir() const { return _car && _car->InAir(); }

// The length of the full velocity vector, so vertical movement counts too.
float PlayerStuntCar::BodySpeed() const {
    const engine::Rigidbody* body = _car ? _car->CarRigidbody() : nullptr;
    return body ? glm::length(body->velocity()) : 0.0f;
}

bool PlayerStuntCar::IsOpponent() const { return _car && _car->IsOpponentCar(); }

// Reads and resets: after 12 metres the first call returns 12 and an immediate second call returns
// 0, so no distance is counted twice.
float PlayerStuntCar::TakeDistance() {
    if (!_car) return 0.0f;
    const float metres = _car->Distance();
    _car->SetDistance(0.0f);
    return metres;
}

float PlayerStuntCar::TakeOver180Time() {
    if (!_car) return 0.0f;
    const float seconds = _car->Over180Time();
    _car->SetOver180Time(0.0f);
    return seconds;
}

bool PlayerStuntCar::InCollision() const { return _collision && _collision->InCollision(); }

float PlayerStuntCar::LastCollisionFactor() const { return _collision ? _collision->LastCollisionFactor() : 0.0f; }
