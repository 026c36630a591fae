/*
 * Waits a fixed delay after the first enable, then moves the object once, relative to wherever the
 * interface camera stands at that moment.
 */
#include "ui/GuiCityPosition.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "ui/GuiManager.h"

void GuiCityPosition::Reflect(engine::TypeBuilder<GuiCityPosition>& type) {
    type.Method("PlaceInFront", &GuiCityPosition::PlaceInFront);
}
CITYDRIVE_REGISTER_COMPONENT(GuiCityPosition)

void GuiCityPosition::OnEnable() {
    // Later enables stop here, so switching the object off and on does not move it again.
    if (_scheduled) return;
    _scheduled = true;
    Invoke("PlaceInFront", kDelaySeconds);
}

void GuiCityPosition::PlaceInFront() {
    GuiManager* manager = GuiManager::Instance();
    engine::Camera* camera = manager ? manager->GuiCamera() : nullptr;
    // Without a manager or a camera the origin is zero and the object lands at (0, 0, 10).
    const engine::Vector3 origin = camera ? camera->transform()->position() : engine::Vector3(0.0f);
    transform()->SetPosition(origin + engine::Vector3(0.0f, 0.0f, 10.0f));
}
