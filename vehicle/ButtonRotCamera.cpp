/*
 * Lets the player drag a button sideways to turn the camera. It moves the button and publishes its
 * state in fields, after handing itself to the CarCameras rig on the first enable. A press records
 * a reference point, a drag compares the finger with it, and a release sends the button home and
 * ends the rotation after a delay. Resuming from pause takes the same release path.
 */
#include "vehicle/ButtonRotCamera.h"

#include <algorithm>
#include <cmath>

#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "vehicle/CarCameras.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"

void ButtonRotCamera::Reflect(engine::TypeBuilder<ButtonRotCamera>& type) {
    type.Field("_camera", &ButtonRotCamera::_camera).Field("buttonVisible", &ButtonRotCamera::buttonVisible);
}

float ButtonRotCamera::CatchUp(float kmh) {
    // 100 km/h gives 0.5. Anything at or below 18 km/h is held at 0.09, and 140 km/h or more at
    // 0.7.
    return std::clamp(static_cast<float>(std::nearbyint(kmh)) / 200.0f, 0.09f, 0.7f);
}

void ButtonRotCamera::Awake() {
    GameMessenger::AddListener(GameMessageType::GameUnpaused, this, &ButtonRotCamera::Resumed);
    _subscribed = true;
}

void ButtonRotCamera::OnDestroy() {
    // The messenger was given this object's pointer, so the registration has to end with the
    // object. It is not tied to enabling, so a disabled button still hears the message.
    if (_subscribed) GameMessenger::RemoveListener(GameMessageType::GameUnpaused, this, &ButtonRotCamera::Resumed);
    _subscribed = false;
}

void ButtonRotCamera::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    // The rest position is taken once, before any drag can move the button.
    startPosition = Position();
    if (!_camera)
        if (engine::GameObject* main = engine::GameObject::FindWithTag("MainCamera")) _camera = main->GetComponent<engine::Camera>();
    // The rig is looked for on the camera's object first and then anywhere in the scene. The
    // search is not repeated on later enables.
    engine::GameObject* main = _camera ? _camera->gameObject() : engine::GameObject::FindWithTag("MainCamera");
    CarCameras* rig = main ? main->GetComponent<CarCameras>() : nullptr;
    if (rig == nullptr) rig = engine::GameObject::FindObjectOfType<CarCameras>();
    if (rig != nullptr) rig->GetRotateButtonData(this);
}

// Position and MoveTo use the same frame, anchored for a canvas object and world otherwise, so a
// value read from one can be passed to the other.
engine::Vector3 ButtonRotCamera::Position() const {
    if (const auto* rect = engine::RectTransform::Of(gameObject())) return {rect->anchoredPosition, 0.0f};
    return transform()->position();
}

void ButtonRotCamera::MoveTo(const engine::Vector3& p) {
    if (auto* rect = engine::RectTransform::Of(gameObject())) rect->anchoredPosition = {p.x, p.y};
    else transform()->SetPosition(p);
}

bool ButtonRotCamera::FingerX(const engine::PointerEventData& e, float& x) const {
    const auto* rect = engine::RectTransform::Of(gameObject());
    engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    glm::vec2 point{0.0f};
    if (canvas == nullptr || !canvas->ScreenToCanvas(e.position, point)) return false;
    // From canvas units into the anchored frame the button moves in.
    const engine::RectTransform* parent = rect->parentRect();
    const float scale = parent ? parent->canvasScale().x : 1.0f;
    if (scale == 0.0f) return false;
    // With the button at 50, its pivot at 400 on the canvas, the finger at 430 and a parent scale
    // of 2, x becomes 65. On every failing path x is left untouched, so callers preset it to the
    // button's own position.
    x = rect->anchoredPosition.x + (point.x - rect->canvasPivot().x) / scale;
    return true;
}

void ButtonRotCamera::OnPointerDown(engine::PointerEventData& e) {
    // A new press cancels the clear still pending from the last release, so a drag begun within
    // that second is not cut off.
    CancelInvoke("StopRotating");
    isMoving = true;
    const engine::Vector3 own = Position();
    float x = own.x;
    FingerX(e, x);
    // The reference point for the direction in OnDrag; it stays put for the whole drag.
    currentPos = {x, own.y, own.z};
    MoveTo(currentPos);
}

void ButtonRotCamera::OnDrag(engine::PointerEventData& e) {
    isRotating = true;
    const engine::Vector3 own = Position();
    float x = own.x;
    FingerX(e, x);
    MoveTo({x, own.y, 0.0f});
    // The side of the press point decides, not the latest movement. After a press at 40, dragging
    // to 55 gives 1, coming back to 45 still gives 1, and 35 gives -1. Exactly at 40 the previous
    // value stays.
    if (x > currentPos.x) yRotation = 1.0f;
    else if (x < currentPos.x) yRotation = -1.0f;
}

void ButtonRotCamera::OnPointerUp(engine::PointerEventData&) { Release(); }

void ButtonRotCamera::Resumed() { Release(); }

void ButtonRotCamera::Release() {
    CarController* car = HudGame::PlayerCar();
    if (car == nullptr) return;
    // The speed is sampled at the moment of release.
    carVelocity = CatchUp(car->veloKmh);
    MoveTo(startPosition);
    isMoving = false;
    yRotation = 0.0f;
    // A release can follow another within the delay, for example a lift and then a resume.
    // Cancelling first leaves one pending call and restarts the wait. The name must match the one
    // cancelled in OnPointerDown.
    CancelInvoke("StopRotating");
    Invoke([this] { isRotating = false; }, kStopDelay, "StopRotating");
}
