/*
 * Answers the HUD's questions about the current run by forwarding each to a link in one
 * process-wide set, and gives a free-ride default wherever a link is empty.
 */
#include "vehicle/HudGame.h"

#include "engine/core/GameObject.h"
#include "vehicle/CarController.h"

HudGame::Links& HudGame::Services() {
    static Links links;
    return links;
}

CarController* HudGame::PlayerCar() {
    // An installed link has the last word: if it returns null, so does this method, and the tag
    // search below is not tried.
    if (Services().playerCar) return Services().playerCar();
    // Without a run controller the city's own rule applies: the player's car is the one tagged "Car".
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Car"))
        if (auto* car = go->GetComponent<CarController>(); car != nullptr && go->activeInHierarchy()) return car;
    return nullptr;
}

eMission HudGame::MissionType() { return Services().missionType ? Services().missionType() : eMission::Freeride; }
int HudGame::TotalScore() { return Services().totalScore ? Services().totalScore() : 0; }
int HudGame::DriftScore() { return Services().driftScore ? Services().driftScore() : 0; }
int HudGame::PenalizationScore() { return Services().penalizationScore ? Services().penalizationScore() : 0; }
void HudGame::Restart() {
    if (Services().restart) Services().restart();
}
