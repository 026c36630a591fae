/*
 * The start-up of the online services is tested from the dependency check to the services it
 * brings up: crash collection, analytics, remote config, push messages and invitation links. The
 * check, the links and some queued actions come from other threads, while their effects are looked
 * for after stepping the world on the test thread. Much of the state is static and outlives a
 * single object, so the fixture resets it around each test. The stored session counter decides
 * whether an invitation link is taken at all.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/DeepLinkService.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/PushMessagingManager.h"
#include "platform/RemoteConfigManager.h"
#include "platform/ServicesInit.h"
#include "tests/platform/AnalyticsFixture.h"
#include "tests/platform/ThreadSafeLog.h"

using engine::LogLevel;
using engine::PlayerPrefs;
using Strings = std::vector<std::string>;

namespace {

class ServicesInitTest : public platformtest::AnalyticsFixture {
protected:
    // Queued actions, link state and service callbacks are static, so leftovers from an earlier
    // test would leak into this one. The remote config and push objects are made first because the
    // start-up works with them once its check has answered.
    ServicesInitTest() {
        service->SetCollectionEnabled(false);  // as at a real start: the start-up switches it on
        DeepLinkService::Reset();
        PushMessagingManager::ResetService();
        ServicesInit::InviteActions().Clear();
        ServicesInit::Services() = {};
        LocalRemoteConfigService::Options options;
        options.file = dir.Path() / "remote_config.json";
        remote = engine::GameObject::Create("Remote")->AddComponent<RemoteConfigManager>(
            std::make_unique<LocalRemoteConfigService>(options));
        push = engine::GameObject::Create("Push")->AddComponent<PushMessagingManager>();
    }
    // The callbacks in Services() capture this fixture, so they must be gone before it is.
    ~ServicesInitTest() override {
        DeepLinkService::Reset();
        ServicesInit::Services() = {};
    }

    /// A start-up over a dependency check that answers `status` from its worker thread.
    ServicesInit* Start(const std::string& status = ServicesDependencies::kAvailable) {
        ServicesDependencies::Settings settings;
        settings.status = status;
        auto* s = engine::GameObject::Create("Services")->AddComponent<ServicesInit>(
            std::make_shared<ServicesDependencies>(settings));
        // Wait for this start-up's own step: the push service may already be up from an earlier one.
        if (status == ServicesDependencies::kAvailable) {
            EXPECT_TRUE(StepUntil([s] { return s->Initialized(); }));
        }
        // Push messaging comes up whatever the status is, so this wait also serves the "missing"
        // case, where Initialized() of the start-up stays false.
        EXPECT_TRUE(StepUntil([] { return PushMessagingManager::Instance()->Initialized(); }));
        return s;
    }

    /// Steps until `done`; the check answers on a worker, so this bounds a wait, not a speed.
    template <class F> bool StepUntil(F done) {
        // Each turn sleeps at least a millisecond, so a check that never answers ends the wait
        // after 5000 turns, in no less than five seconds, instead of hanging the run.
        for (int i = 0; i < 5000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return done();
    }

    /// Links as the referral code takes them.
    void RecordReferrals(bool accept) {
        // Both callbacks only record what they were given. The value returned by the second one
        // decides whether the referral events are sent: a link that is not accepted leaves just
        // app_started().
        ServicesInit::Services().setReferred = [this](bool r) { referred.push_back(r); };
        ServicesInit::Services().storeDynamicLinkInvitation = [this, accept](const std::string& link) {
            stored.push_back(link);
            return accept;
        };
    }

    RemoteConfigManager* remote = nullptr;
    PushMessagingManager* push = nullptr;
    std::vector<bool> referred;
    Strings stored;
};

}  // namespace

TEST_F(ServicesInitTest, AvailableServicesStartAnalyticsRemoteConfigAndPush) {
    ServicesInit* services = Start();
    EXPECT_EQ(services->Session(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("session_counter"), 1);
    EXPECT_TRUE(services->Initialized());
    EXPECT_TRUE(services->dependencies().CrashCollectionEnabled());
    EXPECT_TRUE(service->CollectionEnabled());
    EXPECT_EQ(Sent(), Strings{"app_started()"});
    // The fetch may already have finished by the time the waits in Start() end, so either state
    // proves that it was begun.
    EXPECT_TRUE(remote->IsFetching() || remote->IsInitialized());
    EXPECT_EQ(ServicesInit::Instance(), services);
}

TEST_F(ServicesInitTest, MissingDependenciesStillStartRemoteConfigAndPush) {
    platformtest::ThreadSafeLog log;
    ServicesInit* services = Start("missing");
    EXPECT_FALSE(services->Initialized());
    EXPECT_FALSE(services->dependencies().CrashCollectionEnabled());
    EXPECT_FALSE(service->CollectionEnabled());
    // The reported status is itself "missing", so this looks for one error that names it.
    EXPECT_EQ(log.Count(LogLevel::Error, "missing"), 1);
    EXPECT_TRUE(remote->IsFetching() || remote->IsInitialized());
    EXPECT_FALSE(DeepLinkService::Subscribed());
    // Even a direct call sends nothing, because collection was never switched on.
    AnalyticsUtils::SendAppStarted();
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(ServicesInitTest, InvitationLinkCountsOnlyInTheFirstSession) {
    struct Case {
        int storedSessions;
        bool accept;
        const char* link;
        std::vector<bool> referred;
        Strings stored;
        Strings events;
    };
    // This string has to outlive the table, which keeps just a pointer to its characters.
    const std::string tooLong(DeepLinkService::kMaxLinkLength + 1, 'x');
    // Control characters are removed from the link, so the first case is stored without its
    // newline and \x01. Of two usable links just the first is taken, which is why "second" appears
    // in the third case alone. The last case starts with one stored session, so this start is the
    // second and neither callback runs.
    const Case cases[] = {
        {0, true, "https://citydrive.invalid/invite?u=12\n\x01", {true}, {"https://citydrive.invalid/invite?u=12"},
         {"app_started()", "referral_share_instalation()", "referral_share_instalation_android()"}},
        {0, false, "https://citydrive.invalid/invite?u=3", {true}, {"https://citydrive.invalid/invite?u=3"}, {"app_started()"}},
        // Too long: dropped whole (never cut into another link); the handler waits for a usable one.
        {0, true, tooLong.c_str(), {true}, {"https://citydrive.invalid/invite?u=second"},
         {"app_started()", "referral_share_instalation()", "referral_share_instalation_android()"}},
        {1, true, "https://citydrive.invalid/invite?u=12", {}, {}, {"app_started()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The start-up adds one to this number, so a stored 0 makes the coming start the first
        // session.
        PlayerPrefs::SetInt("session_counter", c.storedSessions);
        referred.clear();
        stored.clear();
        service->ClearRecords();
        RecordReferrals(c.accept);
        ServicesInit* services = Start();
        // Delivered from another thread, as the link service does.
        std::thread([link = std::string(c.link)] { DeepLinkService::Deliver(link); }).join();
        // Each thread is joined before the next one starts, which fixes the order of the two
        // links.
        std::thread([] { DeepLinkService::Deliver("https://citydrive.invalid/invite?u=second"); }).join();
        Step(3);
        EXPECT_EQ(referred, c.referred);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(Sent(), c.events);
        // The old start-up has to go before the next case makes its own.
        engine::Object::Destroy(services->gameObject());
        Step();
    }
}

TEST_F(ServicesInitTest, QueuedActionsRunOnePerFrameOldestFirst) {
    Start();
    std::vector<int> ran;
    // The actions are pushed on another thread but run inside Step(), after the join, so the
    // vector needs no lock.
    std::thread([&] {
        for (int i = 1; i <= 3; ++i) ServicesInit::InviteActions().Push([&ran, i] { ran.push_back(i); });
    }).join();
    // The fourth step finds the queue empty and must not run the last action again.
    const std::vector<std::vector<int>> expected = {{1}, {1, 2}, {1, 2, 3}, {1, 2, 3}};
    for (const auto& after : expected) {
        Step();
        EXPECT_EQ(ran, after);
    }
}

TEST_F(ServicesInitTest, PushTokensStayOutOfTheLogs) {
    // Listening starts before the token is delivered, so a log line written at once would be
    // caught as well as one written after registration.
    platformtest::ThreadSafeLog log;
    PushMessagingManager::DeliverToken("secret-token-123");
    PushMessagingManager::DeliverMessage("sender\x1b[2J");
    Step();  // not registered yet: nothing handled
    EXPECT_EQ(log.Count(LogLevel::Debug, "Received a new message from: "), 0);
    Start();
    Step();
    EXPECT_EQ(log.Count(LogLevel::Debug, "secret-token-123"), 0);
    // The message delivered before the start is kept and handled afterwards. The escape character
    // in the sender is shown as "?", so it cannot act on a terminal that prints the log.
    EXPECT_EQ(log.Count(LogLevel::Debug, "Received a new message from: sender?[2J"), 1);
}

// The counter is raised once for each start-up object and survives Restart() in the stored
// preferences, so three rounds read 1, 2 and 3.
TEST_F(ServicesInitTest, SessionCounterCountsEachProcessOnce) {
    for (int session = 1; session <= 3; ++session) {
        Restart();
        auto* object = engine::GameObject::Create("Services");
        auto* services = object->AddComponent<ServicesInit>();
        object->SetActive(false);
        object->SetActive(true);  // enabled again within the process: not a new session
        EXPECT_EQ(services->Session(), session);
        EXPECT_EQ(PlayerPrefs::GetInt("session_counter"), session);
        engine::Object::Destroy(object);
        Step();
    }
}
