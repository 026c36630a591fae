/*
 * Turns a medal into coins and records it in the progress store, taking the mode and full score
 * from the run controller's mission manager; without that manager it returns 0 and stores nothing.
 */
#include "missions/MissionBaseReward.h"

#include "core/MissionsData.h"
#include "missions/IMissionGame.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"

int MissionBaseReward::CalcBaseScore(int pNumLvl, ePrize tipoMedalla, bool unranked, bool _isTutorial) {
    IMissionGame* game = IMissionGame::Instance();
    MissionScriptable* missions = game ? game->MissionManager() : nullptr;
    if (!missions) return 0;
    const eMission mode = missions->MissionInfo.MissionType;
    const Mission* running = missions->MissionInstance();
    const float score = running ? static_cast<float>(running->Score()) : 0.0f;

    float amount = 0.0f;
    switch (tipoMedalla) {
        case ePrize::gold: amount = score; break;
        case ePrize::silver: amount = score * 0.7f; break;
        case ePrize::bronze: amount = score * 0.4f; break;
        case ePrize::unranked: amount = _isTutorial ? 4000.0f : static_cast<float>(valorRewardStandard); break;
    }

    MissionState* stored = MissionsData::GetStateMission(mode, pNumLvl);
    const ePrize storedPrize = stored ? stored->Prize : ePrize::unranked;
    // The comparison needs the ePrize values to rise with the medal's worth. With a score of 1000,
    // a first silver pays 700 and a repeated one 350, because an equal medal does not count as
    // better.
    if (unranked || static_cast<int>(storedPrize) < static_cast<int>(tipoMedalla)) {
        const eMissionState state = stored ? stored->State : eMissionState::bloqued;
        MissionsData::UpdateMission(mode, pNumLvl, state, tipoMedalla, 0.0f);
    } else {
        amount /= 2.0f;
    }
    return static_cast<int>(amount);
}
