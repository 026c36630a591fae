/*
 * Checks how configuration values are read around a fetch: built-in defaults first, then the
 * fetched JSON once it has been activated. MakeManager writes the JSON and hands a local service
 * to a new manager; Initialize starts the fetch, which ends on a worker thread, so tests poll with
 * StepUntil and count its events in atomics. Log lines serve as evidence of the outcome and of
 * activation. The reads are static, and a manager must be destroyed before another can become the
 * current instance.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/PlatformComponents.h"
#include "platform/RemoteConfigManager.h"
#include "tests/platform/ThreadSafeLog.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

using engine::LogLevel;

namespace {

class RemoteConfigManagerTest : public testsupport::GameWorldFixture {
protected:
    /// A registered manager over the local stand-in reading `json` (no file when empty).
    RemoteConfigManager* MakeManager(const std::string& json, FetchOutcome outcome = FetchOutcome::Success,
                                     std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
        LocalRemoteConfigService::Options options;
        options.file = dir.Path() / "remote_config.json";
        options.outcome = outcome;
        options.delay = delay;
        // An empty text writes nothing, and leaves any file from an earlier call in the same test
        // where it is. Otherwise the temporary stream closes with the statement, before the
        // service is built.
        if (!json.empty()) std::ofstream(options.file) << json;
        auto* object = engine::GameObject::Create("Services");
        // The service belongs to the manager from here on; the returned pointer is valid only
        // until the object is destroyed.
        return object->AddComponent<RemoteConfigManager>(std::make_unique<LocalRemoteConfigService>(options));
    }

    /// Steps frames until `done` holds; the fetch runs on a worker, so this bounds a wait, not a speed.
    template <class F> bool StepUntil(F done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            // Sleeping gives the worker time and Step gives the world a frame; 5000 rounds make at
            // least five seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return done();
    }

    // Exactly one activation line must be in the given log, so a log that spans several successful
    // fetches would not do; the test of the outcomes therefore opens a new one for each case.
    static bool Activated(const platformtest::ThreadSafeLog& lines) {
        return lines.Count(LogLevel::Debug, "Remote data loaded and ready (last fetch time ") == 1;
    }

    testsupport::TempDir dir;
    platformtest::ThreadSafeLog log;
};

}  // namespace

TEST_F(RemoteConfigManagerTest, ReadsBuiltInDefaultsBeforeTheFirstFetch) {
    struct Case {
        const char* key;
        std::string text;
        std::int64_t whole;
        double number;
        bool flag;
    };
    // Whole numbers are cut off, not rounded: "1.5" reads as 1 and "0.75" as 0. A number counts as
    // true when it is not zero, even 0.05, whose whole part is 0. "3;3" is not a number, so it
    // gives 0 and false, not 3.
    const Case cases[] = {
        {"show_onloaded_ad", "False", 0, 0.0, false},
        {"safebox_active", "True", 1, 1.0, true},
        {"splash_time", "5", 5, 5.0, true},
        {"CarPriceMultiplier", "1.0", 1, 1.0, true},
        {"upgrade_price_modifier", "1.5", 1, 1.5, true},
        {"upgrades_base_modifier", "0.75", 0, 0.75, true},
        {"drift_score_multiplier", "0.05", 0, 0.05, true},
        {"cross_promo_mode", "0", 0, 0.0, false},
        {"CofreRewardedCount", "3;3", 0, 0.0, false},
        {"enable_rate", "", 0, 0.0, false},
        {"DailyGiftLoopList", "", 0, 0.0, false},
    };
    // With no manager at all, and with one that has not fetched yet, reads answer the same.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            // The file says 9 but Initialize is not called, so splash_time must still read 5.
            ASSERT_NE(MakeManager(R"({"splash_time": 9})"), nullptr);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.key) + (pass ? " with manager" : " without manager"));
            EXPECT_EQ(RemoteConfigManager::GetValueString(c.key), c.text);
            EXPECT_EQ(RemoteConfigManager::GetValueLong(c.key), c.whole);
            EXPECT_DOUBLE_EQ(RemoteConfigManager::GetValueDouble(c.key), c.number);
            EXPECT_EQ(RemoteConfigManager::GetValueBool(c.key), c.flag);
        }
    }
}

TEST_F(RemoteConfigManagerTest, FetchedValuesApplyOnceActivatedAndBadNumbersFallBackToTheDefault) {
    // Numbers may come as JSON numbers or as text, so 9 and "2.5" both apply. "lots" and "many"
    // cannot be read as numbers and exercise the fallback.
    RemoteConfigManager* manager = MakeManager(R"({
        "splash_time": 9, "CarPriceMultiplier": "2.5", "safebox_active": "false",
        "rewarded_silver": "lots", "enable_rate": "many", "DailyGiftLoopList": "1;2;3",
        "FreePackConfig": {"enabled": true}
    })");
    manager->Initialize();
    // Waits for activation and not merely for the end of the fetch, because the fetched values
    // apply only from then on.
    ASSERT_TRUE(StepUntil([&] { return Activated(log); }));
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(log.Count(LogLevel::Debug, "Fetch completed successfully!"), 1);
    EXPECT_EQ(RemoteConfigManager::GetValueLong("splash_time"), 9);
    EXPECT_DOUBLE_EQ(RemoteConfigManager::GetValueDouble("CarPriceMultiplier"), 2.5);
    EXPECT_FALSE(RemoteConfigManager::GetValueBool("safebox_active"));
    EXPECT_EQ(RemoteConfigManager::GetValueString("DailyGiftLoopList"), "1;2;3");
    EXPECT_EQ(RemoteConfigManager::GetValueString("FreePackConfig"), R"({"enabled":true})");
    // Not numbers: the key's built-in default in the type asked for, or 0 without one.
    EXPECT_EQ(RemoteConfigManager::GetValueLong("rewarded_silver"), 2000);
    EXPECT_EQ(RemoteConfigManager::GetValueLong("enable_rate"), 0);
    // Keys the remote side does not hold keep their defaults.
    EXPECT_EQ(RemoteConfigManager::GetValueLong("safebox_hours"), 24);
}

TEST_F(RemoteConfigManagerTest, EveryOutcomeRaisesTheEventExactlyOnceAndReleasesStartUp) {
    struct Case {
        FetchOutcome outcome;
        const char* line;
        std::int64_t splashTime;
    };
    const Case cases[] = {
        {FetchOutcome::Success, "Fetch completed successfully!", 9},
        {FetchOutcome::Failure, "Fetch encountered an error.", 5},
        {FetchOutcome::Cancelled, "Fetch canceled.", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        platformtest::ThreadSafeLog caseLog;
        RemoteConfigManager* manager = MakeManager(R"({"splash_time": 9})", c.outcome, std::chrono::milliseconds(20));
        std::atomic<int> heard{0};
        manager->AddFetchCompleted([&] { ++heard; });
        manager->Initialize();
        manager->Initialize();  // one fetch per process, however often start-up asks
        ASSERT_TRUE(StepUntil([&] { return heard.load() > 0; }));
        if (c.outcome == FetchOutcome::Success) {
            // The event may come before activation, and reading splash_time too early would still
            // give 5.
            ASSERT_TRUE(StepUntil([&] { return Activated(caseLog); }));
        }
        // Three more frames give a duplicate event the chance to show up in the count.
        Step(3);
        EXPECT_EQ(heard.load(), 1);
        EXPECT_TRUE(manager->IsInitialized());
        EXPECT_EQ(caseLog.Count(LogLevel::Debug, c.line), 1);
        EXPECT_EQ(RemoteConfigManager::GetValueLong("splash_time"), c.splashTime);
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(RemoteConfigManagerTest, ForcedDefaultsCompleteWithinInitialize) {
    RemoteConfigManager* manager = MakeManager(R"({"splash_time": 9})");
    manager->m_IsForceDefault = true;
    int heard = 0;
    manager->AddFetchCompleted([&] { ++heard; });
    manager->Initialize();
    // No frame has been stepped: the handler ran inside Initialize, so a plain int is enough.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsFetching());
    Step(5);
    EXPECT_EQ(RemoteConfigManager::GetValueLong("splash_time"), 5);
    // The lines for success, failure and cancellation all begin with Fetch, so none of these
    // outcomes was logged.
    EXPECT_EQ(log.Count(LogLevel::Debug, "Fetch"), 0);
}

TEST_F(RemoteConfigManagerTest, LateSubscribersHearAtOnceAndHandlersMayUnsubscribeThemselves) {
    RemoteConfigManager* manager = MakeManager("");
    std::atomic<int> selfRemoving{0};
    std::atomic<int> removedBefore{0};
    // Declared before the lambda, which captures it by reference and reads the id only when the
    // event comes; by then the assignment has run, as Initialize is called later.
    RemoteConfigManager::SubscriptionId self = 0;
    self = manager->AddFetchCompleted([&] {
        ++selfRemoving;
        manager->RemoveFetchCompleted(self);
    });
    const auto removed = manager->AddFetchCompleted([&] { ++removedBefore; });
    manager->RemoveFetchCompleted(removed);
    manager->Initialize();
    ASSERT_TRUE(StepUntil([&] { return manager->IsInitialized(); }));
    int late = 0;
    // The event has already been raised, so the handler runs inside this call and late is 1 on the
    // next line.
    manager->AddFetchCompleted([&] { ++late; });
    EXPECT_EQ(late, 1);
    manager->OnFetchCompleted();  // the event is raised once only
    EXPECT_EQ(selfRemoving.load(), 1);
    EXPECT_EQ(removedBefore.load(), 0);
    EXPECT_EQ(late, 1);
}

TEST_F(RemoteConfigManagerTest, AnUnreadableFileFailsTheFetchAndKeepsDefaults) {
    RemoteConfigManager* manager = MakeManager(R"({"splash_time": 9,)");
    std::atomic<int> heard{0};
    manager->AddFetchCompleted([&] { ++heard; });
    manager->Initialize();
    ASSERT_TRUE(StepUntil([&] { return heard.load() == 1; }));
    EXPECT_EQ(log.Count(LogLevel::Debug, "Fetch encountered an error."), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "remote_config.json: not valid JSON"), 1);
    EXPECT_EQ(RemoteConfigManager::GetValueLong("splash_time"), 5);
}

TEST_F(RemoteConfigManagerTest, ASecondManagerRemovesItselfAndDestroyingMidFetchIsSafe) {
    // Ten seconds keep the fetch pending, so that the destruction below meets it midway.
    RemoteConfigManager* first = MakeManager("", FetchOutcome::Success, std::chrono::milliseconds(10000));
    RemoteConfigManager* second = MakeManager("");
    EXPECT_EQ(RemoteConfigManager::Instance(), first);
    Step();
    EXPECT_EQ(RemoteConfigManager::Instance(), first);
    (void)second;
    std::atomic<int> heard{0};
    first->AddFetchCompleted([&] { ++heard; });
    first->Initialize();
    // Destroying the manager while the fetch waits cancels it; the event still comes once.
    engine::Object::DestroyImmediate(first->gameObject());
    // Checked without stepping a frame: the cancelled fetch reports before DestroyImmediate
    // returns.
    EXPECT_EQ(heard.load(), 1);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Fetch canceled."), 1);
    EXPECT_EQ(RemoteConfigManager::Instance(), nullptr);
}

TEST_F(RemoteConfigManagerTest, AdsSwitchesComeFromTheirDefaultText) {
    const AdsRemoteController ads = RemoteConfigManager::adsRemoteController();
    EXPECT_FALSE(ads.banner_enabled);
    EXPECT_TRUE(ads.interstitial_enabled);
    EXPECT_TRUE(ads.reward_enabled);
    EXPECT_TRUE(ads.rewardinterstitial_enabled);  // absent from the text: class default
    EXPECT_TRUE(ads.onload_enabled);
}

TEST_F(RemoteConfigManagerTest, TheStartUpDocumentCanForceTheDefaults) {
    // Must come before the template is instantiated, because the document names the component only
    // by its type text.
    PlatformComponents::Register();
    std::string error;
    const auto document = engine::Template::FromJson(
        "Services.json",
        nlohmann::json::parse(R"({"name": "Services", "components": [{"type": "RemoteConfigManager", "fields": {"m_IsForceDefault": true}}]})"),
        &error);
    ASSERT_NE(document, nullptr) << error;
    ASSERT_NE(document->Instantiate(), nullptr);
    RemoteConfigManager* manager = RemoteConfigManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->Initialize();
    // Expected without a wait or a frame, as forced defaults complete within Initialize; the field
    // from the document must therefore be set by then.
    EXPECT_TRUE(manager->IsInitialized());
}

// The file stands for a server's answer: nested or sized past the bounds, the fetch fails with the
// file named and the defaults stay; within them a nested value arrives as its JSON text.
TEST(LocalRemoteConfigService, HostileFilesFailTheFetchWithTheFileNamed) {
    // The outer object counts as a level: 31 brackets make 32 levels and just fit, while 50000 go
    // far past the limit.
    auto nested = [](int depth) {
        return "{\"splash_time\": 9, \"deep\": " + std::string(static_cast<size_t>(depth), '[') +
               std::string(static_cast<size_t>(depth), ']') + "}";
    };
    // The third text holds 1048576 x characters plus 9 bytes around them; for it only the file
    // name is pinned, not the rest of the message.
    const struct {
        std::string text;
        const char* reason;  // empty: fetched
    } cases[] = {
        {nested(50000), "remote_config.json: nested deeper than 32 levels"},
        {nested(31), ""},
        {"{\"a\": \"" + std::string(1u << 20, 'x') + "\"}", "remote_config.json: "},
        {"[1, 2]", "remote_config.json: not a JSON object"},
    };
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        LocalRemoteConfigService::Options options;
        options.file = dir.Path() / "remote_config.json";
        std::ofstream(options.file, std::ios::binary | std::ios::trunc) << c.text;
        LocalRemoteConfigService service(options);
        // The promise carries the outcome from the callback to this thread, and get blocks until
        // it is set. The callback must come exactly once: a second set_value would throw.
        std::promise<FetchOutcome> fetched;
        service.FetchAsync(std::chrono::seconds(0), [&](FetchOutcome outcome) { fetched.set_value(outcome); });
        const FetchOutcome outcome = fetched.get_future().get();
        if (*c.reason == '\0') {
            EXPECT_EQ(outcome, FetchOutcome::Success);
            // Activation has to precede the read, since a fetch alone does not put its values in
            // force.
            service.ActivateAsync({});
            EXPECT_EQ(service.GetValue("deep")->ToString(), std::string(31, '[') + std::string(31, ']'));
        } else {
            EXPECT_EQ(outcome, FetchOutcome::Failure) << c.reason;
            EXPECT_NE(service.GetLastFetchFailureReason().find(c.reason), std::string::npos)
                << service.GetLastFetchFailureReason();
        }
    }
}
