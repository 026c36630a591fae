#include <gtest/gtest.h>

#include <functional>

#include "platform/AndroidPlatform.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/LogCapture.h"

using platformtest::RecordingBridge;

namespace {

// The value of "AdsRemoteController" is itself JSON text stored in a string, which is why its
// inner quotes carry a backslash. Code that edits this text has to match those backslashes too.
constexpr const char* kAllOn =
    R"({"show_onloaded_ad": true, "AdsRemoteController": "{\"banner_enabled\":true,\"interstitial_enabled\":true,\"reward_enabled\":true,\"rewardinterstitial_enabled\":true,\"onload_enabled\":true}"})";

/// The remote values with one advert switch of the record turned off.
std::string SwitchOff(const std::string& member) {
    std::string json = kAllOn;
    // The search text is the escaped form, such as \"reward_enabled\":true with its backslashes.
    // The leading quote matters: without it "interstitial_enabled" would also match the tail of
    // "rewardinterstitial_enabled".
    const std::string on = "\\\"" + member + "\\\":true";
    // The member has to exist in kAllOn with the value true. For an unknown name find returns npos
    // and replace throws std::out_of_range, so a misspelt switch stops the test instead of passing
    // unnoticed.
    json.replace(json.find(on), on.size(), "\\\"" + member + "\\\":false");
    return json;
}

class AndroidPlatformTest : public platformtest::RemoteFixture {
protected:
    /// A layer over the recording bridge whose answers land in the same journal as its calls.
    std::unique_ptr<AndroidPlatform> MakeLayer() {
        auto layer = std::make_unique<AndroidPlatform>(
            [this](const std::string& method, const std::optional<std::string>& value) {
                bridge.calls.push_back("answer:" + method + "(" + value.value_or("<none>") + ")");
            },
            bridge);
        // The layer takes its switches from the remote values here, so UseRemote has to run before
        // MakeLayer. Changing the remote values later calls for a new layer.
        layer->GetRemoteConfigData();
        // Drops whatever was recorded during setup, so a test's expected list starts with its own
        // first call. The list of created plugin objects is left alone, and one test below checks
        // it.
        bridge.calls.clear();
        return layer;
    }

    RecordingBridge bridge;
};

// A named call on the layer, so that the tests can fire the whole set in a loop.
struct Trigger {
    const char* name;
    std::function<void(AndroidPlatform&)> fire;
};

// The order is part of the contract: the position of a trigger here is its index in the native,
// declined and blocked lists of the switch test. A new entry has to be added at the same place in
// those lists.
const std::vector<Trigger>& Triggers() {
    static const std::vector<Trigger> triggers{
        {"OnLoaded", [](AndroidPlatform& p) { p.OnLoaded(); }},
        {"OnWin", [](AndroidPlatform& p) { p.OnWin(); }},
        {"OnLose", [](AndroidPlatform& p) { p.OnLose(); }},
        {"OnApplicationExit", [](AndroidPlatform& p) { p.OnApplicationExit(); }},
        {"ShowRewardedAd", [](AndroidPlatform& p) { p.ShowRewardedAd("Safebox"); }},
        {"ShowRewardInterstitial", [](AndroidPlatform& p) { p.ShowRewardInterstitial(); }},
        {"EnterGame", [](AndroidPlatform& p) { p.EnterGame(); }},
        {"ExitGame", [](AndroidPlatform& p) { p.ExitGame(); }},
    };
    return triggers;
}

}  // namespace

