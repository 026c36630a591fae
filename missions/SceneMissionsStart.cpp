/*
 * Requests the level selector from the screen manager once on Start; a missing manager or a failed
 * change is logged as an error.
 */
#include "missions/SceneMissionsStart.h"

#include "core/Logger.h"
#include "engine/core/TypeRegistry.h"
#include "ui/GuiManager.h"

CITYDRIVE_REGISTER_COMPONENT(SceneMissionsStart)

void SceneMissionsStart::Start() {
    GuiManager* manager = GuiManager::Instance();
    if (manager == nullptr || manager->ChangeGui("GuiLevelSelector") == nullptr)
        Logger::LogMessage("SceneMissionsStart", "the level selector could not be opened", logType::error);
}
