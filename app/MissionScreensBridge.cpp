/*
 * Forwards the mission screens' calls to the current `Game`, which is looked up afresh on each
 * call and never stored, so the bridge holds no pointer to a controller that has gone. One bridge
 * object serves the whole process.
 */
#include "app/MissionScreensBridge.h"

// Game.h leans on the object headers being seen first.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "core/run/Game.h"

void MissionScreensBridge::Install() {
    // A function-local static is built on the first call and lives until the process exits, so the
    // pointer handed over stays valid across scene loads. Installing again passes the same object,
    // with its pause permission as it was.
    static MissionScreensBridge bridge;
    IMissionScreensGame::SetInstance(&bridge);
}

int MissionScreensBridge::getHangTimeScore() {
    Game* game = Game::Instance();
    return game ? game->getHangTimeScore() : 0;
}

int MissionScreensBridge::getOvertakesScore() {
    Game* game = Game::Instance();
    return game ? game->getOvertakesScore() : 0;
}

int MissionScreensBridge::getDriftScore() {
    Game* game = Game::Instance();
    return game ? game->getDriftScore() : 0;
}

int MissionScreensBridge::getPenalizationScore() {
    Game* game = Game::Instance();
    return game ? game->getPenalizationScore() : 0;
}

int MissionScreensBridge::getMissionScore() {
    Game* game = Game::Instance();
    return game ? game->getMissionScore() : 0;
}

int MissionScreensBridge::getTotalScore() {
    Game* game = Game::Instance();
    return game ? game->getTotalScore() : 0;
}

// With no controller the answer is 0 here too, not a neutral 1.
int MissionScreensBridge::DoubleCoinsMultiplier() {
    Game* game = Game::Instance();
    return game ? game->DoubleCoinsMultiplier() : 0;
}

// Without a controller the value is dropped, not kept for the next one.
void MissionScreensBridge::SetDoubleCoinsMultiplier(int times) {
    if (Game* game = Game::Instance()) game->SetDoubleCoinsMultiplier(times);
}

float MissionScreensBridge::MaxSpeedMission() {
    Game* game = Game::Instance();
    return game ? game->MaxSpeedMission() : 0.0f;
}

// Does not consult `_canGoPause`; a caller that must respect it asks CanGoPause() first.
void MissionScreensBridge::SetPaused(bool paused) {
    if (Game* game = Game::Instance()) game->SetPaused(paused);
}

void MissionScreensBridge::GoMenu() {
    if (Game* game = Game::Instance()) game->GoMenu();
}

void MissionScreensBridge::Restart() {
    if (Game* game = Game::Instance()) game->Restart();
}

void MissionScreensBridge::ContinueMission() {
    if (Game* game = Game::Instance()) game->ContinueMission();
}

void MissionScreensBridge::BackToFreeMode() {
    if (Game* game = Game::Instance()) game->BackToFreeMode();
}

// Type and number are passed on unchecked.
void MissionScreensBridge::initMissionFromFreeride(eMission type, int number) {
    if (Game* game = Game::Instance()) game->initMissionFromFreeride(type, number);
}
