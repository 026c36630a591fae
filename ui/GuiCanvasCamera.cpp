#include "ui/GuiCanvasCamera.h"

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/GuiManager.h"

void GuiCanvasCamera::Give(engine::Component& screen) {
    GuiManager* manager = GuiManager::Instance();
    engine::Camera* camera = manager ? manager->GuiCamera() : nullptr;
    engine::Canvas* canvas = screen.GetComponentInChildren<engine::Canvas>();
    // The canvas keeps a pointer to the camera's view; the camera outlives the screen in its scene.
    if (canvas && camera) canvas->worldCamera = const_cast<engine::CameraView*>(&camera->view());
}
