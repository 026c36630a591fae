/*
 * Looks the running mission up once, at Start, and switches its own object off if that mission has
 * no lamp posts; without a game, catalogue or mission the object stays on.
 */
#include "missions/MissionLamppostController.h"

#include "engine/core/GameObject.h"
#include "missions/IMissionGame.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"

void MissionLamppostController::Reflect(engine::TypeBuilder<MissionLamppostController>&) {}

void MissionLamppostController::Start() {
    IMissionGame* game = IMissionGame::Instance();
    MissionScriptable* missions = game ? game->MissionManager() : nullptr;
    _mission = missions ? missions->MissionInstance() : nullptr;
    if (_mission && !_mission->HaveLamppost()) gameObject()->SetActive(false);
}
