/*
 * Steers the camera rig on the same object by writing its public fields: view, target, distances
 * and damping. SetInitialPosition must bind a car first, since Update does nothing until both car
 * and rig are known. After that, Update hands the car's speed to the rig and lets a key step
 * through the views by way of SetCamera. SetParkCamera raises a flag that makes SetCamera refuse,
 * and SetNotParking lowers it again.
 */
#include "vehicle/CarCamerasController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "vehicle/CarCameras.h"
#include "vehicle/CarController.h"

void CarCamerasController::Reflect(engine::TypeBuilder<CarCamerasController>& type) {
    type.Field("_securityCam", &CarCamerasController::_securityCam);
}

void CarCamerasController::Awake() {
    carCameras = GetComponent<CarCameras>();
    _parking = false;
}

void CarCamerasController::SetGrayscale(bool on) {
    _grayscale = on;
    // The effect lives on the camera this rig moves; a rig without one (tests) keeps the flag only.
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetGrayscale(on);
}

void CarCamerasController::Update() {
    CarController* car = _carController.Get();
    if (car == nullptr || carCameras == nullptr) return;
    if (carCameras->mycamera != CarCameras::Cameras::Map && engine::InputModule::Active().GetKeyDown(engine::Key::C)) ChangeNextCamera();
    carCameras->SetVelocity(car->Velocity());
}

// Searches depth first: a child is tested before its own descendants, and a whole branch before
// the next sibling, so the first match in that order wins. The root itself is not tested.
engine::Transform* CarCamerasController::FindAnchor(engine::Transform* root, const char* name, bool nameOnly) {
    if (root == nullptr) return nullptr;
    for (int c = 0; c < root->childCount(); ++c) {
        engine::Transform* child = root->GetChild(c);
        if (child->gameObject()->name() == name || (!nameOnly && child->gameObject()->CompareTag(name))) return child;
        if (engine::Transform* deeper = FindAnchor(child, name, nameOnly)) return deeper;
    }
    return nullptr;
}

void CarCamerasController::SetInitialPosition(CarController* car) {
    _carController = car;
    if (!carCameras || !car) return;
    if (!carCameras->target.Get()) carCameras->target = car->transform();
    carCameras->carPos = car->transform();
    carCameras->Init();
    engine::Transform* c = car->transform();
    // Height and pitchAngle add up to the vertical offset. With the rig's defaults, 2.5 and -2.5
    // cancel out, so the camera starts 10 units to the car's right at the level of its origin.
    // LookAt has to follow, as it aims from the new position.
    transform()->SetPosition(c->position() + c->right() * carCameras->distance +
                             c->up() * (carCameras->height + carCameras->pitchAngle));
    transform()->LookAt(c->position());
}

void CarCamerasController::SetCamera(int index, engine::Transform* target, bool newTarget) {
    if (_parking) return;
    i = index;
    if (carCameras == nullptr) return;
    // mtarget keeps the root that anchors are searched under, while target may be moved to one of
    // those anchors below.
    if (newTarget) carCameras->mtarget = target;
    carCameras->dampFixedCamera = false;
    carCameras->mouseOrbitFixedCamera = false;
    if (target == nullptr) return;
    carCameras->target = target;
    engine::Transform* root = carCameras->mtarget.Get();
    using V = CarCameras::Cameras;
    switch (index) {
    case 0:
    case 1: {
        if (_fixedCameras) {
            carCameras->mycamera = V::FixedTo;
            carCameras->rotationDamping = 0.0f;
            carCameras->heightDamping = 0.0f;
        } else {
            carCameras->mycamera = V::SmoothLookAt;
            carCameras->rotationDamping = index == 0 ? 1.5f : 1.0f;
            carCameras->heightDamping = 100.0f;
        }
        if (engine::Transform* anchor = FindAnchor(root, index == 0 ? "Fixed_Camera_1" : "Fixed_Camera_2", false))
            carCameras->distance = std::abs(anchor->localPosition().z);
        // Height and pitch follow from the distance: an anchor at local z -6 gives distance 6,
        // height 3 and pitchAngle -1.2. Without an anchor the previous distance is kept.
        carCameras->yawAngle = 0.0f;
        carCameras->height = carCameras->distance * 0.5f;
        carCameras->pitchAngle = carCameras->height / -2.5f;
        break;
    }
    case 2:
        carCameras->mycamera = V::FixedTo;
        // A car without a driver's-eye anchor keeps its root as the target rather than losing the view.
        if (engine::Transform* eye = FindAnchor(root, "Fixed_Camera_3", false)) carCameras->target = eye;
        // Clears the offsets left by a chase view, which would otherwise carry over into the
        // inside view.
        carCameras->distance = carCameras->height = carCameras->yawAngle = carCameras->pitchAngle = 0.0f;
        break;
    case 3:
        carCameras->mycamera = V::DragRace;
        if (engine::Transform* anchor = FindAnchor(root, "Fixed_Camera_4", true)) carCameras->target = anchor;
        carCameras->rotationDamping = 0.0f;
        carCameras->heightDamping = 0.0f;
        break;
    default: break;
    }
}

void CarCamerasController::ChangeNextCamera() {
    // The index is tested as well as the view, because the rig can show another view while 3 is
    // still the selected index.
    if (carCameras == nullptr || carCameras->mycamera == CarCameras::Cameras::DragRace || i == 3) return;
    CarController* car = _carController.Get();
    if (car == nullptr) return;
    i = i >= 2 ? 0 : i + 1;
    SetCamera(i, car->transform(), true);
}

void CarCamerasController::SetParkCamera(engine::Transform* target, float height, float distance, float yawAngle, float pitchAngle) {
    SetGrayscale(true);
    // From here on SetCamera returns at once, so the park values below can't be overwritten
    // through it until SetNotParking.
    _parking = true;
    if (engine::GameObject* overlay = _securityCam.Get()) overlay->SetActive(true);
    if (carCameras == nullptr) return;
    carCameras->target = target;
    carCameras->height = height;
    carCameras->distance = distance;
    carCameras->yawAngle = yawAngle;
    carCameras->pitchAngle = pitchAngle;
    carCameras->mycamera = CarCameras::Cameras::Park;
}

// Only the flag, the picture and the overlay are reset. The rig stays in its Park view until a
// later SetCamera call, which has to come after this one to be accepted.
void CarCamerasController::SetNotParking() {
    _parking = false;
    SetGrayscale(false);
    if (engine::GameObject* overlay = _securityCam.Get()) overlay->SetActive(false);
}
