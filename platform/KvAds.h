#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "platform/AdvertSimulator.h"
#include "platform/BasePlatforms.h"
#include "platform/IAppTackingTransparencyListener.h"
#include "platform/IInAppReview.h"
#include "platform/IKVListener.h"
#include "platform/INativeBridge.h"
#include "platform/PlatformSettings.h"
#include "platform/RuntimePlatform.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// How KvAds is set up: which platform it runs on and what that platform's layer talks to.
struct KvAdsSetup {
    RuntimePlatform platform = RuntimePlatform::LinuxEditor;
    /// The native bridge of the Android layer (not owned; it must outlive every call made through
    /// KvAds, and either may be destroyed first).
    /// Android without one gets no layer.
    INativeBridge* bridge = nullptr;
    /// The in-app review service of the Android layer (not owned); none makes NativeRate do nothing.
    IInAppReview* review = nullptr;
    /// How the editor layer answers adverts.
    AdvertSimulation adverts;
    PlatformSettings settings;
};

/// The one object through which the game talks to adverts and the device's native services.
///
/// Callers never wait on a result: they register as IKVListener, fire a trigger and receive exactly
/// one result per trigger (on Android and on the desktop). The first KvAds created registers itself
/// for the whole process and owns the platform layer; a later copy stays inert: it has no layer,
/// so its triggers and queries do nothing and answer defaults.
///
/// The native side reaches KvAds only through the ten callback entry points below, by name; any
/// other name is ignored with a warning. Results are delivered over a snapshot of the listener
/// list, so a listener may add or remove listeners, fire a new trigger, or be destroyed while a
/// result is delivered: a listener removed before its turn is skipped, one added during delivery
/// hears the next result. Main thread only.
class KvAds : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<KvAds>& type);

    explicit KvAds(KvAdsSetup setup = {});
    ~KvAds() override;
    KvAds(const KvAds&) = delete;
    KvAds& operator=(const KvAds&) = delete;

    /// The registered instance, or null.
    static KvAds* GetInstance();

    void AddListener(IKVListener* listener);
    void AddListener(IAppTackingTransparencyListener* listener);
    /// Removes the first entry that is this very object; later duplicates stay.
    void RemoveListener(IKVListener* listener);
    void RemoveListener(IAppTackingTransparencyListener* listener);
    /// Empties the advert-result list (the tracking list stays).
    void RemoveAllListener();

    /// Starts the native ads plugin; called once after the consent answer.
    void Initialize(bool IsConsentCanceled);
    /// On-load interstitial; answered with onAdLoadClosed.
    void OnLoaded();
    void EnterGame();
    void ExitGame();
    /// Interstitial after a won mission; answered with onAdWinClosed.
    void OnWin();
    /// Interstitial after a lost mission; answered with onAdLoseClosed.
    void OnLose();
    /// Exit interstitial; answered with onAdExitClosed.
    void OnApplicationExit();
    bool IsAdsEnabled();
    void SetAdFrecuency(float frecuency);
    void SetAdMobCodeIndex(int value);
    bool MustShowInterstitialSplash();
    bool IsRewardedAdAvailableToShow();
    bool IsInterstitialAdAvailableToShow();
    bool IsRewardInterstitialAvailable();
    /// Answered with onAdRewardInterstitialClosed.
    void ShowRewardInterstitial();
    /// Answered with onAdRewardedClosed; `action` names the caller for the native plugin.
    void ShowRewardedAd(const std::string& action);
    std::string GetStringProperty(const std::string& key, const std::string& byDefault);
    int GetIntProperty(const std::string& key, int byDefault);
    int IsRateAvailable();
    /// The platform's in-app rating when the remote rate data ask for it, else the store page.
    void Rate();
    /// Tells the native ads plugin the player has rated (Android only).
    void HasRated();
    std::string GetVersion();
    /// Server time text of the native plugin; empty when unknown.
    std::string GetUtcServerTime();
    void GetDeviceLanguage() {}
    void SendFeedback();
    void Share(const std::string& subject, const std::string& message);
    std::string GetCountry(const std::string& byDefault);
    /// The localised text of `key` (from the localisation manager, not the native plugin).
    std::string GetLanguageValue(const std::string& key) const;
    std::string GetNativeDeviceLanguage();
    void SetApplicationLanguage(const std::string& language);
    void CloseApp();
    /// Opens a link in the browser through the platform layer (nothing without one).
    void OpenUrl(const std::string& url);
    void onPause(bool state);
    bool IsNotificationPermissionAwarded();
    /// Stores `callback` (replacing an earlier one) and asks the layer; the answer arrives as
    /// onNotificationRequestResult.
    void RequestNotificationPermission(std::function<void(bool)> callback);
    void ActivateNotificationService();
    /// Schedules a local notification; `message` is a text key, localised here.
    void AddNotification(const std::string& nameID, const std::string& title, const std::string& message,
                         const std::optional<std::string>& tickerText, bool exactTime, std::int64_t timeToShow,
                         int priority, int repeats, std::int64_t repeatTime, const std::string& iconName,
                         const std::optional<std::string>& soundName,
                         const std::optional<std::vector<std::int64_t>>& vibrationPattern, int color);
    void RemoveNotification(const std::string& nameID);
    /// The name id of the notification that opened the app; none without a layer.
    std::optional<std::string> ReceivedNotificationIdentifier();
    /// Answered with onAppTrackingTransparencyRequestComplete.
    void RequestAppTrackingTransparency();
    /// Always false: the game never treats tracking as granted from here.
    bool IsAppTrackingTransparencyAccepted() const { return false; }

    // Callback entry points: the only methods the native side and the layers reach by name. Only
    // the exact text "true" means true.
    void onAdLoadClosedResult(const std::string& data);
    void onAdWinClosedResult(const std::string& data);
    void onAdLoseClosedResult(const std::string& data);
    void onAdExitClosedResult(const std::string& data);
    void onAdRewardedClosedResult(const std::string& data);
    void onAdRewardInterstitialClosedResult(const std::string& data);
    void onAdsServerRequestCompleted();
    void onAppTrackingTransparencyRequestComplete(const std::string& data);
    void onNotificationRequestResult(const std::string& result);
    void onStartFromNotification(const std::string& id);

    /// Routes `method` to its entry point: with `args` at once, without them on the next frame
    /// (a zero-delay call). A name that is not an entry point is ignored with a warning.
    void CallbackListener(const std::string& method, const std::optional<std::string>& args);

    bool Debugging() const { return m_debug; }
    void SetDebugging(bool value) { m_debug = value; }

    /// The layer, or null on a platform without one and on a later copy.
    BasePlatforms* currentPlatform() const { return _platform.get(); }
    /// The desktop's advert simulator, or null.
    AdvertSimulator* Adverts() const { return _adverts.get(); }
    /// Where the desktop draws its advert panel (null: nothing is drawn; answers are unchanged).
    void SetAdvertPanel(IAdvertPanel* panel);
    bool FetchReady() const { return _fetchReady->load(); }

    /// How the desktop's adverts answer in every later first KvAds, whatever its own set-up says (the
    /// program's command line); none keeps each set-up's own.
    static void SetDesktopAdverts(std::optional<AdvertSimulation> adverts);

    /// Forgets `listener` in every KvAds, each entry of it (listeners call this when destroyed).
    static void ForgetListener(const IKVListener* listener);
    static void ForgetListener(const IAppTackingTransparencyListener* listener);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class L> struct Entry {
        std::uint64_t id;
        L* listener;
    };
    template <class L, class F> void Deliver(std::vector<Entry<L>>& list, F&& call);
    template <class L> static bool RemoveFirst(std::vector<Entry<L>>& list, const L* listener);
    void CreatePlatform(const KvAdsSetup& setup);
    engine::Routine ApplyRemoteSwitchesOnceFetched();
    engine::Routine InAppReview();

    std::unique_ptr<BasePlatforms> _platform;
    std::unique_ptr<AdvertSimulator> _adverts;
    INativeBridge* _bridge = nullptr;
    IInAppReview* _review = nullptr;
    std::vector<Entry<IKVListener>> listeners;
    std::vector<Entry<IAppTackingTransparencyListener>> ATTListeners;
    std::uint64_t _nextEntryId = 1;
    std::function<void(bool)> notification_callback;
    bool m_debug = false;
    // Shared with the fetch-completed handler, which may run on the fetch's worker thread and
    // after this component is gone.
    std::shared_ptr<std::atomic<bool>> _fetchReady = std::make_shared<std::atomic<bool>>(false);
    std::optional<std::uint64_t> _fetchSubscription;
    bool _enabledOnce = false;
    // What the native bridge's answer path holds on to: gone with this object.
    std::shared_ptr<KvAds*> _alive = std::make_shared<KvAds*>(this);
};