TEST_F(AndroidPlatformTest, EachAdvertSwitchGatesItsTriggers) {
    // What reaches the plugin when a trigger is allowed, by trigger index. Some names differ from
    // the layer's own: OnLose arrives as OnDie, EnterGame as EnterInGame.
    const std::string native[] = {"ads.OnLoaded()",          "ads.OnWin(i:1,i:1)",
                                  "ads.OnDie(i:1,i:1)",      "ads.OnApplicationExit()",
                                  "ads.ShowRewardedAd(\"Safebox\")", "ads.ShowRewardInterstitial()",
                                  "ads.EnterInGame()",       "ads.ExitInGame()"};
    // What the game hears when a trigger is blocked. The two empty entries belong to EnterGame and
    // ExitGame, which are dropped without an answer.
    const std::string declined[] = {"answer:onAdLoadClosedResult(false)",
                                    "answer:onAdWinClosedResult(false)",
                                    "answer:onAdLoseClosedResult(false)",
                                    "answer:onAdExitClosedResult(false)",
                                    "answer:onAdRewardedClosedResult(false)",
                                    "answer:onAdRewardInterstitialClosedResult(false)",
                                    "",
                                    ""};
    struct Case {
        std::string remote;
        std::vector<int> blocked;  // indexes into Triggers()
    };
    std::string noOnLoad = kAllOn;
    noOnLoad.replace(noOnLoad.find("true"), 4, "false");  // the first member is "show_onloaded_ad"
    // The interstitial switch blocks the first four triggers, while the on-load advert needs two
    // more values: turning off either "onload_enabled" or "show_onloaded_ad" blocks index 0 alone.
    // The banner switch covers entering and leaving the game.
    const Case cases[] = {
        {kAllOn, {}},
        {SwitchOff("interstitial_enabled"), {0, 1, 2, 3}},
        {SwitchOff("onload_enabled"), {0}},
        {noOnLoad, {0}},
        {SwitchOff("reward_enabled"), {4}},
        {SwitchOff("rewardinterstitial_enabled"), {5}},
        {SwitchOff("banner_enabled"), {6, 7}},
    };
    for (const Case& c : cases) {
        UseRemote(c.remote);
        auto layer = MakeLayer();
        std::vector<std::string> expected;
        // Builds the expected journal in step with the firing. With "reward_enabled" off, index 4
        // contributes "answer:onAdRewardedClosedResult(false)" and the other seven contribute
        // their native call. With the banner off, indexes 6 and 7 contribute nothing, which leaves
        // six entries.
        for (std::size_t i = 0; i < Triggers().size(); ++i) {
            Triggers()[i].fire(*layer);
            const bool blocked = std::find(c.blocked.begin(), c.blocked.end(), int(i)) != c.blocked.end();
            if (!blocked) expected.push_back(native[i]);
            else if (!declined[i].empty()) expected.push_back(declined[i]);
        }
        // Comparing the whole journal also catches a trigger that both reaches the plugin and is
        // answered by the layer.
        EXPECT_EQ(bridge.calls, expected) << c.remote;
    }
}

TEST_F(AndroidPlatformTest, BuiltInRemoteDefaultsKeepTheBannerOffAndAllowTheRest) {
    UseRemote("{}");
    auto layer = MakeLayer();
    for (const Trigger& t : Triggers()) t.fire(*layer);
    // Built-in: no banner, "show_onloaded_ad" decides the on-load advert, everything else reaches the plugin.
    const bool onLoad = RemoteConfigManager::GetValueBool("show_onloaded_ad");
    // The on-load entry follows the value in force, so this test holds whichever default is built
    // in. EnterGame and ExitGame are fired as well but leave no entry, because the banner is off.
    std::vector<std::string> expected{onLoad ? "ads.OnLoaded()" : "answer:onAdLoadClosedResult(false)",
                                      "ads.OnWin(i:1,i:1)",
                                      "ads.OnDie(i:1,i:1)",
                                      "ads.OnApplicationExit()",
                                      "ads.ShowRewardedAd(\"Safebox\")",
                                      "ads.ShowRewardInterstitial()"};
    EXPECT_EQ(bridge.calls, expected);
}

TEST_F(AndroidPlatformTest, QueriesAskThePluginOnlyWhenTheirSwitchIsOn) {
    // The plugin would say yes to everything, so a false below can only come from the layer's own
    // switch.
    bridge.answers = {{"IsRewardedAdAvailableToShow", true},
                      {"IsInterstitialAdAvailableToShow", true},
                      {"IsRewardInterstitialAvailable", true},
                      {"IsAdsEnabled", true}};
    UseRemote(SwitchOff("reward_enabled"));
    auto layer = MakeLayer();
    EXPECT_FALSE(layer->IsRewardedAdAvailableToShow());
    EXPECT_TRUE(layer->IsInterstitialAdAvailableToShow());
    EXPECT_TRUE(layer->IsRewardInterstitialAvailable());
    // The rewarded query is absent from the journal: with its switch off the layer answers without
    // asking the plugin.
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{"ads.IsInterstitialAdAvailableToShow()",
                                                      "ads.IsRewardInterstitialAvailable()"}));

    // The splash ignores the on-load switch: it only asks for an on-load advert and adverts at all.
    UseRemote(SwitchOff("onload_enabled"));
    layer = MakeLayer();
    EXPECT_TRUE(layer->MustShowInterstitialSplash());
    // The same layer gives a different result after this change, so the enabled state is asked
    // again on each call and not kept from the first one.
    bridge.answers["IsAdsEnabled"] = false;
    EXPECT_FALSE(layer->MustShowInterstitialSplash());
}

