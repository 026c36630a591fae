/*
 * Exercises the mission store: a node for each mode holds numbered records with a state, a medal
 * and a best time, kept in memory and mirrored in a JSON file. Tests open it through the init call
 * with a small catalogue, starting from nothing, from legacy preference keys or from a
 * hand-written file. They then change or query records and compare memory with the text on disk,
 * which an update rewrites at once when the store is open.
 */
#include <gtest/gtest.h>

#include "core/MissionsData.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/core/StateFixture.h"

using engine::PlayerPrefs;

namespace {

const std::vector<MissionCatalogueEntry> kParkThenDragRace = {{eMission::Park, 3}, {eMission::DragRace, 2}};

class MissionsDataTest : public StateFixture {};

}  // namespace

TEST_F(MissionsDataTest, FirstRunBuildsTheFileFromTheCatalogueInReverse) {
    MissionsData::InitMissionsDataStorage(kParkThenDragRace);
    EXPECT_EQ(Plain(MissionsData::Path()),
              "{\"nodes\":[{\"MissionType\":11,\"States\":["
              "{\"Number\":1,\"State\":0,\"Prize\":0,\"BestTime\":0.0},"
              "{\"Number\":0,\"State\":1,\"Prize\":0,\"BestTime\":0.0}]},"
              "{\"MissionType\":1,\"States\":["
              "{\"Number\":2,\"State\":0,\"Prize\":0,\"BestTime\":0.0},"
              "{\"Number\":1,\"State\":0,\"Prize\":0,\"BestTime\":0.0},"
              "{\"Number\":0,\"State\":1,\"Prize\":0,\"BestTime\":0.0}]}]}");
    EXPECT_EQ(MissionsData::GetMissionAvailable(eMission::Park), 0);
    EXPECT_EQ(MissionsData::GetMissionsAmmount(eMission::Park), 3);
    EXPECT_EQ(MissionsData::GetMissionsAmmount(eMission::Race), 0);
    EXPECT_FALSE(MissionsData::IsAllMissionsComplete());

    // A new process reads back exactly what was written.
    const DataMissions written = *MissionsData::Data();
    MissionsData::Unload();
    MissionsData::InitMissionsDataStorage(kParkThenDragRace);
    EXPECT_EQ(*MissionsData::Data(), written);
}

TEST_F(MissionsDataTest, LegacyKeysSeedTheNewFile) {
    // Keys read M, mode, N, mission, then S for state, P for prize or T for time: M1N0S = 2 makes
    // mission 0 of Park completed.
    PlayerPrefs::SetInt("M1N0S", 2);
    PlayerPrefs::SetInt("M1N0P", 3);
    PlayerPrefs::SetFloat("M1N0T", 41.3f);
    PlayerPrefs::SetInt("M1N1S", 1);
    MissionsData::InitMissionsDataStorage(kParkThenDragRace);

    const struct {
        int number;
        eMissionState state;
        ePrize prize;
        float time;
    } expected[] = {{0, eMissionState::completed, ePrize::gold, 41.3f},
                    {1, eMissionState::available, ePrize::unranked, 0},
                    {2, eMissionState::bloqued, ePrize::unranked, 0}};
    for (const auto& e : expected) {
        const MissionState* state = MissionsData::GetStateMission(eMission::Park, e.number);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->State, e.state) << e.number;
        EXPECT_EQ(state->Prize, e.prize) << e.number;
        EXPECT_FLOAT_EQ(state->BestTime, e.time) << e.number;
    }
    EXPECT_EQ(MissionsData::GetMissionAvailable(eMission::Park), 1);
    // Widened to double, 41.3f would print as 41.2999992 and more digits; the closing brace in the
    // search text makes sure nothing follows 41.3.
    EXPECT_NE(Plain(MissionsData::Path()).find("\"BestTime\":41.3}"), std::string::npos)
        << "floats are written in their short form";
}

TEST_F(MissionsDataTest, AnOldFileGainsTheDragRaceModeOnly) {
    WritePlain(
        MissionsData::Path(),
        "{\"nodes\":[{\"MissionType\":1,\"States\":[{\"Number\":0,\"State\":2,\"Prize\":1,\"BestTime\":9.5}]}]}");
    PlayerPrefs::SetInt("M11N0S", 2);
    MissionsData::InitMissionsDataStorage(kParkThenDragRace);

    const DataMissions& data = *MissionsData::Data();
    ASSERT_EQ(data.nodes.size(), 2u);
    EXPECT_EQ(data.nodes[0].MissionType, eMission::Park);
    EXPECT_EQ(data.nodes[0].States.size(), 1u) << "nodes already in the file are untouched";
    EXPECT_EQ(data.nodes[1].MissionType, eMission::DragRace);
    ASSERT_EQ(data.nodes[1].States.size(), 2u);
    // Missions are stored in reverse, so index 1 is mission 0, completed through its legacy key.
    // The new node itself goes behind Park, unlike in a first-run file.
    EXPECT_EQ(data.nodes[1].States[1].State, eMissionState::completed);
    EXPECT_EQ(MissionsData::FromJson(Plain(MissionsData::Path())), data) << "and the file is rewritten";
}

