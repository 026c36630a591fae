/*
 * SocialPlatformHandler is tested over LocalGameServices, which takes the place of the real game
 * service, and a ConnectionCheck with a chosen answer. Sign-in comes first: it must end with one
 * answer, by reply or by time-out, and the service calls depend on it. Leaderboards, achievements
 * and events are then asked through the handler, with answers arriving as the world is stepped.
 * The remaining tests cover progress kept on disk, the stored player category, the connection
 * probe and the milestone text format.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <thread>

#include "core/Configuration.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/GameServicesEvents.h"
#include "platform/MilestoneSerializer.h"
#include "platform/SocialPlatformHandler.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

using engine::PlayerPrefs;
using SignIn = LocalGameServices::SignIn;

namespace {

class SocialPlatformHandlerTest : public testsupport::GameWorldFixture {
protected:
    SocialPlatformHandlerTest() { PlayerPrefs::Open(dir.Path()); }
    // Members are destroyed after this body, so the preferences are closed while their temporary
    // folder still exists.
    ~SocialPlatformHandlerTest() override {
        engine::Time::SetTimeScale(1.0f);
        PlayerPrefs::Close();
    }

    /// A handler over an in-memory stand-in and a connection check answering `online`.
    SocialPlatformHandler* Make(SignIn signIn, double delay, bool online = true) {
        LocalGameServices::Settings settings;
        settings.signIn = signIn;
        settings.signInDelaySeconds = delay;
        services = std::make_shared<LocalGameServices>(settings);
        // The probe answers on its own thread and HasConnection() is false until then. The loop
        // below waits for it, or the tests that need a connection would depend on timing.
        connection = std::make_shared<ConnectionCheck>("", [online] { return online; });
        handler = engine::GameObject::Create("Social")->AddComponent<SocialPlatformHandler>(services, connection);
        while (!connection->Known()) std::this_thread::yield();
        return handler;
    }

    /// Signs in and steps until the answer.
    void SignInNow() {
        handler->Login();
        // Sixty steps are one second, enough for the zero delay used by the callers. A failed
        // ASSERT leaves just this helper, and the calling test still goes on.
        Step(60);
        ASSERT_TRUE(handler->Logued());
    }

    testsupport::TempDir dir;
    std::shared_ptr<LocalGameServices> services;
    std::shared_ptr<ConnectionCheck> connection;
    SocialPlatformHandler* handler = nullptr;
};

}  // namespace

TEST_F(SocialPlatformHandlerTest, SignInEndsWithTheAnswerOrAfterFiveSecondsOfRealTime) {
    struct Case {
        const char* label;
        SignIn signIn;
        double delay;
        float timeScale;
        std::vector<bool> at4_9s;  // answers heard after 4.98 s
        std::vector<bool> at6s;    // answers heard after 6 s
        bool canceledStored;
    };
    // The last two cases show that the limit and the service's delay run on real time: with the
    // game stopped the time-out still comes, and at a scale of 0.0001 the answer still arrives
    // after 2 s. A refusal is stored as canceled, but a time-out is not.
    const Case cases[] = {
        {"answer after 2 s", SignIn::Succeed, 2.0, 1.0f, {true}, {true}, false},
        {"refused after 1 s", SignIn::Refuse, 1.0, 1.0f, {false}, {false}, true},
        {"never answers", SignIn::Never, 0.0, 1.0f, {}, {false}, false},
        {"never answers while the game is stopped", SignIn::Never, 0.0, 0.0f, {}, {false}, false},
        {"slowed game still answers in real time", SignIn::Succeed, 2.0, 0.0001f, {true}, {true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The refused case leaves its canceled mark in the preferences, and the cases after it
        // expect none.
        PlayerPrefs::DeleteAll();
        Make(c.signIn, c.delay);
        engine::Time::SetTimeScale(c.timeScale);
        std::vector<bool> answers;
        handler->Login([&](bool ok) { answers.push_back(ok); });
        EXPECT_EQ(handler->StateLogin(), LoginState::InitLogin);
        // 299 steps of a sixtieth of a second are 4.98 s, just before the limit. With the 61 below
        // they make 360 steps, or 6 s.
        Step(299);
        EXPECT_EQ(answers, c.at4_9s);
        Step(61);
        EXPECT_EQ(answers, c.at6s);
        EXPECT_EQ(handler->StateLogin(), LoginState::LoginComplete);
        EXPECT_EQ(Configuration::Instance().getGPSLoginCanceled(), c.canceledStored);
        engine::Time::SetTimeScale(1.0f);
        // The callback holds a reference to this turn's answers, so the handler is removed before
        // the vector goes out of scope.
        engine::Object::Destroy(handler->gameObject());
        Step();
    }
}

TEST_F(SocialPlatformHandlerTest, SignInWhenAlreadySignedInAnswersAtOnceAndStopsTheWatch) {
    Make(SignIn::Succeed, 0.0);
    SignInNow();
    // Counted before the second Login(), to show below that it is answered without asking the
    // service again.
    const int requests = services->AuthenticateRequests();
    std::vector<bool> answers;
    handler->Login([&](bool ok) { answers.push_back(ok); });
    // No step has run yet, so the callback must have been called inside Login() itself.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(handler->StateLogin(), LoginState::LoginComplete);
    // 400 steps are about 6.7 s, well past the five-second limit.
    Step(400);  // no time-out may follow
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(services->AuthenticateRequests(), requests);
}

TEST_F(SocialPlatformHandlerTest, LateAnswerAfterTheTimeOutUpdatesStateButCallsNoOneAgain) {
    // The service answers after 7 s, two seconds behind the limit. The caller has then already
    // heard false and must not be called again, but the late success still replaces "GUEST" with
    // the player's name.
    Make(SignIn::Succeed, 7.0);
    EXPECT_EQ(handler->getUserName(), "GUEST");
    std::vector<bool> answers;
    handler->Login([&](bool ok) { answers.push_back(ok); });
    Step(8 * 60);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(handler->getUserName(), "Player");
    EXPECT_FALSE(Configuration::Instance().getGPSLoginCanceled());
}

TEST_F(SocialPlatformHandlerTest, LeaderboardRowsAreBoundedAndNamedByUserId) {
    struct Case {
        int scores;
        int rows;
    };
    // In order: fewer scores than rows, so seven blank rows fill up the list; more scores than
    // rows, so the lowest two are left out; no scores at all; and no rows asked for, which still
    // calls back once with an empty list.
    const Case cases[] = {{3, 10}, {12, 10}, {0, 4}, {5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scores << " scores, " << c.rows << " rows");
        Make(SignIn::Succeed, 0.0);
        // The handler's key has to reappear in each row that holds a score.
        handler->key = 7;
        SignInNow();
        // User ids sort opposite to the scores, so the platform's profile order differs from the rows'.
        for (int i = 0; i < c.scores; ++i) {
            const std::string id = "user" + std::string(1, static_cast<char>('a' + i));
            services->AddPlayer(id, "Name " + id, "pic_" + id);
            services->SetScore("board", id, 100 * (i + 1));
        }
        std::vector<std::vector<sLeaderboardUserInfo>> calls;
        handler->GetLeaderboardDescriptions("board", c.rows, [&](const auto& rows) { calls.push_back(rows); });
        Step(3);
        // ASSERT, because calls[0] below would be out of range if no answer had come.
        ASSERT_EQ(calls.size(), 1u);
        const auto& rows = calls[0];
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows));
        for (int r = 0; r < c.rows; ++r) {
            SCOPED_TRACE(r);
            if (r < c.scores) {
                // The best score belongs to the last letter. With 12 scores, row 0 is 'a' + 11,
                // "userl" with 1200 points, and row 9 is "userc" with 300. Pairing names by
                // position instead of by user id would fail here.
                const std::string id = "user" + std::string(1, static_cast<char>('a' + c.scores - 1 - r));
                EXPECT_EQ(rows[r].points, 100 * (c.scores - r));
                EXPECT_EQ(rows[r].rank, r + 1);
                EXPECT_EQ(rows[r].name, "Name " + id);
                EXPECT_EQ(rows[r].image, "pic_" + id);
                EXPECT_EQ(rows[r].key, 7);
            } else {
                EXPECT_EQ(rows[r].points, 0);
                EXPECT_EQ(rows[r].name, "");
                EXPECT_EQ(rows[r].rank, 0);
            }
        }
        engine::Object::Destroy(handler->gameObject());
        Step();
    }
}

TEST_F(SocialPlatformHandlerTest, ServiceCallsNeedASignInAndLeaderboardsAConnection) {
    struct Case {
        bool signedIn;
        bool online;
    };
    // The missing pair, signed in and online, is the working case that the leaderboard test above
    // covers.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "signed in " << c.signedIn << ", online " << c.online);
        Make(SignIn::Succeed, 0.0, c.online);
        if (c.signedIn) SignInNow();
        // Put straight into the service as a base value, so a report that was held back reads as 5
        // and one that got through as 900.
        services->SetScore("board", "local", 5);
        int calls = 0;
        handler->GetLeaderboardDescriptions("board", 10, [&](const auto&) { ++calls; });
        handler->ReportScore(900, "board");
        handler->Achievements().UnlockingAchievement("ach");
        GameServicesEvents(*handler).IncrementEvent("ev", 3);
        Step(3);
        // The leaderboard request is dropped without calling back, not answered with an empty
        // list.
        EXPECT_EQ(calls, 0);
        std::vector<LocalGameServices::Score> scores;
        // Read from the service directly, since the handler would refuse the request in these
        // cases. The answers arrive with the next Step().
        services->LoadScores("board", [&](auto s) { scores = std::move(s); });
        std::vector<LocalGameServices::Achievement> achievements;
        services->LoadAchievements([&](auto a) { achievements = std::move(a); });
        Step();
        ASSERT_EQ(scores.size(), 1u);
        // Being offline does not hold back scores, achievements or events; only the sign-in
        // matters for them.
        EXPECT_EQ(scores[0].value, c.signedIn ? 900 : 5);
        EXPECT_EQ(achievements.size(), c.signedIn ? 1u : 0u);
        EXPECT_EQ(services->EventCount("ev"), c.signedIn ? 3u : 0u);
        engine::Object::Destroy(handler->gameObject());
        Step();
    }
}

TEST_F(SocialPlatformHandlerTest, AchievementIsAnsweredEmptyFirstThenWithItsState) {
    Make(SignIn::Succeed, 0.0);
    SignInNow();
    handler->Achievements().UnlockingAchievement("ach_drift");
    handler->Achievements().IncrementAchievement("ach_speed", 40.0);
    std::vector<std::optional<LocalGameServices::Achievement>> heard;
    handler->Achievements().getAchievement("ach_drift", [&](const auto& a) { heard.push_back(a); });
    // The first answer comes inside the call, before any step, and is empty. Callers must
    // therefore expect to be called twice for a known achievement, the second time with its state.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].has_value());
    Step();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1]->completed);
    int speedCalls = 0;
    handler->Achievements().getAchievement("ach_none", [&](const auto&) { ++speedCalls; });
    Step();
    EXPECT_EQ(speedCalls, 1);  // only the immediate empty answer for an unknown id
}

TEST_F(SocialPlatformHandlerTest, ProgressIsKeptInTheDataFolderAndAnUnreadableFileIsLeftAlone) {
    const auto file = dir.Path() / "game_services.json";
    {
        // The inner scope ends this object before another one opens the same file.
        LocalGameServices first(LocalGameServices::Settings{}, file);
        first.Authenticate({});
        // Sign-in is answered as time is ticked, so it has to be finished before the score is
        // reported.
        first.Tick(1.0);
        first.ReportScore(1234, "board");
        first.ReportProgress("ach", 100.0);
    }
    LocalGameServices second(LocalGameServices::Settings{}, file);
    std::vector<LocalGameServices::Score> scores;
    second.LoadScores("board", [&](auto s) { scores = std::move(s); });
    // A tick of zero seconds is enough to hand out the waiting answer; no sign-in is needed for
    // reading.
    second.Tick(0.0);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].value, 1234);

    // The unnamed stream closes at the end of this statement, so the damaged text is on disk
    // before the third object reads it.
    std::ofstream(file) << "{ damaged";
    LocalGameServices third(LocalGameServices::Settings{}, file);
    third.Authenticate({});
    third.Tick(1.0);
    // This report would normally be written to the file. After a failed read it must not be, or
    // the player's earlier progress would be overwritten for good.
    third.ReportScore(1, "board");
    EXPECT_EQ(engine::DataFolder::Read(file).value_or(""), "{ damaged");
}

TEST_F(SocialPlatformHandlerTest, StoredPlayerCategory) {
    // -100 is used by this table to mean that no value is stored. A missing key and the unknown
    // number 9 both fall back to churner.
    const std::pair<int, ePlayerStatType> cases[] = {
        {-100, ePlayerStatType::churner}, {0, ePlayerStatType::churner}, {2, ePlayerStatType::lowNPSpenders},
        {3, ePlayerStatType::highNPSpenders}, {9, ePlayerStatType::churner}};
    for (const auto& [stored, expected] : cases) {
        if (stored == -100) PlayerPrefs::DeleteKey("PlayerStatType");
        else PlayerPrefs::SetInt("PlayerStatType", stored);
        // No case expects this start value, so it would reveal a callback that was not called
        // before GetPlayerStatType returned.
        ePlayerStatType heard = ePlayerStatType::uncategorized;
        SocialPlatformHandler::GetPlayerStatType([&](ePlayerStatType t) { heard = t; });
        EXPECT_EQ(heard, expected) << stored;
    }
}

TEST(ConnectionCheckTest, NeverBlocksTheCaller) {
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    ConnectionCheck check("", [&] {
        std::unique_lock lock(mutex);
        // The condition is checked under the lock, so a chance wake-up does not end the wait, and
        // a release that came before the wait is not missed.
        released.wait(lock, [&] { return open; });
        return true;
    });
    // EXPECT lets the test go on to release the probe after a failure; returning here would leave
    // it waiting.
    EXPECT_FALSE(check.HasConnection());  // answers while the probe is still stuck
    EXPECT_FALSE(check.Known());
    {
        // The flag changes under the same mutex the probe waits with. Otherwise the change could
        // fall between its check and its sleep, and the wake-up would be lost.
        std::lock_guard lock(mutex);
        open = true;
    }
    released.notify_all();
    while (!check.Known()) std::this_thread::yield();
    EXPECT_TRUE(check.HasConnection());
}

TEST(MilestoneSerializerTest, PairsRoundTrip) {
    EXPECT_EQ(MilestoneSerializer::Serialize("gold", "3"), "\"gold\":\"3\"");
    const std::string two = MilestoneSerializer::Serialize("m7", "gold", "3");
    EXPECT_EQ(two, "\"id\":\"m7\",\"gold\":\"3\"");
    // The piece without a colon is dropped and the pairs before it are kept.
    const auto map = MilestoneSerializer::DesSerializeFromString(two + ",\"broken\"");
    EXPECT_EQ(map, (std::map<std::string, std::string>{{"id", "m7"}, {"gold", "3"}}));
    const std::string longText(1500, 'a');
    const auto bytes = MilestoneSerializer::SerializeToByteArray(longText);
    // The byte form holds 1024 characters, so the last 476 of the 1500 are lost.
    EXPECT_EQ(MilestoneSerializer::DeserializeFromByteArray(bytes), std::string(1024, 'a'));
    const auto shortBytes = MilestoneSerializer::SerializeToByteArray("ab");
    // Short text is filled up with zero bytes, 2 + 1022 = 1024, and they are still there after
    // reading back. A caller comparing with the plain text has to cut them off first.
    EXPECT_EQ(MilestoneSerializer::DeserializeFromByteArray(shortBytes), std::string("ab") + std::string(1022, '\0'));
}
