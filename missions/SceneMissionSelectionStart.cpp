/*
 * Requests the mission menu from the screen manager once on Start, logging an error if manager or
 * screen is missing.
 */
#include "missions/SceneMissionSelectionStart.h"

#include "core/Logger.h"
#include "ui/GuiManager.h"

void SceneMissionSelectionStart::Start() {
    GuiManager* manager = GuiManager::Instance();
    if (manager == nullptr || manager->ChangeGui("GuiMissionSelection") == nullptr)
        Logger::LogMessage("SceneMissionSelectionStart", "the 3D mission menu could not be opened", logType::error);
}