TEST_F(MissionsDataTest, UpdateKeepsTheBestMedalAndTimeAndSavesAtOnce) {
    MissionsData::InitMissionsDataStorage(kParkThenDragRace);
    // Rows run on the record left by the one before. A lower prize or a time of 0 leaves the
    // stored value (bronze with 0 keeps silver and 50), but the state is simply replaced, so the
    // last row takes it back from completed to available.
    const struct {
        eMissionState state;
        ePrize prize;
        float time;
        eMissionState storedState;
        ePrize storedPrize;
        float storedTime;
    } steps[] = {
        {eMissionState::completed, ePrize::silver, 50, eMissionState::completed, ePrize::silver, 50},
        {eMissionState::completed, ePrize::bronze, 0, eMissionState::completed, ePrize::silver, 50},
        {eMissionState::completed, ePrize::gold, 45, eMissionState::completed, ePrize::gold, 45},
        // The caller decides whether a time is better: any time above 0 is stored.
        {eMissionState::completed, ePrize::unranked, 60, eMissionState::completed, ePrize::gold, 60},
        {eMissionState::available, ePrize::unranked, 0, eMissionState::available, ePrize::gold, 60},
    };
    for (const auto& s : steps) {
        MissionsData::UpdateMission(eMission::Park, 1, s.state, s.prize, s.time);
        const auto reread = MissionsData::FromJson(Plain(MissionsData::Path()));
        ASSERT_TRUE(reread);
        // Node 1 is Park, since the file starts with DragRace; index 1 is mission 1 in the order
        // 2, 1, 0.
        const MissionState& stored = reread->nodes[1].States[1];
        EXPECT_EQ(stored.Number, 1);
        EXPECT_EQ(stored.State, s.storedState);
        EXPECT_EQ(stored.Prize, s.storedPrize);
        EXPECT_FLOAT_EQ(stored.BestTime, s.storedTime);
    }
    MissionsData::UpdateMission(eMission::Race, 4, eMissionState::completed, ePrize::bronze, 12);
    EXPECT_EQ(MissionsData::GetNodeMission(eMission::Race).States.size(), 1u) << "a missing mode gets its node";
}

TEST_F(MissionsDataTest, MissingMissionsOpenOnlyAfterTheLastCompletedOne) {
    MissionsData::InitMissionsDataStorage({{eMission::Park, 3}});
    MissionState* last = MissionsData::GetStateMission(eMission::Park, 2);
    ASSERT_NE(last, nullptr);
    // Asking for the number just past the end creates the record. Mission 2 is not completed yet,
    // so number 3 starts blocked.
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Park, 3)->State, eMissionState::bloqued);

    MissionsData::Unload();
    PlayerPrefs::SetInt("M1N2S", 2);
    // With the file gone, the next init builds from the legacy keys again and picks up mission 2
    // as completed; that alone opens mission 3, though 0 and 1 are unfinished.
    std::filesystem::remove(MissionsData::Path());
    MissionsData::InitMissionsDataStorage({{eMission::Park, 3}});
    MissionState* created = MissionsData::GetStateMission(eMission::Park, 3);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->State, eMissionState::available);
    EXPECT_EQ(created->Prize, ePrize::unranked);
    // The record handed out stays the stored one while more missions are appended.
    MissionsData::GetStateMission(eMission::Park, 4);
    // Writes through the pointer obtained before mission 4 was added; if appending moved the
    // records, the stored prize would not change.
    created->Prize = ePrize::gold;
    EXPECT_EQ(MissionsData::GetNodeMission(eMission::Park).States[3].Prize, ePrize::gold);
    // A missing mission is created on request, a missing mode is not; UpdateMission is the call
    // that adds a node.
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Truck, 0), nullptr) << "no record for a mode without a node";
}

TEST_F(MissionsDataTest, StateQueries) {
    MissionsData::InitMissionsDataStorage({{eMission::Park, 4}, {eMission::Arrive, 0}});
    MissionsData::UpdateMission(eMission::Park, 0, eMissionState::completed, ePrize::gold, 10);
    // Completed out of order, with 1 and 2 unfinished: the count covers all records, so 2 of 4
    // gives 0.5.
    MissionsData::UpdateMission(eMission::Park, 3, eMissionState::completed, ePrize::gold, 10);

    EXPECT_EQ(MissionsData::GetQuantityMissionsComplete(eMission::Park), 2);
    EXPECT_FLOAT_EQ(MissionsData::GetCompletionPercentage(eMission::Park), 0.5f);
    EXPECT_EQ(MissionsData::GetQuantityMissionsComplete(eMission::Race), 0);
    EXPECT_FLOAT_EQ(MissionsData::GetCompletionPercentage(eMission::Race), 0.0f) << "mode without a node";
    EXPECT_FLOAT_EQ(MissionsData::GetCompletionPercentage(eMission::Arrive), 0.0f) << "node without missions";
    // The same 0 as for an open first mission, so the result alone does not tell an empty mode
    // apart.
    EXPECT_EQ(MissionsData::GetMissionAvailable(eMission::Arrive), 0);

    const MissionNode detached = MissionsData::GetNodeMission(eMission::Velocity);
    EXPECT_EQ(detached.MissionType, eMission::Velocity);
    EXPECT_TRUE(detached.States.empty());
    EXPECT_EQ(MissionsData::Data()->nodes.size(), 2u) << "a detached node is never added";

    for (int n = 1; n <= 2; ++n)
        MissionsData::UpdateMission(eMission::Park, n, eMissionState::completed, ePrize::bronze, 1);
    // Arrive has a node without missions, and it does not hold back the overall result.
    EXPECT_TRUE(MissionsData::IsAllMissionsComplete());
}

TEST_F(MissionsDataTest, UpdateBeforeTheStoreOpensNeverReplacesTheFile) {
    WritePlain(MissionsData::Path(), "{\"nodes\":[{\"MissionType\":11,\"States\":[]}]}");
    // The store is not open, so the node for DragRace on disk is unknown to it; writing now would
    // lose that node.
    MissionsData::UpdateMission(eMission::Park, 0, eMissionState::completed, ePrize::gold, 3);
    EXPECT_EQ(Plain(MissionsData::Path()), "{\"nodes\":[{\"MissionType\":11,\"States\":[]}]}");
}
