/*
 * Turns touches into pressButton calls for the derived screens. Update hands each touch that
 * begins or ends to PointerDown or PointerUp, which both find their object through CastRay. The
 * first stores the object and the point hit; the second compares them with what lies under the
 * lifted finger and then calls both forms of pressButton.
 */
#include "ui/Gui.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "ui/GuiManager.h"

void Gui::Reflect(engine::TypeBuilder<Gui>& type) {
    type.Field("_LayerMask", &Gui::_LayerMask).Method("Close", &Gui::Close);
}
CITYDRIVE_REGISTER_COMPONENT(Gui)

void Gui::Start() {
    if (GuiManager* manager = GuiManager::Instance()) _GuiCamera = manager->GuiCamera();
}

void Gui::Close() {
    GuiManager* manager = GuiManager::Instance();
    if (manager && manager->getIsFrontGui(gameObject())) manager->DestroyGui(gameObject());
}

void Gui::Update() {
    // The manager or its camera may not have been there in Start, so the lookup is repeated; until
    // it succeeds CastRay returns null and no touch presses anything.
    if (!_GuiCamera)
        if (GuiManager* manager = GuiManager::Instance()) _GuiCamera = manager->GuiCamera();

    const engine::Input& input = engine::InputModule::Active();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch touch = input.GetTouch(i);
        const engine::Vector3 point(touch.position.x, touch.position.y, 0.0f);
        if (touch.phase == engine::TouchPhase::Began) PointerDown(point);
        if (touch.phase == engine::TouchPhase::Ended) PointerUp(point, touch.fingerId);
        // A move casts nothing we use: presses are decided where the finger lifts.
    }
    // A press may have closed the screen; it then hears no back key of the same frame.
    if (!gameObject()->IsDestroyRequested() && input.GetKeyUp(engine::kBackKey)) pressEscape();
}

engine::GameObject* Gui::CastRay(const engine::Vector3& screenPoint, engine::Vector3& point) const {
    engine::Camera* camera = _GuiCamera.Get();
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!camera || !physics) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // Collide lets the ray hit trigger colliders, so a button may be one.
    const auto hit = physics->Raycast(ray.origin, ray.direction, kRayLength, _LayerMask, engine::QueryTriggers::Collide);
    if (!hit || !hit->collider) return nullptr;
    point = hit->point;
    return hit->collider->gameObject();
}

void Gui::PointerDown(const engine::Vector3& screenPoint) {
    engine::Vector3 point(0.0f);
    // A miss leaves the stored press alone, so a second finger on empty space does not cancel the
    // first.
    if (engine::GameObject* hit = CastRay(screenPoint, point)) {
        _btnPressed = hit;
        _touchpos = point;
    }
}

void Gui::PointerUp(const engine::Vector3& screenPoint, int fingerId) {
    engine::Vector3 point(0.0f);
    engine::GameObject* hit = CastRay(screenPoint, point);
    engine::GameObject* pressed = _btnPressed.Get();
    // Cleared before the handlers run, so PressedObject is null inside pressButton, and a finger
    // lifted elsewhere also ends the press.
    _btnPressed.Reset();
    if (!hit || hit != pressed || hit->IsDestroyRequested()) return;
    const auto* box = hit->GetComponent<engine::BoxCollider>();
    if (!box) return;
    const engine::Vector3 size = box->size();
    // The limit is the full size, not half: with a size of 1, a slide of 0.9 counts and one of 1.0
    // does not.
    if (std::abs(_touchpos.x - point.x) < size.x && std::abs(_touchpos.y - point.y) < size.y) {
        pressButton(hit);
        pressButton(hit, fingerId);
    }
}
