#include "ui/GenericGuiTap.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/GuiManager.h"

void GenericGuiTap::Reflect(engine::TypeBuilder<GenericGuiTap>& type) { type.Method("Close", &GenericGuiTap::Close); }
CITYDRIVE_REGISTER_COMPONENT(GenericGuiTap)

void GenericGuiTap::Start() {
    GuiManager* manager = GuiManager::Instance();
    engine::Canvas* canvas = GetComponentInChildren<engine::Canvas>();
    engine::Camera* camera = manager ? manager->GuiCamera() : nullptr;
    // The canvas keeps a pointer to the camera's view; the camera outlives the popup in its scene.
    if (canvas && camera) canvas->worldCamera = const_cast<engine::CameraView*>(&camera->view());
}

void GenericGuiTap::Close() {
    if (GuiManager* manager = GuiManager::Instance()) manager->DestroyGui(gameObject());
    else Destroy(gameObject());
}
