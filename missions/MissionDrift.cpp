/*
 * Runs the clock down while the run is on and ends it once the time drops below zero; the payout
 * is summed from the run controller's scores.
 */
#include "missions/MissionDrift.h"

#include "engine/core/TypeRegistry.h"

#include "engine/core/Time.h"
#include "missions/IMissionGame.h"

void MissionDrift::Reflect(engine::TypeBuilder<MissionDrift>& type) { type.Inherit<Mission>(); }

void MissionDrift::Update() {
    if (!Running()) return;
    _timer -= engine::Time::deltaTime();
    if (_timer < 0.0f) EndRun();
}

int MissionDrift::Coins() const {
    IMissionGame* game = IMissionGame::Instance();
    if (!game) return 0;
    return game->MissionDriftTotalScore() + game->HangTimeScore() + game->OvertakesScore();
}
