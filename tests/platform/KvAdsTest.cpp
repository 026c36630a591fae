/*
 * Tests KvAds, the component through which the game asks for adverts and hears the results.
 * Requests go to a platform layer, and answers come back by method name through CallbackListener
 * and are handed to the registered listeners. The tests cover that delivery, including changes to
 * the list while it runs, the start with remote values, notifications, rating and the simulated
 * adverts. Listeners write into one shared journal, which gives the order across all of them. Work
 * that waits for a later frame is moved on with Step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ILanguageSource.h"
#include "engine/core/Time.h"
#include "platform/AdvertPanel.h"
#include "platform/KvAds.h"
#include "platform/SimulatedDevice.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/LogCapture.h"

using platformtest::Heard;
using platformtest::RecordingListener;

namespace {

class KvAdsTest : public platformtest::RemoteFixture {
protected:
    // With the default setup an advert request is answered false at once, so tests about delivery
    // need no frames or timers.
    KvAds* MakeAds(KvAdsSetup setup = {}) {
        return engine::GameObject::Create("KvAds")->AddComponent<KvAds>(std::move(setup));
    }

    std::unique_ptr<RecordingListener> Listener(const char* name) {
        return std::make_unique<RecordingListener>(name, journal);
    }

    // Shared by the listeners of a test, with each entry naming who heard what and with which
    // result.
    std::vector<Heard> journal;
};

/// The six advert triggers of KvAds with what their answer is heard as.
struct Trigger {
    const char* heardAs;
    void (*fire)(KvAds&);
};
const Trigger kTriggers[] = {
    {"load", [](KvAds& a) { a.OnLoaded(); }},
    {"win", [](KvAds& a) { a.OnWin(); }},
    {"lose", [](KvAds& a) { a.OnLose(); }},
    {"exit", [](KvAds& a) { a.OnApplicationExit(); }},
    {"rewarded", [](KvAds& a) { a.ShowRewardedAd("GuiDoubleCoins"); }},
    {"rewardinterstitial", [](KvAds& a) { a.ShowRewardInterstitial(); }},
};

/// A language source answering "<key>!" for every key.
class EchoLanguage : public ILanguageSource {
public:
    EchoLanguage() { Register(this); }
    ~EchoLanguage() override { Unregister(this); }
    eLanguage CurrentLanguage() const override { return eLanguage::En; }
    void SetCurrentLanguage(eLanguage) override {}
    std::string Text(std::string_view key) const override { return std::string(key) + "!"; }
};

// Keeps the kinds shown and the number of times it was hidden, so that a test can check that each
// Show has its Hide.
class CountingPanel : public IAdvertPanel {
public:
    void Show(std::string_view kind) override { shown.emplace_back(kind); }
    void Hide() override { ++hidden; }
    std::vector<std::string> shown;
    int hidden = 0;
};

}  // namespace

TEST_F(KvAdsTest, EveryResultReachesEveryListenerOnceInRegistrationOrder) {
    KvAds* ads = MakeAds();
    auto a = Listener("A"), b = Listener("B");
    ads->AddListener(a.get());
    ads->AddListener(b.get());
    ads->AddListener(a.get());  // twice on the list: hears everything twice
    std::vector<Heard> expected;
    for (const Trigger& t : kTriggers) {
        t.fire(*ads);
        // The list holds three entries, so each of the six triggers adds three records, 18 in all.
        for (const char* who : {"A", "B", "A"}) expected.push_back({who, t.heardAs, false});
    }
    EXPECT_EQ(journal, expected);

    // Removing takes off the first entry only; removing a stranger changes nothing.
    auto stranger = Listener("S");
    ads->RemoveListener(stranger.get());
    // The list A, B, A becomes B, A, so A is now heard after B.
    ads->RemoveListener(a.get());
    journal.clear();
    ads->OnWin();
    EXPECT_EQ(journal, (std::vector<Heard>{{"B", "win", false}, {"A", "win", false}}));

    ads->RemoveAllListener();
    journal.clear();
    ads->OnWin();
    EXPECT_TRUE(journal.empty());
}

TEST_F(KvAdsTest, ListenersMayChangeTheListOrFireAgainWhileAResultIsDelivered) {
    KvAds* ads = MakeAds();
    auto selfRemoving = Listener("R");
    auto removesNext = Listener("X");
    auto victim = Listener("V");
    auto destroyed = Listener("D");
    auto late = Listener("L");
    auto refire = Listener("F");
    auto last = Listener("Z");
    // A listener that takes itself off during delivery must not make the next one be skipped.
    selfRemoving->react = [&](RecordingListener& me) { ads->RemoveListener(&me); };
    removesNext->react = [&](RecordingListener&) {
        ads->RemoveListener(victim.get());
        destroyed.reset();  // destroyed mid-delivery: it leaves the list by itself
        ads->AddListener(late.get());
    };
    // The nested OnLose reaches this same listener again. Without the flag it would fire another
    // request each time and never return.
    bool fired = false;
    refire->react = [&](RecordingListener&) {
        if (!fired) {
            fired = true;
            ads->OnLose();  // a new request from inside the delivery, answered at once
        }
    };
    // The starting order is R, X, V, D, F, Z, with L left out until X adds it.
    for (auto* l : {selfRemoving.get(), removesNext.get(), victim.get(), destroyed.get(), refire.get(), last.get()})
        ads->AddListener(l);

    ads->OnWin();
    // After R and X have reacted to the win the list is X, F, Z, L. V and D are gone before their
    // turn, and L does not hear the win because it joined during that delivery. F then fires the
    // lose result, which goes to X, F, Z and the first L, after which the win goes on to Z.
    const std::vector<Heard> expected{
        {"R", "win", false},
        {"X", "win", false},
        {"F", "win", false},
        // The nested answer goes to the list as it is now, before the outer delivery goes on; the
        // second L that X adds meanwhile hears only later results.
        {"X", "lose", false},
        {"F", "lose", false},
        {"Z", "lose", false},
        {"L", "lose", false},
        {"Z", "win", false},
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(KvAdsTest, OnlyTheExactTextTrueIsTrue) {
    KvAds* ads = MakeAds();
    auto a = Listener("A");
    ads->AddListener(a.get());
    // Tracking results go to an interface of their own, so they are collected apart from the
    // advert results in the journal.
    struct Tracking : IAppTackingTransparencyListener {
        void onAppTrackingTransparencyRequestComplete(bool s) override { heard.push_back(s); }
        std::vector<bool> heard;
    } tracking;
    ads->AddListener(&tracking);
    std::vector<bool> permissions;
    // The callback stays registered after an answer: one request here hears all seven results sent
    // below.
    ads->RequestNotificationPermission([&](bool granted) { permissions.push_back(granted); });

    const std::pair<const char*, const char*> methods[] = {
        {"onAdLoadClosedResult", "load"},       {"onAdWinClosedResult", "win"},
        {"onAdLoseClosedResult", "lose"},       {"onAdExitClosedResult", "exit"},
        {"onAdRewardedClosedResult", "rewarded"}, {"onAdRewardInterstitialClosedResult", "rewardinterstitial"}};
    const std::pair<const char*, bool> texts[] = {{"true", true}, {"false", false}, {"True", false}, {"TRUE", false},
                                                  {"1", false},   {"", false},      {" true", false}};
    std::vector<Heard> expected;
    std::vector<bool> expectedFlags;
    // Seven texts for six methods give 42 journal entries, and one flag per text for tracking and
    // for the permission.
    for (const auto& [text, value] : texts) {
        for (const auto& [method, heardAs] : methods) {
            ads->CallbackListener(method, std::string(text));
            expected.push_back({"A", heardAs, value});
        }
        ads->CallbackListener("onAppTrackingTransparencyRequestComplete", std::string(text));
        ads->CallbackListener("onNotificationRequestResult", std::string(text));
        expectedFlags.push_back(value);
    }
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(tracking.heard, expectedFlags);
    EXPECT_EQ(permissions, expectedFlags);
    // Read after the last text, " true", whose leading space makes it count as false.
    EXPECT_FALSE(ads->IsAppTrackingTransparencyAccepted());
}

TEST_F(KvAdsTest, NamesOutsideTheEntryPointsAreIgnoredWithAWarning) {
    KvAds* ads = MakeAds();
    auto a = Listener("A");
    ads->AddListener(a.get());
    testsupport::LogCapture log;
    // Some of these are real methods of the class, such as OnWin, and one is a valid name in the
    // wrong case. Being a method is not enough to be called from outside, and the comparison is
    // case-sensitive.
    for (const char* name : {"RemoveAllListener", "CloseApp", "OnWin", "onadwinclosedresult", "", "Destroy"})
        ads->CallbackListener(name, std::string("true"));
    // Calls can be put off to the next frame, so one is run before checking that nothing was
    // heard.
    Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"RemoveAllListener\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"onadwinclosedresult\""));
    // The list survived the attempt to clear it from outside.
    ads->CallbackListener("onAdWinClosedResult", std::string("true"));
    EXPECT_EQ(journal, (std::vector<Heard>{{"A", "win", true}}));
}

TEST_F(KvAdsTest, ACallWithoutArgumentsRunsOnTheNextFrame) {
    KvAds* ads = MakeAds();
    auto a = Listener("A");
    ads->AddListener(a.get());
    // Without an argument the call is queued, not run at once. Queued calls keep their order, and
    // the missing argument of the advert result is heard as false.
    ads->CallbackListener("onAdsServerRequestCompleted", std::nullopt);
    ads->CallbackListener("onAdWinClosedResult", std::nullopt);
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, (std::vector<Heard>{{"A", "server", true}, {"A", "win", false}}));
}

TEST_F(KvAdsTest, ASecondCopyHasNoLayerAndAnswersNothing) {
    platformtest::RecordingBridge bridge;
    KvAds* first = MakeAds();
    KvAdsSetup android;
    android.platform = RuntimePlatform::Android;
    android.bridge = &bridge;
    // The second copy is given an Android setup with a bridge, so the empty list of created
    // objects below shows that its platform layer was never built.
    KvAds* second = MakeAds(android);
    EXPECT_EQ(KvAds::GetInstance(), first);
    EXPECT_EQ(second->currentPlatform(), nullptr);
    EXPECT_TRUE(bridge.created.empty());

    auto a = Listener("A");
    second->AddListener(a.get());
    // Requests on a copy without a layer go nowhere: its own listener hears no answer, not even
    // false.
    for (const Trigger& t : kTriggers) t.fire(*second);
    second->RequestAppTrackingTransparency();
    second->HasRated();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(bridge.calls.empty());
    // No layer gives an absent identifier, which differs from the empty text a layer returns when
    // no notification opened the app.
    EXPECT_EQ(second->ReceivedNotificationIdentifier(), std::nullopt);
    EXPECT_EQ(second->GetCountry("IT"), "IT");
}

TEST_F(KvAdsTest, RemoteSwitchesStartAtTheirDefaultsAndApplyOnceTheFetchHasFinished) {
    // A manager that has not fetched yet: KvAds waits for it.
    LocalRemoteConfigService::Options options;
    options.file = dir.Path() / "remote_config.json";
    // The stream is a temporary and closes at the end of this statement, so the file is fully
    // written before the service can read it.
    std::ofstream(options.file)
        << R"({"AdsRemoteController": "{\"reward_enabled\":false,\"banner_enabled\":true}"})";
    // The manager exists but has not been told to fetch, which keeps KvAds in its waiting state
    // for the first half of the test.
    auto* manager = engine::GameObject::Create("Services")
                        ->AddComponent<RemoteConfigManager>(std::make_unique<LocalRemoteConfigService>(options));

    SimulatedDevice device;
    KvAdsSetup setup;
    setup.platform = RuntimePlatform::Android;
    setup.bridge = &device;
    KvAds* ads = MakeAds(setup);
    auto a = Listener("A");
    ads->AddListener(a.get());
    // Several frames pass to show that waiting alone does not make the values ready.
    Step(3);
    ASSERT_FALSE(ads->FetchReady());

    // Before the fetch the record holds its class defaults: everything on.
    EXPECT_TRUE(ads->IsRewardedAdAvailableToShow());
    ads->EnterGame();
    EXPECT_TRUE(device.state.bannerShown);

    manager->Initialize();
    // The fetch finishes outside the test's control, so it is polled with a frame in each round.
    // The bound of 5000 rounds of at least 1 ms ends the loop if the fetch never completes.
    for (int i = 0; i < 5000 && !ads->FetchReady(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    Step();  // the waiting routine applies the switches on the frame after it sees the flag
    EXPECT_FALSE(ads->IsRewardedAdAvailableToShow());
    ads->ShowRewardedAd("Safebox");
    EXPECT_EQ(journal, (std::vector<Heard>{{"A", "rewarded", false}}));
    // The request was declined before it reached the device, so no tag was recorded there.
    EXPECT_TRUE(device.state.rewardedTags.empty());
}

TEST_F(KvAdsTest, SimulatedDeviceShowsAnAdvertAndAnswersItOnce) {
    UseRemote(R"({"AdsRemoteController": "{\"reward_enabled\":true}"})");
    SimulatedDevice device({AdvertSimulation::Mode::ShowFor, 2.0f});
    KvAdsSetup setup;
    setup.platform = RuntimePlatform::Android;
    setup.bridge = &device;
    KvAds* ads = MakeAds(setup);
    // The switches are applied by a routine that needs frames to run, so it is given two before
    // the first request.
    Step(2);
    auto a = Listener("A");
    ads->AddListener(a.get());

    ads->ShowRewardedAd("DoubleCoinsPressed");
    // Both requests are open at the same time. They are answered in the order they were made, and
    // the further ticks must not answer either of them again.
    ads->OnWin();
    EXPECT_TRUE(journal.empty());
    device.Tick(1.0);
    EXPECT_TRUE(journal.empty());
    device.Tick(1.5);
    device.Tick(2.0);
    device.Tick(5.0);
    EXPECT_EQ(journal, (std::vector<Heard>{{"A", "rewarded", true}, {"A", "win", true}}));
    EXPECT_EQ(device.state.rewardedTags, std::vector<std::string>{"DoubleCoinsPressed"});

    // Nothing loaded: the plugin declines at once.
    journal.clear();
    // With no advert to show there is nothing to wait for, so the answer arrives without a tick.
    device.state.rewardedLoaded = false;
    ads->ShowRewardedAd("GuiStore");
    EXPECT_EQ(journal, (std::vector<Heard>{{"A", "rewarded", false}}));
}

TEST_F(KvAdsTest, NotificationsAreLocalisedAndReachTheDevice) {
    EchoLanguage language;
    SimulatedDevice device;
    device.state.launchExtras = {{"notification_name_id", "daily_gift"}};
    KvAdsSetup setup;
    setup.platform = RuntimePlatform::Android;
    setup.bridge = &device;
    KvAds* ads = MakeAds(setup);
    // The launch extras are read here, so they have to be set on the device beforehand.
    ads->Initialize(false);
    EXPECT_EQ(ads->ReceivedNotificationIdentifier(), "daily_gift");
    ads->AddNotification("daily", "Title", "txt_daily", std::nullopt, true, 86400, 1, 0, 0, "ic_stat_notify_msg",
                         std::nullopt, std::nullopt, 0xFF0000);
    // Stops the test if the entry is missing, because the at() below would then throw.
    ASSERT_EQ(device.state.notifications.count("daily"), 1u);
    const auto& n = device.state.notifications.at("daily");
    // The message is used as a text key and looked up before it is sent: "txt_daily" arrives as
    // "txt_daily!". The delay of 86400 seconds arrives as 86400000 milliseconds.
    EXPECT_EQ(n.message, "txt_daily!");
    EXPECT_EQ(n.delayMilliseconds, 86400000);
    EXPECT_EQ(n.color, 0xFF0000);
    ads->RemoveNotification("daily");
    EXPECT_TRUE(device.state.notifications.empty());
    ads->HasRated();
    EXPECT_TRUE(device.state.hasRated);
}

TEST_F(KvAdsTest, EditorShowsThePanelForItsTimeInRealTime) {
    KvAdsSetup setup;
    setup.adverts = {AdvertSimulation::Mode::ShowFor, 1.0f};
    KvAds* ads = MakeAds(setup);
    CountingPanel panel;
    ads->SetAdvertPanel(&panel);
    auto a = Listener("A");
    ads->AddListener(a.get());
    EXPECT_TRUE(ads->IsRewardedAdAvailableToShow());

    engine::Time::SetTimeScale(0.0f);  // the end-of-run advert shows while the game is stopped
    // Two requests follow each other directly. They are shown one after the other, not together,
    // and the second waits until the first has been answered.
    ads->OnLose();
    ads->ShowRewardedAd("GuiRewardedAdVideo");
    // 30 frames of 0.02 s make 0.6 s, less than the 1 s of the first advert. The next 40 bring the
    // total to 1.4 s, which ends the first but not the second. After 60 more, at 2.6 s, both are
    // done.
    Step(30, 0.02);
    EXPECT_TRUE(journal.empty());
    Step(40, 0.02);
    EXPECT_EQ(journal, (std::vector<Heard>{{"A", "lose", true}}));
    Step(60, 0.02);
    // The time scale is global, so it is set back before the test ends to keep later tests from
    // running with stopped time.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(journal, (std::vector<Heard>{{"A", "lose", true}, {"A", "rewarded", true}}));
    // The kind of a rewarded advert includes its tag after a colon, while other adverts show their
    // trigger name alone.
    EXPECT_EQ(panel.shown, (std::vector<std::string>{"OnLose", "ShowRewardedAd:GuiRewardedAdVideo"}));
    EXPECT_EQ(panel.hidden, 2);
}

TEST_F(KvAdsTest, RateUsesTheInAppReviewWhenTheRemoteRateDataAskForIt) {
    // A review service whose request stays open until the test finishes it, and which notes the
    // steps that were called.
    struct Review : IInAppReview {
        std::shared_ptr<const ReviewStep> RequestReviewFlow() override {
            steps.push_back("request");
            // Handing out the shared object lets the test change the outcome after KvAds has
            // started to wait on it.
            return request;
        }
        std::shared_ptr<const ReviewStep> LaunchReviewFlow() override {
            steps.push_back("launch");
            return std::make_shared<ReviewStep>(ReviewStep{true, false});
        }
        std::shared_ptr<ReviewStep> request = std::make_shared<ReviewStep>();
        std::vector<std::string> steps;
    };
    struct Case {
        const char* remote;
        bool requestFails;
        std::vector<std::string> steps;
        std::vector<std::string> opened;
    };
    // A failed request ends the attempt: neither the launch step nor the store page follows. The
    // store is opened when "rate_native" is false, and then the review service is not touched.
    const Case cases[] = {
        {R"({"New_Rate_Reward_Data": "{\"rate_native\":true}"})", false, {"request", "launch"}, {}},
        {R"({"New_Rate_Reward_Data": "{\"rate_native\":true}"})", true, {"request"}, {}},
        {R"({"New_Rate_Reward_Data": "{\"rate_native\":false}"})", false, {}, {"https://store.invalid/a"}},
    };
    for (const Case& c : cases) {
        UseRemote(c.remote);
        Review review;
        platformtest::RecordingBridge bridge;
        std::vector<std::string> opened;
        KvAdsSetup setup;
        setup.platform = RuntimePlatform::Android;
        setup.bridge = &bridge;
        setup.review = &review;
        setup.settings.androidStoreUrl = "https://store.invalid/a";
        setup.settings.openUrl = [&](const std::string& url) { opened.push_back(url); };
        auto* object = engine::GameObject::Create("KvAds");
        KvAds* ads = object->AddComponent<KvAds>(setup);
        ads->Rate();
        Step(2);
        // The request is still open during the two frames before this. The outcome is set together
        // with the done flag, so the waiting routine sees both on its next look.
        review.request->failed = c.requestFails;
        review.request->done = true;
        Step(3);
        EXPECT_EQ(review.steps, c.steps) << c.remote;
        EXPECT_EQ(opened, c.opened) << c.remote;
        // Only the first KvAds gets a platform layer, so one left alive would make the next case
        // test a copy that does nothing. It also refers to the bridge and review of this round,
        // which end with it.
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(KvAdsTest, TheOverlayCoversTheWindowWhileAnAdvertShows) {
    KvAdsSetup setup;
    setup.adverts = {AdvertSimulation::Mode::ShowFor, 0.5f};
    KvAds* ads = MakeAds(setup);
    auto* panel = engine::GameObject::Create("AdvertPanel")->AddComponent<AdvertPanel>();
    ads->SetAdvertPanel(panel);
    EXPECT_FALSE(panel->IsShown());
    // The overlay has to be up as soon as the request returns, without waiting for a frame.
    ads->ShowRewardedAd("GuiSecretObject");
    EXPECT_TRUE(panel->IsShown());
    EXPECT_NE(panel->Label().find("GuiSecretObject"), std::string_view::npos);
    // 40 frames of 0.02 s make 0.8 s, enough for the 0.5 s advert to end and take the overlay
    // away.
    Step(40, 0.02);
    EXPECT_FALSE(panel->IsShown());
}
