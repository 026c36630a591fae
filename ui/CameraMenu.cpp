/*
 * Passes one on/off switch to the object in `_blocks`, and does nothing while that reference is
 * empty.
 */
#include "ui/CameraMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

void CameraMenu::Reflect(engine::TypeBuilder<CameraMenu>& type) {
    type.Field("_blocks", &CameraMenu::_blocks).Method("activeBlocks", &CameraMenu::activeBlocks);
}
CITYDRIVE_REGISTER_COMPONENT(CameraMenu)

void CameraMenu::activeBlocks(bool active) {
    if (engine::GameObject* blocks = _blocks.Get()) blocks->SetActive(active);
}
