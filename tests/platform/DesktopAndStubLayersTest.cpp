/*
 * Pins down the answers of the editor layer and the iOS stub, which work without a native plugin.
 * One test fires the same calls at both and compares what their callbacks hear, a second compares
 * their query results in a table. The last one covers the stored application language and brings
 * in the Android layer with and without its plugin.
 */
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "platform/AndroidPlatform.h"
#include "platform/EditorPlatform.h"
#include "platform/iOSPlatform.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// Collects what a layer reports through its routing callback, in the order it arrives.
struct Answers {
    std::vector<std::string> heard;
    BasePlatforms::RoutingCallback Callback() {
        // The callback keeps a pointer to this object, so the Answers has to stay in place and
        // outlive the layer that holds the callback.
        return [this](const std::string& m, const std::optional<std::string>& v) { heard.push_back(m + "=" + v.value_or("")); };
    }
};

// The names are called through the interface, so both layers go through exactly the same sequence.
void FireEveryTrigger(IPlatforms& layer) {
    layer.OnLoaded();
    layer.OnWin();
    layer.OnLose();
    layer.OnApplicationExit();
    layer.ShowRewardedAd("GuiStore");
    layer.ShowRewardInterstitial();
    layer.EnterGame();
    layer.ExitGame();
    layer.RequestAppTrackingTransparency();
}

}  // namespace

TEST(DesktopAndStubLayersTest, EditorAnswersEveryTriggerOnceAndTheStubAnswersNone) {
    Answers editorAnswers, stubAnswers;
    EditorPlatform editor(editorAnswers.Callback(), nullptr);
    iOSPlatform stub(stubAnswers.Callback());
    FireEveryTrigger(editor);
    FireEveryTrigger(stub);
    // Nine calls give seven answers, since EnterGame and ExitGame report nothing. The adverts are
    // answered false and the tracking request true.
    EXPECT_EQ(editorAnswers.heard,
              (std::vector<std::string>{"onAdLoadClosedResult=false", "onAdWinClosedResult=false",
                                        "onAdLoseClosedResult=false", "onAdExitClosedResult=false",
                                        "onAdRewardedClosedResult=false", "onAdRewardInterstitialClosedResult=false",
                                        "onAppTrackingTransparencyRequestComplete=true"}));
    EXPECT_TRUE(stubAnswers.heard.empty());
}

TEST(DesktopAndStubLayersTest, QueriesAnswerTheirFixedValues) {
    PlatformSettings settings;
    settings.applicationVersion = "3.1.0";
    // A fixed language source makes the result independent of the machine that runs the test.
    settings.systemLanguageCode = [] { return std::string("de"); };
    EditorPlatform editor({}, nullptr, settings);
    iOSPlatform stub({}, settings);
    // Every answer is turned into text, so that booleans, numbers and strings fit into one table.
    struct Row {
        const char* what;
        std::string editor, stub;
    };
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    const Row rows[] = {
        {"IsAdsEnabled", flag(editor.IsAdsEnabled()), flag(stub.IsAdsEnabled())},
        {"MustShowInterstitialSplash", flag(editor.MustShowInterstitialSplash()), flag(stub.MustShowInterstitialSplash())},
        {"IsRewardedAdAvailableToShow", flag(editor.IsRewardedAdAvailableToShow()), flag(stub.IsRewardedAdAvailableToShow())},
        {"IsRewardInterstitialAvailable", flag(editor.IsRewardInterstitialAvailable()), flag(stub.IsRewardInterstitialAvailable())},
        {"IsNotificationPermissionAwarded", flag(editor.IsNotificationPermissionAwarded()), flag(stub.IsNotificationPermissionAwarded())},
        {"IsAppTrackingTransparencyAccepted", flag(editor.IsAppTrackingTransparencyAccepted()), flag(stub.IsAppTrackingTransparencyAccepted())},
        {"GetCountry", editor.GetCountry("PT"), stub.GetCountry("PT")},
        {"GetIntProperty", std::to_string(editor.GetIntProperty("k", 9)), std::to_string(stub.GetIntProperty("k", 9))},
        {"IsRateAvailable", std::to_string(editor.IsRateAvailable()), std::to_string(stub.IsRateAvailable())},
        {"GetLanguageValue", editor.GetLanguageValue("k"), stub.GetLanguageValue("k")},
        {"GetNativeDeviceLanguage", editor.GetNativeDeviceLanguage(), stub.GetNativeDeviceLanguage()},
        {"GetUtcServerTime", editor.GetUtcServerTime(), stub.GetUtcServerTime()},
        {"GetVersion", editor.GetVersion(), stub.GetVersion()},
    };
    // The layers differ in three rows: the splash, the reward interstitial and the version. The
    // stub reports 0.0.0 although the settings say 3.1.0, while the editor puts the given version
    // into its text.
    const Row expected[] = {
        {"IsAdsEnabled", "true", "true"},
        // The stub's splash needs the on-load switch, which is off until remote data are read.
        {"MustShowInterstitialSplash", "true", "false"},
        {"IsRewardedAdAvailableToShow", "false", "false"},
        {"IsRewardInterstitialAvailable", "true", "false"},
        {"IsNotificationPermissionAwarded", "false", "false"},
        {"IsAppTrackingTransparencyAccepted", "true", "true"},
        {"GetCountry", "PT", "PT"},
        {"GetIntProperty", "9", "9"},
        {"IsRateAvailable", "1", "1"},
        {"GetLanguageValue", "-", "-"},
        {"GetNativeDeviceLanguage", "de", "de"},
        {"GetUtcServerTime", "", ""},
        {"GetVersion", "version: 3.1.0 [Editor]", "0.0.0 [iOS]"},
    };
    // Rows are paired by position, not by name, so both tables have to list the queries in the
    // same order. Joining the two answers shows both layers in one failure message.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(rows[i].editor + " | " + rows[i].stub, expected[i].editor + " | " + expected[i].stub) << rows[i].what;
    }
}

TEST(DesktopAndStubLayersTest, ApplicationLanguageIsStoredLowerCasedWhereTheLayerKeepsIt) {
    testsupport::TempDir dir;
    // Closing whatever store is open and opening one in the temporary directory keeps the test
    // away from other saved preferences.
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir.Path()));
    platformtest::RecordingBridge withPlugin, withoutPlugin;
    withoutPlugin.missing = {"com.kelvo.KvAds"};
    EditorPlatform editor({}, nullptr);
    iOSPlatform stub({});
    AndroidPlatform android({}, withPlugin);
    AndroidPlatform bare({}, withoutPlugin);
    struct Case {
        IPlatforms* layer;
        const char* given;
        const char* stored;
    };
    // The order matters for the last case. The layer without a plugin does not store "FR", so the
    // value read back is still the "es" written by the Android layer before it.
    const Case cases[] = {{&editor, "PT", "pt"}, {&stub, "De", "de"}, {&android, "ES", "es"}, {&bare, "FR", "es"}};
    for (const Case& c : cases) {
        c.layer->SetApplicationLanguage(c.given);
        EXPECT_EQ(engine::PlayerPrefs::GetString("defaultLanguage"), c.stored) << c.given;
    }
    EXPECT_TRUE(withPlugin.calls.empty());  // a stored setting, not a native call
    // The store is closed while its directory still exists, since the TempDir is destroyed at the
    // end of the test.
    engine::PlayerPrefs::Close();
}