TEST_F(AndroidPlatformTest, PassesNamesAndArgumentsInTheirOrder) {
    // The answers differ from the layer's fallbacks, so a matching result proves that the plugin
    // was heard. IsRateAvailable answers 0 here, for example, where the fallback is 1.
    bridge.answers = {{"GetStringProperty", std::string("https://store.invalid/game")},
                      {"GetIntProperty", std::int32_t{7}},
                      {"GetCountry", std::string("ES")},
                      {"getKVvalues", std::string("hola")},
                      {"GetDeviceLanguage", std::string("es")},
                      {"GetUtcServerTime", std::string("2026-12-26 08:00:00")},
                      {"getVersion", std::string("2.3.4")},
                      {"IsRateAvailable", std::int32_t{0}}};
    UseRemote(kAllOn);
    auto layer = MakeLayer();
    layer->SetAdMobCodeIndex(3);
    layer->SendFeedback();
    // Share first asks the plugin for "market_url" and then passes the answer on as its third
    // argument, so this one call leaves two entries in the journal.
    layer->Share("Subject", "Message");
    EXPECT_EQ(layer->GetStringProperty("key", "def"), "https://store.invalid/game");
    EXPECT_EQ(layer->GetIntProperty("count", 5), 7);
    EXPECT_EQ(layer->GetCountry("US"), "ES");
    EXPECT_EQ(layer->GetLanguageValue("lbl_x"), "hola");
    EXPECT_EQ(layer->GetNativeDeviceLanguage(), "es");
    EXPECT_EQ(layer->GetUtcServerTime(), "2026-12-26 08:00:00");
    EXPECT_EQ(layer->GetVersion(), "2.3.4");
    EXPECT_EQ(layer->IsRateAvailable(), 0);
    layer->ActivateNotificationService();
    layer->RemoveNotification("daily");
    // No native call belongs to this request: the layer answers true by itself, as the last
    // expected entry shows.
    layer->RequestAppTrackingTransparency();
    const std::vector<std::string> expected{
        "ads.SetAdMobCodeIndex(i:3)",
        "ads.SendFeedback()",
        "ads.GetStringProperty(\"market_url\",\"https://citydrive.invalid/store/android\")",
        "ads.Share(\"Subject\",\"Message\",\"https://store.invalid/game\")",
        "ads.GetStringProperty(\"key\",\"def\")",
        "ads.GetIntProperty(\"count\",i:5)",
        "ads.GetCountry(\"US\")",
        "ads.getKVvalues(\"lbl_x\",\"-\")",
        "ads.GetDeviceLanguage()",
        "ads.GetUtcServerTime()",
        "ads.getVersion()",
        "ads.IsRateAvailable()",
        "notes.setNotificationsServicesActive(true)",
        "notes.removeNotification(\"daily\")",
        "answer:onAppTrackingTransparencyRequestComplete(true)",
    };
    EXPECT_EQ(bridge.calls, expected);
    // Each plugin object is created once and used again for later calls, however many methods are
    // called on it.
    EXPECT_EQ(bridge.created, (std::vector<std::string>{"com.kelvo.KvAds",
                                                        "com.kelvo.notifications.NotificationsServiceWrapper"}));
}

TEST_F(AndroidPlatformTest, NotificationGoesOutWithThirteenArgumentsAndTheDelayInMilliseconds) {
    UseRemote(kAllOn);
    auto layer = MakeLayer();
    testsupport::LogCapture log;
    // The delay is given in seconds and leaves in milliseconds: 86400 becomes 86400000. Absent
    // optional values travel as null, and the colour 0xFF0000 appears in decimal as 16711680.
    layer->AddNotification("daily", "Title", "Come back", std::nullopt, true, 86400, 2, 0, 0, "ic_stat_notify_msg",
                           std::nullopt, std::nullopt, 0xFF0000);
    // Only the first time value is scaled: the delay 90 becomes 90000, while the later 5000 goes
    // out unchanged.
    layer->AddNotification("gift", "T", "M", std::string("tick"), false, 90, 1, 3, 5000, "icon",
                           std::string("horn"), std::vector<std::int64_t>{0, 250, 100}, 7);
    EXPECT_EQ(bridge.calls,
              (std::vector<std::string>{
                  "notes.updateNotification(\"daily\",\"Title\",\"Come back\",null,true,l:86400000,i:2,i:0,l:0,"
                  "\"ic_stat_notify_msg\",null,null,i:16711680)",
                  "notes.updateNotification(\"gift\",\"T\",\"M\",\"tick\",false,l:90000,i:1,i:3,l:5000,\"icon\","
                  "\"horn\",[0,250,100],i:7)"}));
    // The pieces of the log line are joined without separators, so the expected text runs them
    // together too.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "- title: Titlemessage: Come backtime (milliseconds): 86400000"));
}

