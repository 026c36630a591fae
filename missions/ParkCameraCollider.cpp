/*
 * Checks every frame how far the car is from the slot and switches camera and clutch only when the
 * parking state changes. TakeCar supplies the references that Update works with, and the parking
 * flag keeps the switches from being repeated each frame.
 */
#include "missions/ParkCameraCollider.h"

#include <cmath>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "missions/IMissionGame.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/CarController.h"

namespace {
constexpr float kLevelDifference = 2.0f;  // a car on a bridge above the slot is not parking there
}

void ParkCameraCollider::Reflect(engine::TypeBuilder<ParkCameraCollider>& type) {
    type.Field("height", &ParkCameraCollider::height)
        .Field("pitchAngle", &ParkCameraCollider::pitchAngle)
        .Field("yawAngle", &ParkCameraCollider::yawAngle)
        .Field("distance", &ParkCameraCollider::distance)
        .Field("distanceDetection", &ParkCameraCollider::distanceDetection);
}

void ParkCameraCollider::Start() {
    // Uses the camera distance as the detection radius when none was set, 10 by default.
    if (distanceDetection == 0.0f) distanceDetection = distance;
    TakeCar();
}

bool ParkCameraCollider::TakeCar() {
    // Once both references are held the lookup is skipped, which makes the call cheap enough for
    // every frame.
    if (_carController && _carCameraController) return true;
    IMissionGame* game = IMissionGame::Instance();
    engine::GameObject* car = game ? game->CarGameObject() : nullptr;
    if (!car) return false;
    _carController = car->GetComponent<CarController>();
    _carTransform = car->transform();
    _carCameraController = game->CarCamerasControl();
    return _carController && _carCameraController;
}

void ParkCameraCollider::Update() {
    // The car spawns after the mission; until it (and its camera) exist there is nothing to watch.
    if (!TakeCar()) return;
    const engine::Vector3 car = _carTransform->position();
    const engine::Vector3 at = transform()->position();
    // Distance is measured on the ground plane and height apart from it: a car 6 along x and 8
    // along z away is at 10, just outside a radius of 10.
    const float d = std::hypot(car.x - at.x, car.z - at.z);
    const float h = std::fabs(car.y - at.y);
    if (!parking) {
        if (d < distanceDetection && h < kLevelDifference) {
            parking = true;
            _carController->setParking(true);
            // The camera is anchored to the parent when there is one, otherwise to this object.
            engine::Transform* anchor = transform()->parent() ? transform()->parent() : transform();
            _carCameraController->SetParkCamera(anchor, height, distance, yawAngle, pitchAngle);
        }
    } else if (d >= distanceDetection || h > kLevelDifference) {
        parking = false;
        _carController->setParking(false);
        _carCameraController->SetNotParking();
        _carCameraController->SetCamera(Configuration::Instance().Car.getCamera(), _carTransform.Get(), true);
    }
}
