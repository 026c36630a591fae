#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdvertSimulator.h"
#include "platform/INativeBridge.h"

/// An in-process stand-in for an Android device with the game's two native plugins installed:
/// the ads plugin "com.kelvo.KvAds" and the notifications plugin
/// "com.kelvo.notifications.NotificationsServiceWrapper", plus the engine's player activity with
/// its launch intent. It checks every call's argument types the way the native runtime would (a
/// wrong signature is an error, not a guess), so the Android layer runs against it unchanged.
/// Adverts are answered through the message handler by an AdvertSimulator; call Tick to let a
/// shown advert finish.
class SimulatedDevice : public INativeBridge {
public:
    static constexpr const char* kAdsClass = "com.kelvo.KvAds";
    static constexpr const char* kNotificationsClass = "com.kelvo.notifications.NotificationsServiceWrapper";

    /// One local notification as the notifications plugin keeps it.
    struct Notification {
        std::string nameID, title, message;
        std::optional<std::string> tickerText;
        bool exactTime = false;
        std::int64_t delayMilliseconds = 0;
        std::int32_t priority = 0, repeats = 0;
        std::int64_t repeatTime = 0;
        std::string iconName;
        std::optional<std::string> soundName;
        std::optional<std::vector<std::int64_t>> vibrationPattern;
        std::int32_t color = 0;
    };

    /// What the simulated device and its plugins hold; tests and the desktop set it freely.
    struct State {
        bool adsPluginInstalled = true;
        bool notificationsPluginInstalled = true;
        bool hasActivity = true;
        bool adsEnabled = true;
        bool rewardedLoaded = true;
        bool interstitialLoaded = true;
        bool rewardInterstitialLoaded = true;
        int rateAvailable = 1;
        std::string serverTime;
        std::string country = "US";
        std::string deviceLanguage = "en";
        std::string version = "1.0.0";
        std::map<std::string, std::string> stringProperties;
        std::map<std::string, std::int32_t> intProperties;
        std::map<std::string, std::string> pluginTexts;
        /// The launch intent's text extras.
        std::map<std::string, std::string> launchExtras;
        std::string notificationNameArgument = "notification_name_id";

        // Written by the plugins.
        bool initialized = false;
        bool consentCanceled = false;
        bool notificationsInitialized = false;
        bool notificationsActive = false;
        bool bannerShown = false;
        bool hasRated = false;
        std::int32_t adMobCodeIndex = 0;
        int feedbackOpened = 0;
        std::vector<std::vector<std::string>> shares;
        std::vector<std::string> rewardedTags;
        std::map<std::string, Notification> notifications;
    };

    explicit SimulatedDevice(AdvertSimulation adverts = {});
    ~SimulatedDevice() override;

    NativeObjectPtr CreateInstance(std::string_view className) override;
    NativeValue CallStatic(std::string_view className, std::string_view method, const NativeArgs& args) override;
    NativeValue GetStaticField(std::string_view className, std::string_view field) override;
    void SetMessageHandler(MessageHandler handler) override;

    /// Lets `realSeconds` of a shown advert pass.
    void Tick(double realSeconds) { _adverts.Tick(realSeconds); }
    AdvertSimulator& Adverts() { return _adverts; }

    State state;

    /// The argument kinds a native method accepts; the nullable ones also take the native null.
    enum class Kind { Bool, Int, Long, Text, NullableText, NullableLongs, Object };

private:
    class Object;
    struct Method {
        std::vector<Kind> signature;
        std::function<NativeValue(const NativeArgs&)> run;
    };
    using MethodTable = std::map<std::string, Method, std::less<>>;

    void DefineAdsPlugin();
    void DefineNotificationsPlugin();
    void DefineActivity();
    /// Runs `method` of `table` after checking its arguments as the native runtime would.
    NativeValue Run(const MethodTable& table, std::string_view className, std::string_view method,
                    const NativeArgs& args) const;
    bool IsInstalled(std::string_view className) const;
    void Send(const std::string& method, const std::string& data) const;
    /// An advert the plugin shows (or, when none is loaded, declines at once).
    void Advert(const std::string& callback, const std::string& kind, bool loaded);

    std::map<std::string, MethodTable, std::less<>> _classes;

    MessageHandler _handler;
    AdvertSimulator _adverts;
    NativeObjectPtr _activity;
    NativeObjectPtr _intent;
};
