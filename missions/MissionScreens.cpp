/*
 * Finds shared services for the mission screens in a fixed order: the installed link first, then a
 * singleton, and at the end null or a logged error. Both lookups read the one Links object held by
 * Services.
 */
#include "missions/MissionScreens.h"

#include "core/Logger.h"
#include "missions/IMissionGame.h"
#include "ui/GuiManager.h"

MissionScreens::Links& MissionScreens::Services() {
    static Links links;
    return links;
}

MissionScriptable* MissionScreens::MissionManager() {
    // A link that returns null does not end the search; the game's catalogue is tried next.
    if (Services().missionManager)
        if (MissionScriptable* missions = Services().missionManager()) return missions;
    if (IMissionGame* game = IMissionGame::Instance()) return game->MissionManager();
    return nullptr;
}

void MissionScreens::LoadScene(eScene scene) {
    if (Services().loadScene) {
        Services().loadScene(scene);
        return;
    }
    if (GuiManager* manager = GuiManager::Instance()) {
        manager->LoadScene(scene);
        return;
    }
    Logger::LogMessage("MissionScreens", "no screen manager to load the scene", logType::error);
}