TEST_F(AndroidPlatformTest, WithoutThePluginsTriggersAnswerFalseAndQueriesFallBack) {
    // With both plugin classes missing, triggers that owe an answer still have to give one, or a
    // caller waiting for the result would wait for ever.
    bridge.missing = {"com.kelvo.KvAds", "com.kelvo.notifications.NotificationsServiceWrapper"};
    UseRemote(kAllOn);
    auto layer = MakeLayer();
    for (const Trigger& t : Triggers()) t.fire(*layer);
    layer->Initialize(false);
    layer->AddNotification("n", "t", "m", std::nullopt, false, 1, 0, 0, 0, "i", std::nullopt, std::nullopt, 0);
    // Six of the eight triggers are answered. EnterGame, ExitGame, Initialize and AddNotification
    // leave no trace and must not fail without a plugin.
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{"answer:onAdLoadClosedResult(false)",
                                                      "answer:onAdWinClosedResult(false)",
                                                      "answer:onAdLoseClosedResult(false)",
                                                      "answer:onAdExitClosedResult(false)",
                                                      "answer:onAdRewardedClosedResult(false)",
                                                      "answer:onAdRewardInterstitialClosedResult(false)"}));
    EXPECT_EQ(layer->GetVersion(), "0.0.0 [Android]");
    EXPECT_TRUE(layer->IsAdsEnabled());
    EXPECT_EQ(layer->IsRateAvailable(), 1);
    EXPECT_EQ(layer->GetLanguageValue("x"), "-");
    // Queries that take a default hand it back, while the others use a fixed value of their own.
    EXPECT_EQ(layer->GetCountry("FR"), "FR");
    EXPECT_EQ(layer->GetStringProperty("k", "d"), "d");
    EXPECT_EQ(layer->GetIntProperty("k", 4), 4);
    EXPECT_EQ(layer->GetUtcServerTime(), "");
    EXPECT_FALSE(layer->IsRewardedAdAvailableToShow());
    EXPECT_EQ(layer->ReceivedNotificationIdentifier(), "");
}

TEST_F(AndroidPlatformTest, AnswersOfTheWrongTypeFallBackToTheDefaults) {
    // None of these values is converted: the text "7" does not count as the number 7, and an empty
    // native value counts as no country.
    bridge.answers = {{"getVersion", std::int32_t{3}},
                      {"IsAdsEnabled", std::string("yes")},
                      {"GetIntProperty", std::string("7")},
                      {"GetCountry", NativeValue{}}};
    UseRemote(kAllOn);
    auto layer = MakeLayer();
    EXPECT_EQ(layer->GetVersion(), "0.0.0 [Android]");
    EXPECT_TRUE(layer->IsAdsEnabled());
    EXPECT_EQ(layer->GetIntProperty("k", 4), 4);
    EXPECT_EQ(layer->GetCountry("FR"), "FR");
}

TEST_F(AndroidPlatformTest, InitializeFindsTheNotificationThatOpenedTheApp) {
    struct Case {
        bool activity;
        bool hasExtra;
        const char* id;
    };
    // The identifier needs both an activity and the extra in its intent. In the third case the
    // extra would be found, but without an activity there is no intent to look in.
    const Case cases[] = {{true, true, "daily_gift"}, {true, false, ""}, {false, true, ""}};
    for (const Case& c : cases) {
        // A fresh bridge for each case keeps the calls of the previous one out of the front and
        // second positions checked below.
        bridge = RecordingBridge{};
        if (c.activity) bridge.activity = std::make_shared<RecordingBridge::Object>(bridge, "activity");
        // The activity object doubles as its own intent, which is enough because the bridge
        // answers by method name.
        bridge.answers = {{"getIntent", bridge.activity ? NativeValue{bridge.activity} : NativeValue{}},
                          {"getNotificationNameArgument", std::string("notification_name_id")},
                          {"hasExtra", c.hasExtra},
                          {"getStringExtra", std::string("daily_gift")}};
        auto layer = std::make_unique<AndroidPlatform>(AndroidPlatform::RoutingCallback{}, bridge);
        layer->Initialize(true);
        EXPECT_EQ(layer->ReceivedNotificationIdentifier(), c.id) << c.activity << c.hasExtra;
        EXPECT_EQ(bridge.calls.front(), "ads.Initialize(true)");
        EXPECT_EQ(bridge.calls[1], std::string("notes.init(") + (c.activity ? "obj" : "null") + ")");
    }
    // The bridge now holds the records of the last case, the one without an activity, so the field
    // was read there too, and its empty result led to the null passed to notes.init.
    EXPECT_EQ(bridge.fields.back(), "com.citydrive.engine.PlayerActivity.currentActivity");
}
