/*
 * Pins what MissionBaseReward pays for a finished mission and which medal it leaves in
 * MissionsData. Each table case clears the stored progress, creates a mission worth 1000 through
 * the catalogue and calls CalcBaseScore, which depends on the installed IMissionGame and pays 0
 * without one.
 */
#include "missions/Mission.h"
#include "missions/MissionBaseReward.h"
#include "tests/missions/MissionFixture.h"

namespace {

class BaseReward : public MissionFixture {};

}  // namespace

// For a score of 1000 gold pays 1000, silver 700 and bronze 400, halved when the medal does not
// beat the stored one. Silver after a gold gives 700 / 2 = 350, while silver over a bronze pays
// the full 700.
TEST_F(BaseReward, MedalsPayTheirShareAndAReplayWithoutABetterMedalPaysHalf) {
    const struct {
        const char* what;
        std::optional<ePrize> stored;  // none: never played
        ePrize won;
        bool unranked, tutorial;
        int coins;
        ePrize storedAfter;
    } cases[] = {
        {"first gold", std::nullopt, ePrize::gold, true, false, 1000, ePrize::gold},
        {"replayed gold", ePrize::gold, ePrize::gold, false, false, 500, ePrize::gold},
        {"silver after a gold", ePrize::gold, ePrize::silver, false, false, 350, ePrize::gold},
        {"first bronze", std::nullopt, ePrize::bronze, true, false, 400, ePrize::bronze},
        {"silver beats a bronze", ePrize::bronze, ePrize::silver, false, false, 700, ePrize::silver},
        {"bronze after a silver", ePrize::silver, ePrize::bronze, false, false, 200, ePrize::silver},
        {"unranked finish", std::nullopt, ePrize::unranked, true, false, 2000, ePrize::unranked},
        {"unranked in the tutorial", std::nullopt, ePrize::unranked, true, true, 4000, ePrize::unranked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionsData::Unload();
        // The cases share one data folder, so the file has to go too; otherwise LoadStates could
        // bring back the medal of the case before.
        std::filesystem::remove(MissionsData::Path());
        WriteAsset("m/Checkpoint0.json", MissionDocument("Checkpoint0", "MissionCheckPoint", 0, {{0, 0, 30}}, {{"_score", 1000}}));
        auto catalogue = MissionScriptable::FromJson(CatalogueDocument({{"Checkpoint", 2}}));
        catalogue->LoadStates();
        game.missions = catalogue.get();
        if (c.stored) MissionsData::UpdateMission(eMission::Checkpoint, 0, eMissionState::available, *c.stored, 0);
        catalogue->MissionInfo = {eMission::Checkpoint, 0};
        catalogue->CreateMission();
        ASSERT_TRUE(catalogue->MissionInstance());

        EXPECT_EQ(MissionBaseReward().CalcBaseScore(0, c.won, c.unranked, c.tutorial), c.coins);
        // Read after the payout, because CalcBaseScore also updates the store. The better medal
        // stays: silver after a gold leaves gold.
        const MissionState* state = MissionsData::GetStateMission(eMission::Checkpoint, 0);
        ASSERT_TRUE(state);
        EXPECT_EQ(state->Prize, c.storedAfter);
        catalogue->DeActivateCurrentMission(true);
        Step();
    }
}

TEST_F(BaseReward, NothingIsPaidWithoutARunController) {
    IMissionGame::SetInstance(nullptr);
    EXPECT_EQ(MissionBaseReward().CalcBaseScore(0, ePrize::gold, true, false), 0);
}
