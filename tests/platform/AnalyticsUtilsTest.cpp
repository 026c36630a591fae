/*
 * Checks the analytics helpers by the text of what they send. A test prepares stored settings,
 * static fields or service callbacks, calls a sender, and compares the fixture's in-memory
 * records, in order, with expected strings. Some state is kept in the stored settings and outlasts
 * Restart, while other state belongs to the process and is forgotten; the once-only and free-ride
 * tests rely on that split. The last two tests go lower, to the JSON log written by the service
 * and to the reduction of outside text to event names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <fstream>

#include "core/Configuration.h"
#include "tests/platform/AnalyticsFixture.h"

using engine::PlayerPrefs;
using Strings = std::vector<std::string>;

namespace {

class AnalyticsUtilsTest : public platformtest::AnalyticsFixture {
protected:
    void SetMission(eMission type, int number, bool fromFreeride = false) {
        // The values are captured by copy because the callbacks run after SetMission has returned,
        // when references to its parameters would dangle.
        AnalyticsUtils::Services().currentMissionType = [type] { return type; };
        AnalyticsUtils::Services().currentMissionNumber = [number] { return number; };
        AnalyticsUtils::Services().missionFromFreeride = [fromFreeride] { return fromFreeride; };
    }
};

}  // namespace

TEST_F(AnalyticsUtilsTest, EventsCarryTheGameTextFormats) {
    struct Case {
        const char* label;
        std::function<void()> act;
        Strings expected;
    };
    // Building the table runs none of the actions; each one sets up its own state when the loop
    // calls it. Mission numbers count from zero and are reported from one in three digits, so 2
    // becomes "003" and 11 becomes "012". Tutorial steps are sent only when the stored step equals
    // the requested one: 3 against a stored 2 is silent, 3 against 3 is sent.
    const Case cases[] = {
        {"mission initialised in a plain mode",
         [this] { AnalyticsUtils::modeSelected = "park"; SetMission(eMission::Park, 2); AnalyticsUtils::SendMissionInitialized(); },
         {"missions(initialized='park - 003')"}},
        {"won mission keeps the mode's own letter case",
         [this] { AnalyticsUtils::modeSelected = "Park"; SetMission(eMission::Park, 0); AnalyticsUtils::SendMissionCompleted(); },
         {"missions(completed='Park - 001')"}},
        {"lost mission started from free ride names the mission's type",
         [this] { AnalyticsUtils::modeSelected = "freeride"; SetMission(eMission::DragRace, 11); AnalyticsUtils::SendMissionLose(); },
         {"missions(lose='dragrace - 012')"}},
        {"lost mission in random mode sends nothing",
         [this] { AnalyticsUtils::modeSelected = "random"; SetMission(eMission::Truck, 1); AnalyticsUtils::SendMissionLose(); },
         {}},
        {"tutorial mission lost after a restart",
         [] { AnalyticsUtils::modeSelected = "tutorial"; AnalyticsUtils::mission5 = "restart"; AnalyticsUtils::SendMissionLose(); },
         {"tutorial_step_05_restarted()"}},
        {"the starter car bought with coins is not reported",
         [] { AnalyticsUtils::SendSpendVirtualCurrency("carGolf", "coin1", 100.0f); },
         {}},
        {"gold purchase truncates the price",
         [] { AnalyticsUtils::SendSpendVirtualCurrency("carF150", "coin2", 12.9f); },
         {"spend_virtual_currency(item_name='carF150',virtual_currency_name='GOLD COINS',value=12)"}},
        {"silver purchase",
         [] { AnalyticsUtils::SendSpendVirtualCurrency("spoiler_3", "coin1", 250.0f); },
         {"spend_virtual_currency(item_name='spoiler_3',virtual_currency_name='SILVER COINS',value=250)"}},
        {"tutorial step out of turn sends nothing",
         [] { PlayerPrefs::SetInt("tutorial_step_analytics", 2); AnalyticsUtils::SendTutotialStep(3); },
         {}},
        {"tutorial step in turn",
         [] { PlayerPrefs::SetInt("tutorial_step_analytics", 3); AnalyticsUtils::SendTutotialStep(3); },
         {"tutorial_step_03()"}},
        {"tutorial skipped at step 6 after a restart-and-lose",
         [] { PlayerPrefs::SetInt("tutorial_step_analytics", 6); AnalyticsUtils::isMission5Restarted = true; AnalyticsUtils::SendTutorialStepSkip(); },
         {"tutorial_step_05_skipped_bis()", "tutorial_skipped()", "tutorial_complete()"}},
        {"run start from free ride",
         [] { AnalyticsUtils::SendMission_Initialized(true); },
         {"mission_initialized(from_freeride='YES')"}},
        {"first completion counts up",
         [] { PlayerPrefs::SetInt("TotalMissionsComplete", 4); AnalyticsUtils::SendNewMissionCompleted(); },
         {"missions_completed(Brackets='5')"}},
        {"a score below the best reported is not sent",
         [] { PlayerPrefs::SetInt("last_score_sended_analytics", 800); AnalyticsUtils::SendScore(500); },
         {}},
        {"a better score names the selected car",
         [] { Configuration::Instance().Car.setCar(eCar::carF150); AnalyticsUtils::SendScore(900); },
         {"post_score(score=900,character='carF150')"}},
        {"gearbox choice is a user property",
         [] { AnalyticsUtils::SendControlTransimision("manual"); },
         {"Controls_Transmission=manual"}},
        {"first launch start-up markers, with a remote experiment id reduced to a name",
         [] {
             // A session counter of 1 marks the first launch; the next case sets 2 and expects no
             // markers at all.
             PlayerPrefs::SetInt("session_counter", 1);
             // The user property keeps this text unchanged, but the event name has to be cleaned:
             // the leading "9 " goes, then the hyphen, the space and the angle brackets, leaving
             // "exp7b".
             AnalyticsUtils::Services().adsStringProperty = [](const std::string&, const std::string&) { return std::string("9 exp-7 <b>"); };
             AnalyticsUtils::SendControlSelection("x");  // a property before, to show order is kept
             AnalyticsUtils::CheckSendInitGame();
         },
         {"Controls_Selection=x", "GDPR_not_shown()", "Experiment_ID=9 exp-7 <b>", "exp7b()", "load_started()",
          "Controls_Selection=buttons", "Controls_Selection_Pos=direction_speed"}},
        {"later launches send no start-up markers",
         [] { PlayerPrefs::SetInt("session_counter", 2); AnalyticsUtils::CheckSendInitGame(); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Stored settings, static fields, callbacks and records would all carry over between
        // cases, so all four are cleared before each one. An action that needs a setting or
        // callback must therefore install it itself.
        PlayerPrefs::DeleteAll();
        AnalyticsUtils::ResetState();
        AnalyticsUtils::Services() = {};
        service->ClearRecords();
        c.act();
        EXPECT_EQ(Sent(), c.expected);
    }
}

TEST_F(AnalyticsUtilsTest, OnceOnlyReportsHoldAcrossRestarts) {
    PlayerPrefs::SetInt("session_counter", 1);
    AnalyticsUtils::modeSelected = "race";
    // The first call sends the first-selection event, the second sends the play-again event, and
    // the third sends neither; every call also sends the plain mode selection.
    for (int i = 0; i < 3; ++i) AnalyticsUtils::CheckSendModeSelected();
    AnalyticsUtils::ShowMainMenu();
    AnalyticsUtils::ShowMainMenu();
    AnalyticsUtils::SendFirstMainMenuReward();
    AnalyticsUtils::SendUnlockAchievement("ach_a");
    AnalyticsUtils::SendUnlockAchievement("ach_a");
    // TakeSent also clears the records, so the comparison after the restart sees only what was
    // sent since.
    EXPECT_EQ(TakeSent(), (Strings{"first_selection_mode(mode='race')", "mode_selection(mode='race')",
                                   "play_again(mode='race')", "mode_selection(mode='race')", "mode_selection(mode='race')",
                                   "first_main_menu()", "app_loaded()", "main_menu()", "main_menu()",
                                   "ad_reward_first_mainmenu()", "unlock_achievement(achievement_id='ach_a')"}));

    // After this, "app_loaded" is expected again because it is sent once per process, while
    // "ach_a" stays silent because its report is remembered in the stored settings.
    Restart();
    PlayerPrefs::SetInt("session_counter", 2);
    AnalyticsUtils::modeSelected = "park";
    AnalyticsUtils::CheckSendModeSelected();
    AnalyticsUtils::ShowMainMenu();
    AnalyticsUtils::ShowMainMenu();
    AnalyticsUtils::SendFirstMainMenuReward();
    AnalyticsUtils::SendUnlockAchievement("ach_a");
    AnalyticsUtils::SendUnlockAchievement("ach_b");
    EXPECT_EQ(TakeSent(), (Strings{"mode_selection(mode='park')", "app_loaded()", "main_menu()", "main_menu()",
                                   "unlock_achievement(achievement_id='ach_b')"}));
}

TEST_F(AnalyticsUtilsTest, FreeRideTimeReportsEachBucketOnceAndOnlyTheHighestReached) {
    struct Step {
        float run;
        bool restartBefore;
        Strings expected;
    };
    // Each run is added to a stored total, and the bucket is chosen from that total, not from the
    // run. Going from 32 to 332 reports only the bucket reached; the ones jumped over are never
    // sent.
    const Step steps[] = {
        {0.5f, false, {}},                                            // total 0.5: nothing yet
        {4.5f, false, {"free_ride_played(time_played='1-10')"}},      // 5
        {25.0f, true, {"free_ride_played(time_played='21-35')"}},     // 30, after a restart
        {2.0f, false, {}},                                            // 32: same bucket
        {300.0f, false, {"free_ride_played(time_played='200')"}},     // 332: skips buckets 4 to 9
        {10.0f, true, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.run);
        // The restart before the final step matters most: 332 becomes 342 in the same bucket, so
        // silence there shows that the last reported bucket is stored and not just held in memory.
        if (s.restartBefore) Restart();
        AnalyticsUtils::SendFreeRideTimePlayed(s.run);
        EXPECT_EQ(TakeSent(), s.expected);
    }
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("FreerideTimePlayed"), 342.0f);
}

TEST_F(AnalyticsUtilsTest, FreeRidePlayIsTimedFromTheFirstMissionToTheMenu) {
    double now = 100.0;
    // The clock captures the variable by reference, so assigning to it moves time forward for the
    // code under test.
    AnalyticsUtils::Services().realtimeSinceStartup = [&] { return now; };
    AnalyticsUtils::modeSelected = "freeride";
    SetMission(eMission::Freeride, 0);
    AnalyticsUtils::SendMissionInitialized();
    now = 130.0;
    AnalyticsUtils::SendMissionInitialized();  // already timing: no second start
    now = 175.6;
    // The play lasted from 100 to 175.6, and 75.6 is cut to 75. Had the second initialisation
    // restarted the timing at 130, the result would be 45.
    AnalyticsUtils::SendFreeRideFinished(3);
    AnalyticsUtils::SendFreeRideFinished(3);  // no longer timing
    EXPECT_EQ(Sent(), (Strings{"freeride(initialized=1)", "freeride(finished=1,time_played=75,games_played=3)"}));
}

TEST_F(AnalyticsUtilsTest, EventLogFileHoldsOneJsonLinePerRecord) {
    const auto file = dir.Path() / "events.jsonl";
    // A separate service writes to the file, so the fixture's own in-memory records are not
    // involved.
    LocalAnalyticsService logged(file);
    logged.LogEvent("dropped", {});  // collection is off until the services start
    logged.SetCollectionEnabled(true);
    // The values are given exact types so that each picks its intended variant alternative; text
    // is written in quotes and the integer without them.
    logged.LogEvent("missions", {{"lose", std::string("park - 003")}, {"n", std::int64_t{2}}});
    logged.SetUserProperty("Sound", "activated");
    // The service is still alive while the file is read, so each record has to reach the file when
    // it is logged, not when the service is destroyed.
    std::ifstream in(file);
    std::string first, second, third;
    std::getline(in, first);
    std::getline(in, second);
    // A failed third read shows that the event logged before collection was enabled left no line,
    // not even a blank one.
    EXPECT_FALSE(std::getline(in, third));
    EXPECT_EQ(first, R"({"event":"missions","params":{"lose":"park - 003","n":2}})");
    EXPECT_EQ(second, R"({"property":"Sound","value":"activated"})");
}

TEST(AnalyticsNames, RemoteTextIsReducedToWhatNamesAllow) {
    // Only ASCII letters, digits and underscores survive, and everything before the first letter
    // is dropped, so "__9abc" gives "abc" and "123" gives nothing. Both bytes of an accented UTF-8
    // letter are removed. The 52-letter input is cut to 40 characters.
    const std::pair<const char*, const char*> cases[] = {
        {"default", "default"},
        {"exp_B-2", "exp_B2"},
        {"__9abc", "abc"},
        {"a b\nc\"d';DROP", "abcdDROP"},
        {"\xc3\xa9t\xc3\xa9", "t"},
        {"", ""},
        {"123", ""},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyzabcdefghijklmn"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(AnalyticsManager::SanitizeName(in), out) << in;
}
