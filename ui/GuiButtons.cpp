/*
 * Records touch presses for other code to poll; it calls no handler itself. The first OnEnable
 * finds the camera and places the object, and Update then casts a ray for each touch that begins
 * or ends.
 */
#include "ui/GuiButtons.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "ui/InterfaceRay.h"

void GuiButtons::Reflect(engine::TypeBuilder<GuiButtons>& type) { type.Field("_LayerMask", &GuiButtons::_LayerMask); }
CITYDRIVE_REGISTER_COMPONENT(GuiButtons)

void GuiButtons::OnEnable() {
    // Later enablings neither search for a camera again nor move the object.
    if (!_first) return;
    _first = false;
    for (engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>())
        if (camera->name().find("GUI") != std::string::npos) _GuiCamera = camera;
    if (const engine::Camera* camera = _GuiCamera.Get())
        transform()->SetPosition(camera->transform()->position() + engine::Vector3(0.0f, 0.0f, 1.0f));
}

engine::GameObject* GuiButtons::CastRay(glm::vec2 screen) const {
    // The default mask of -1 converts to all 32 bits set, which selects every layer.
    return InterfaceRay::Cast(_GuiCamera.Get(), {screen.x, screen.y, 0.0f}, static_cast<std::uint32_t>(_LayerMask));
}

void GuiButtons::Update() {
    const engine::Input& input = engine::InputModule::Active();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began) {
            // Stored even on a miss, so a touch beginning on empty space forgets the earlier
            // button.
            _buttonBeganPressed = CastRay(touch.position);
        } else if (touch.phase == engine::TouchPhase::Ended) {
            engine::GameObject* hit = CastRay(touch.position);
            // Nothing here clears _buttonPressed; it keeps the last completed press until another
            // replaces it.
            if (hit && hit == _buttonBeganPressed.Get()) _buttonPressed = hit;
        }
    }
}
