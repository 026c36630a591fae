/*
 * Turns the access glow off and asks the GUI manager for the drift mission's screen when
 * ActiveMission is called; a missing glow or manager is skipped. Reflect makes the fields and
 * ActiveMission reachable by name.
 */
#include "missions/MissionDriftController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/GuiManager.h"

void MissionDriftController::Reflect(engine::TypeBuilder<MissionDriftController>& type) {
    type.Field("_missionNumber", &MissionDriftController::_missionNumber)
        .Field("_timeToDrift", &MissionDriftController::_timeToDrift)
        .Field("_glowAccess", &MissionDriftController::_glowAccess)
        .Method("ActiveMission", &MissionDriftController::ActiveMission);
}

void MissionDriftController::ActiveMission() {
    if (_glowAccess) _glowAccess->SetActive(false);
    engine::Log::Debug("ActiveMission " + std::to_string(_timeToDrift));
    if (GuiManager* gui = GuiManager::Instance()) gui->AddGui("GuiMissionDrift");
}
