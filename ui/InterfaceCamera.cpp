/*
 * Chooses the interface camera, falling back to a search by name.
 */
#include "ui/InterfaceCamera.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "ui/GuiManager.h"

engine::Camera* InterfaceCamera::Find() {
    // An existing manager's answer is final, even when null; the search below runs only without a
    // manager.
    if (GuiManager* manager = GuiManager::Instance()) return manager->GuiCamera();
    engine::Camera* found = nullptr;
    for (engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>())
        if (!camera->gameObject()->IsDestroyRequested() && camera->name().find("GUI") != std::string::npos) found = camera;
    return found;
}
