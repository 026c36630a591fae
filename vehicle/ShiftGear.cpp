/*
 * Turns touches into the motion of a shift knob on an H-pattern. A touch that begins on the knob
 * sets `_canMove`, later moves carry the knob wherever GateX finds a track, and a touch's end
 * clears the flag. The gear is chosen by contact: the knob's TransmisionPointer meets a gate and
 * calls setPointerPosition, which snaps the knob and tells the GuiJoystick. OnEnable must come
 * first, as it finds the camera both touch handlers need.
 */
#include "vehicle/ShiftGear.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "vehicle/GuiJoystick.h"
#include "vehicle/ShiftGearPosition.h"
#include "vehicle/TransmisionPointer.h"

void ShiftGear::Reflect(engine::TypeBuilder<ShiftGear>& type) {
    type.Field("_gears", &ShiftGear::_gears)
        .Field("_pointer", &ShiftGear::_pointer)
        .Field("_guiJoystick", &ShiftGear::_guiJoystick)
        .Field("_LayerMask", &ShiftGear::_LayerMask);
}

engine::Camera* ShiftGear::GuiCamera() const { return _GuiCamera.Get(); }

void ShiftGear::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    // The interface camera: the last camera whose name says so.
    for (engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>())
        if (camera->name().find("GUI") != std::string::npos) _GuiCamera = camera;
    if (engine::GameObject* knob = _pointer.Get())
        if (auto* pointer = knob->GetComponent<TransmisionPointer>()) pointer->setShiftGear(this);
}

// The first match in `_gears` wins and empty entries are skipped. The gate's local position is
// copied as it is, so gates and knob must share a parent frame. `_canMove` is left alone: a finger
// still down goes on dragging.
void ShiftGear::setPointerPosition(int gear) {
    for (const auto& entry : _gears) {
        const ShiftGearPosition* gate = entry.Get();
        if (gate == nullptr || gate->Position() != gear) continue;
        if (engine::GameObject* knob = _pointer.Get()) knob->transform()->SetLocalPosition(gate->transform()->localPosition());
        if (GuiJoystick* screen = _guiJoystick.Get()) screen->setGear(gear);
        return;
    }
}

// `knobX` holds the knob to the column it is in: at dy = 0.4 with the knob at 0, dx = 0.1 gives 0,
// but dx = 0.3 fits no case. A drag changes column only by way of the corridor.
std::optional<float> ShiftGear::GateX(float dx, float dy, float knobX) {
    if (dy > -0.1f && dy < 0.15f) return dx < -0.5f ? -0.6f : (dx > 0.7f ? 0.7f : dx);  // the cross corridor
    if (dx < -0.4f && knobX < -0.5f) return -0.6f;                                   // left column
    if (dx > -0.2f && dx < 0.15f && knobX > -0.4f && knobX < 0.4f) return 0.0f;       // middle column
    if (dx > 0.15f && knobX > 0.5f) return 0.7f;                                     // right column
    return std::nullopt;
}

float ShiftGear::GateY(float dy) { return std::clamp(dy, -0.4f, 0.6f); }

void ShiftGear::Update() {
    const engine::Input& input = engine::InputModule::Active();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        const engine::Vector3 screen(touch.position, 0.0f);
        if (touch.phase == engine::TouchPhase::Began) PointerDown(screen);
        else if (touch.phase == engine::TouchPhase::Ended) _canMove = false;
        else if (touch.phase == engine::TouchPhase::Moved) PointerMove(screen);
    }
}

void ShiftGear::PointerDown(const engine::Vector3& screen) {
    engine::Camera* camera = _GuiCamera.Get();
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    engine::GameObject* knob = _pointer.Get();
    if (!camera || !physics || !knob) return;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    // Triggers count as hits, so a knob whose collider is a trigger can still be grabbed.
    const auto hit = physics->Raycast(ray.origin, ray.direction, kRayLength, _LayerMask, engine::QueryTriggers::Collide);
    if (hit && hit->collider && hit->collider->gameObject() == knob) _canMove = true;
}

void ShiftGear::PointerMove(const engine::Vector3& screen) {
    engine::Camera* camera = _GuiCamera.Get();
    engine::GameObject* knob = _pointer.Get();
    if (!_canMove || !camera || !knob) return;
    // The finger on the shifter's plane, at the shifter's distance from the camera.
    const float depth = glm::dot(transform()->position() - camera->transform()->position(), camera->transform()->forward());
    const engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    // These world offsets end up as local coordinates, which agree only while the knob's parent
    // sits at the shifter, unrotated and unscaled.
    const float dx = w.x - transform()->position().x;
    const float dy = w.y - transform()->position().y;
    const auto x = GateX(dx, dy, knob->transform()->localPosition().x);
    // Off the tracks the knob waits with `_canMove` still set, so the drag resumes once the finger
    // is back.
    if (!x) return;
    knob->transform()->SetLocalPosition({*x, GateY(dy), -0.4f});
}
