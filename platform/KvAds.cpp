/*
 * Builds one platform layer for the first KvAds in the process and carries traffic both ways
 * between the game and that layer. Outgoing calls are forwarded to the layer, or answered with a
 * neutral value when there is none. Incoming results arrive as a method name plus an optional
 * text, pass through CallbackListener and the entry point table, and reach the registered
 * listeners through Deliver. Once the remote configuration is fetched, a routine started by
 * OnEnable tells the layer to read it. Listeners unregister themselves from their base
 * destructors, through a list of live KvAds objects.
 */
#include "platform/KvAds.h"

#include <algorithm>
#include <array>

#include "core/Debug2.h"
#include "core/ILanguageSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "platform/AndroidPlatform.h"
#include "platform/EditorPlatform.h"
#include "platform/RateRemoteData.h"
#include "platform/RemoteConfigManager.h"
#include "platform/iOSPlatform.h"

using DebugWrapper::Debug2;

namespace {

// Set by the constructor while it is null and cleared only by the destructor of that same object.
// A copy that is already alive is not promoted when the first one goes; the next KvAds constructed
// takes the place.
KvAds* g_instance = nullptr;

/// Every KvAds alive, so a destroyed listener can leave all of them (a later copy keeps lists too).
std::vector<KvAds*>& LiveAds() {
    // A function-local static exists from its first use, so a listener destroyed before a KvAds
    // was ever built simply finds an empty list.
    static std::vector<KvAds*> live;
    return live;
}

// The comparison is exact and case-sensitive: "True", "1" and the empty text all give false.
bool IsTrue(const std::string& data) { return data == "true"; }

/// The entry points the native side may name, and nothing else.
struct EntryPoint {
    // A view is enough here because the names in the table are string literals, which live as long
    // as the program.
    std::string_view name;
    // A plain function pointer: the table's lambdas capture nothing, so they convert to it, and
    // CallbackListener can copy it into a delayed call.
    void (*call)(KvAds& ads, const std::string& data);
};

// The count must match the rows. One that is too large still compiles, but adds rows with an empty
// name and a null call, which an empty method name would then match.
constexpr std::array<EntryPoint, 10> kEntryPoints{{
    {"onAdLoadClosedResult", [](KvAds& a, const std::string& d) { a.onAdLoadClosedResult(d); }},
    {"onAdWinClosedResult", [](KvAds& a, const std::string& d) { a.onAdWinClosedResult(d); }},
    {"onAdLoseClosedResult", [](KvAds& a, const std::string& d) { a.onAdLoseClosedResult(d); }},
    {"onAdExitClosedResult", [](KvAds& a, const std::string& d) { a.onAdExitClosedResult(d); }},
    {"onAdRewardedClosedResult", [](KvAds& a, const std::string& d) { a.onAdRewardedClosedResult(d); }},
    {"onAdRewardInterstitialClosedResult",
     [](KvAds& a, const std::string& d) { a.onAdRewardInterstitialClosedResult(d); }},
    {"onAdsServerRequestCompleted", [](KvAds& a, const std::string&) { a.onAdsServerRequestCompleted(); }},
    {"onAppTrackingTransparencyRequestComplete",
     [](KvAds& a, const std::string& d) { a.onAppTrackingTransparencyRequestComplete(d); }},
    {"onNotificationRequestResult", [](KvAds& a, const std::string& d) { a.onNotificationRequestResult(d); }},
    {"onStartFromNotification", [](KvAds& a, const std::string& d) { a.onStartFromNotification(d); }},
}};

}  // namespace

// By now the derived part of the listener is already gone, so ForgetListener may only compare the
// address and must not call through it. An object that implements both interfaces leaves each list
// through the matching base destructor.
IKVListener::~IKVListener() { KvAds::ForgetListener(this); }
IAppTackingTransparencyListener::~IAppTackingTransparencyListener() { KvAds::ForgetListener(this); }

void KvAds::Reflect(engine::TypeBuilder<KvAds>& type) { type.Field("m_debug", &KvAds::m_debug); }
CITYDRIVE_REGISTER_COMPONENT(KvAds)

KvAds::KvAds(KvAdsSetup setup) {
    // Done before the early return below, because a later copy also accepts listeners and must be
    // reachable by ForgetListener.
    LiveAds().push_back(this);
    // Only the first instance gets a layer: a second one must not open a second line to the
    // native plugins, nor answer triggers twice.
    if (g_instance) return;
    // Set before the layer is built, so GetInstance already answers this object while
    // CreatePlatform runs.
    g_instance = this;
    Debug2::Log("First Instance Defined");
    CreatePlatform(setup);
}

// After this body the members are destroyed in reverse order of declaration. `_alive` is declared
// last and so goes first, which means the bridge's weak handle has expired before the layer is
// torn down. Keep it last when adding members.
KvAds::~KvAds() {
    auto& live = LiveAds();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (g_instance == this) g_instance = nullptr;
}

KvAds* KvAds::GetInstance() { return g_instance; }

namespace {
// An empty optional means no override, so each set-up's own advert answers apply.
std::optional<AdvertSimulation>& DesktopAdverts() {
    static std::optional<AdvertSimulation> adverts;
    return adverts;
}
}  // namespace

// Read only while a layer is being created, so it must be called before the first KvAds is
// constructed; a simulator that already exists keeps its answers.
void KvAds::SetDesktopAdverts(std::optional<AdvertSimulation> adverts) { DesktopAdverts() = adverts; }

void KvAds::CreatePlatform(const KvAdsSetup& given) {
    // A copy, because the advert answers and the quit hook may be replaced before the layer
    // receives the settings.
    KvAdsSetup setup = given;
    // The override replaces the whole AdvertSimulation; it is not merged field by field with the
    // one in the set-up.
    if (DesktopAdverts()) setup.adverts = *DesktopAdverts();
    // Quitting the app is the engine's loop ending, unless the program hooks something else in.
    if (!setup.settings.quit) setup.settings.quit = [] {
        // The world is looked up when quitting, not captured at set-up, so the hook follows
        // whichever world is current then and does nothing if there is none.
        if (engine::World* world = engine::World::Current()) world->Quit();
    };
    // Capturing `this` bare relies on the layer being owned by this object. An empty `value` is
    // passed on as it is, since CallbackListener uses it to choose between running now and on the
    // next frame.
    auto route = [this](const std::string& method, const std::optional<std::string>& value) {
        CallbackListener(method, value);
    };
    switch (setup.platform) {
        case RuntimePlatform::LinuxEditor:
        case RuntimePlatform::WindowsEditor:
            // Must exist before the editor layer, which receives a raw pointer to it.
            _adverts = std::make_unique<AdvertSimulator>(
                setup.adverts, [this](const std::string& method, const std::string& result) {
                    // `result` always becomes a filled optional, so simulated answers are
                    // delivered at once, inside the simulator's own call, and not on the next
                    // frame.
                    CallbackListener(method, result);
                });
            _platform = std::make_unique<EditorPlatform>(route, _adverts.get(), setup.settings);
            Debug2::Log("KvAds platform layer: EditorPlatform");
            break;
        case RuntimePlatform::Android:
            if (!setup.bridge) {
                Debug2::LogWarning("KvAds: no native bridge on Android; running without a platform layer");
                break;
            }
            {
                // The bridge and review pointers are stored on this path alone. On the other
                // platforms they stay null, which is what turns HasRated into a no-op there.
                _bridge = setup.bridge;
                _review = setup.review;
                auto android = std::make_unique<AndroidPlatform>(route, *_bridge, setup.settings);
                // The layer cannot run a routine on this component by itself, so it gets a hook
                // that starts InAppReview here.
                android->SetNativeRateRunner([this] { StartRoutine(InAppReview()); });
                _platform = std::move(android);
                // The bridge may outlive us (or die first): it holds only a weak handle to this object.
                _bridge->SetMessageHandler([alive = std::weak_ptr<KvAds*>(_alive)](std::string_view method,
                                                                                  std::string_view data) {
                    // Once this object is gone the lock fails and a late message is dropped. The
                    // data is always passed as a filled optional, even when empty, so a bridge
                    // message runs its entry point immediately.
                    if (const auto self = alive.lock()) (*self)->CallbackListener(std::string(method), std::string(data));
                });
            }
            Debug2::Log("KvAds platform layer: AndroidPlatform");
            break;
        case RuntimePlatform::IPhonePlayer:
            _platform = std::make_unique<iOSPlatform>(route, setup.settings);
            Debug2::Log("KvAds platform layer: iOSPlatform");
            break;
        case RuntimePlatform::Other:
            Debug2::Log("KvAds platform layer: none on this platform");
            break;
    }
}

void KvAds::Awake() {
    // A later copy is not marked and keeps the ordinary lifetime of its game object.
    if (g_instance == this) engine::Object::DontDestroyOnLoad(gameObject());
}

void KvAds::OnEnable() {
    // `_enabledOnce` is not reset, so disabling and enabling the component again neither
    // subscribes a second time nor starts a second routine. A copy without a layer stops here too.
    if (_enabledOnce || !_platform) return;
    _enabledOnce = true;
    auto* remote = RemoteConfigManager::Instance();
    if (!remote || remote->IsInitialized()) {
        // Without a manager the reads answer the built-in defaults, which is all a fetch could give.
        _fetchReady->store(true);
    } else {
        // The handler holds only a weak reference to the flag and does not touch the component, so
        // it has nothing to do if it runs after both are gone.
        std::weak_ptr<std::atomic<bool>> ready = _fetchReady;
        _fetchSubscription = remote->AddFetchCompleted([ready] {
            if (auto flag = ready.lock()) flag->store(true);
        });
    }
    // Started in both cases, so the layer is told to read its configuration from one place whether
    // the fetch was already over or is still running.
    StartRoutine(ApplyRemoteSwitchesOnceFetched());
}

engine::Routine KvAds::ApplyRemoteSwitchesOnceFetched() {
    // The waits capture plain pointers into objects the frame keeps alive: GCC 12 mishandles
    // temporaries with non-trivial destructors inside a co_await expression.
    const auto ready = _fetchReady;
    // The raw pointer stays valid because `ready`, a local of this coroutine, shares ownership of
    // the flag for as long as the frame lives.
    engine::WaitUntil fetched([flag = ready.get()] { return flag->load(); });
    co_await fetched;
    // The handler only raises the flag; unsubscribing is left to this routine. Resetting the id
    // keeps OnDestroy from removing it again. When the flag was set directly in OnEnable there is
    // no subscription and this is skipped.
    if (_fetchSubscription) {
        if (auto* remote = RemoteConfigManager::Instance()) remote->RemoveFetchCompleted(*_fetchSubscription);
        _fetchSubscription.reset();
    }
    if (_platform) _platform->GetRemoteConfigData();
}

// Two steps in strict order: request the review flow, then launch it. A missing service, a null
// step or a failed request ends the routine silently. `request` and `launch` are held in the frame
// because the waits poll them through raw pointers.
engine::Routine KvAds::InAppReview() {
    if (!_review) co_return;
    const auto request = _review->RequestReviewFlow();
    if (!request) co_return;
    engine::WaitUntil requested([step = request.get()] { return step->done; });
    co_await requested;
    if (request->failed) co_return;
    const auto launch = _review->LaunchReviewFlow();
    if (!launch) co_return;
    engine::WaitUntil launched([step = launch.get()] { return step->done; });
    co_await launched;
}

void KvAds::Update() {
    // Real time: the end-of-run advert shows while the game's time is stopped.
    if (_adverts) _adverts->Tick(engine::Time::unscaledDeltaTime());
}

void KvAds::OnDestroy() {
    // Still set only if the component is destroyed before the routine saw the fetch complete.
    if (_fetchSubscription) {
        if (auto* remote = RemoteConfigManager::Instance()) remote->RemoveFetchCompleted(*_fetchSubscription);
        _fetchSubscription.reset();
    }
}

void KvAds::SetAdvertPanel(IAdvertPanel* panel) {
    if (_adverts) _adverts->SetPanel(panel);
}

// ---- listeners

void KvAds::AddListener(IKVListener* listener) {
    // Null is ignored, but the same listener may be added twice and is then called twice per
    // result. Both lists draw ids from one counter that only grows, so a listener removed and
    // added again gets a new id.
    if (listener) listeners.push_back({_nextEntryId++, listener});
}

void KvAds::AddListener(IAppTackingTransparencyListener* listener) {
    if (listener) ATTListeners.push_back({_nextEntryId++, listener});
}

// Matches by address and keeps the order of the rest. With A, B, A registered, RemoveListener(A)
// leaves B, A, while ForgetListener repeats until this returns false and leaves only B.
template <class L> bool KvAds::RemoveFirst(std::vector<Entry<L>>& list, const L* listener) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const Entry<L>& e) { return e.listener == listener; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void KvAds::RemoveListener(IKVListener* listener) { RemoveFirst(listeners, listener); }
void KvAds::RemoveListener(IAppTackingTransparencyListener* listener) { RemoveFirst(ATTListeners, listener); }
// Called from inside a delivery, this also ends it for the remaining listeners, since none of
// their ids can be found any more.
void KvAds::RemoveAllListener() { listeners.clear(); }

void KvAds::ForgetListener(const IKVListener* listener) {
    for (KvAds* ads : LiveAds())
        while (RemoveFirst(ads->listeners, listener)) {
        }
}

void KvAds::ForgetListener(const IAppTackingTransparencyListener* listener) {
    for (KvAds* ads : LiveAds())
        while (RemoveFirst(ads->ATTListeners, listener)) {
        }
}

// Example: entries 1, 2 and 3 are registered, and the call to 1 removes 2 and adds a listener as
// 4. The snapshot still reads 1, 2, 3, so 2 is not found and is skipped, 3 is called, and 4 waits
// for the next result.
template <class L, class F> void KvAds::Deliver(std::vector<Entry<L>>& list, F&& call) {
    // Walk a snapshot of the entries, and before each call make sure the entry is still
    // registered: a listener may remove others (or itself, or be destroyed) from inside its call.
    std::vector<std::uint64_t> snapshot;
    snapshot.reserve(list.size());
    for (const auto& entry : list) snapshot.push_back(entry.id);
    for (const std::uint64_t id : snapshot) {
        const auto it = std::find_if(list.begin(), list.end(), [id](const Entry<L>& e) { return e.id == id; });
        // The iterator must not be used after the call, because the listener may have changed the
        // list and invalidated it. That is why each id is searched afresh.
        if (it != list.end()) call(*it->listener);
    }
}

// ---- forwarding to the layer

void KvAds::Initialize(bool IsConsentCanceled) {
    // Without a layer a trigger is dropped here and no result follows, so callers must not block
    // the game on an answer.
    if (_platform) _platform->Initialize(IsConsentCanceled);
}
void KvAds::OnLoaded() {
    if (_platform) _platform->OnLoaded();
}
void KvAds::EnterGame() {
    if (_platform) _platform->EnterGame();
}
void KvAds::ExitGame() {
    if (_platform) _platform->ExitGame();
}
void KvAds::OnWin() {
    if (_platform) _platform->OnWin();
}
void KvAds::OnLose() {
    if (_platform) _platform->OnLose();
}
void KvAds::OnApplicationExit() {
    if (_platform) _platform->OnApplicationExit();
}
bool KvAds::IsAdsEnabled() { return _platform && _platform->IsAdsEnabled(); }
void KvAds::SetAdFrecuency(float frecuency) {
    if (_platform) _platform->SetAdFrecuency(frecuency);
}
void KvAds::SetAdMobCodeIndex(int value) {
    if (_platform) _platform->SetAdMobCodeIndex(value);
}
bool KvAds::MustShowInterstitialSplash() { return _platform && _platform->MustShowInterstitialSplash(); }
bool KvAds::IsRewardedAdAvailableToShow() { return _platform && _platform->IsRewardedAdAvailableToShow(); }
bool KvAds::IsInterstitialAdAvailableToShow() { return _platform && _platform->IsInterstitialAdAvailableToShow(); }
bool KvAds::IsRewardInterstitialAvailable() { return _platform && _platform->IsRewardInterstitialAvailable(); }
void KvAds::ShowRewardInterstitial() {
    if (_platform) _platform->ShowRewardInterstitial();
}
void KvAds::ShowRewardedAd(const std::string& action) {
    if (_platform) _platform->ShowRewardedAd(action);
}
std::string KvAds::GetStringProperty(const std::string& key, const std::string& byDefault) {
    return _platform ? _platform->GetStringProperty(key, byDefault) : byDefault;
}
int KvAds::GetIntProperty(const std::string& key, int byDefault) {
    return _platform ? _platform->GetIntProperty(key, byDefault) : byDefault;
}
int KvAds::IsRateAvailable() { return _platform ? _platform->IsRateAvailable() : 0; }

void KvAds::Rate() {
    if (!_platform) return;
    // The rate manager's own switch is the "rate_native" member of its remote rate data.
    const bool native = RateRemoteData::FromJson(RemoteConfigManager::GetValueString("New_Rate_Reward_Data")).rate_native;
    if (native)
        _platform->NativeRate();
    else
        _platform->Rate();
}

void KvAds::HasRated() {
    // Goes straight to the bridge, not through the layer.
    if (_bridge) _bridge->CallStatic("com.kelvo.KvAds", "HasRated", {});
}

std::string KvAds::GetVersion() { return _platform ? _platform->GetVersion() : std::string(); }
std::string KvAds::GetUtcServerTime() { return _platform ? _platform->GetUtcServerTime() : std::string(); }
void KvAds::SendFeedback() {
    if (_platform) _platform->SendFeedback();
}
void KvAds::Share(const std::string& subject, const std::string& message) {
    if (_platform) _platform->Share(subject, message);
}
std::string KvAds::GetCountry(const std::string& byDefault) {
    return _platform ? _platform->GetCountry(byDefault) : byDefault;
}

std::string KvAds::GetLanguageValue(const std::string& key) const {
    // Looked up on each call; with no language source the result is the empty text, not the key.
    // This works without a platform layer.
    const ILanguageSource* language = ILanguageSource::Current();
    return language ? language->Text(key) : std::string();
}

std::string KvAds::GetNativeDeviceLanguage() {
    return _platform ? _platform->GetNativeDeviceLanguage() : std::string();
}
void KvAds::SetApplicationLanguage(const std::string& language) {
    if (_platform) _platform->SetApplicationLanguage(language);
}
void KvAds::CloseApp() {
    if (_platform) _platform->CloseApp();
}
void KvAds::OpenUrl(const std::string& url) {
    if (_platform) _platform->OpenUrl(url);
}
void KvAds::onPause(bool state) {
    if (_platform) _platform->OnPause(state);
}
bool KvAds::IsNotificationPermissionAwarded() { return _platform && _platform->IsNotificationPermissionAwarded(); }

void KvAds::RequestNotificationPermission(std::function<void(bool)> callback) {
    // Stored before the layer is asked, so an answer arriving during the request already finds the
    // new callback.
    notification_callback = std::move(callback);
    if (_platform) _platform->RequestNotificationPermission();
}
void KvAds::ActivateNotificationService() {
    if (_platform) _platform->ActivateNotificationService();
}

void KvAds::AddNotification(const std::string& nameID, const std::string& title, const std::string& message,
                            const std::optional<std::string>& tickerText, bool exactTime, std::int64_t timeToShow,
                            int priority, int repeats, std::int64_t repeatTime, const std::string& iconName,
                            const std::optional<std::string>& soundName,
                            const std::optional<std::vector<std::int64_t>>& vibrationPattern, int color) {
    if (!_platform) return;
    // Only the message is translated; the title and ticker text are passed as given.
    _platform->AddNotification(nameID, title, GetLanguageValue(message), tickerText, exactTime, timeToShow, priority,
                               repeats, repeatTime, iconName, soundName, vibrationPattern, color);
}

void KvAds::RemoveNotification(const std::string& nameID) {
    if (_platform) _platform->RemoveNotification(nameID);
}

std::optional<std::string> KvAds::ReceivedNotificationIdentifier() {
    if (!_platform) return std::nullopt;
    return _platform->ReceivedNotificationIdentifier();
}

void KvAds::RequestAppTrackingTransparency() {
    if (_platform) _platform->RequestAppTrackingTransparency();
}

// ---- entry points

void KvAds::onAdLoadClosedResult(const std::string& data) {
    engine::Log::Debug("KvAds onAdLoadClosedResult: " + data);
    // The text is turned into a bool once, so each listener in this delivery gets the same value.
    Deliver(listeners, [v = IsTrue(data)](IKVListener& l) { l.onAdLoadClosed(v); });
}
void KvAds::onAdWinClosedResult(const std::string& data) {
    engine::Log::Debug("KvAds onAdWinClosedResult: " + data);
    Deliver(listeners, [v = IsTrue(data)](IKVListener& l) { l.onAdWinClosed(v); });
}
void KvAds::onAdLoseClosedResult(const std::string& data) {
    engine::Log::Debug("KvAds onAdLoseClosedResult: " + data);
    Deliver(listeners, [v = IsTrue(data)](IKVListener& l) { l.onAdLoseClosed(v); });
}
void KvAds::onAdExitClosedResult(const std::string& data) {
    engine::Log::Debug("KvAds onAdExitClosedResult: " + data);
    Deliver(listeners, [v = IsTrue(data)](IKVListener& l) { l.onAdExitClosed(v); });
}
void KvAds::onAdRewardedClosedResult(const std::string& data) {
    Deliver(listeners, [v = IsTrue(data)](IKVListener& l) { l.onAdRewardedClosed(v); });
}
void KvAds::onAdRewardInterstitialClosedResult(const std::string& data) {
    Deliver(listeners, [v = IsTrue(data)](IKVListener& l) { l.onAdRewardInterstitialClosed(v); });
}
void KvAds::onAdsServerRequestCompleted() {
    Deliver(listeners, [](IKVListener& l) { l.onAdsServerRequestCompleted(); });
}
void KvAds::onAppTrackingTransparencyRequestComplete(const std::string& data) {
    engine::Log::Debug("onAppTrackingTransparencyRequestComplete: " + data);
    Deliver(ATTListeners,
            [v = IsTrue(data)](IAppTackingTransparencyListener& l) { l.onAppTrackingTransparencyRequestComplete(v); });
}
// The callback stays stored after the answer, so a further answer runs it again until a new
// request replaces it. With none stored, the result is ignored.
void KvAds::onNotificationRequestResult(const std::string& result) {
    // Copied first: the callback may well ask again, which replaces the stored one.
    if (auto callback = notification_callback) callback(IsTrue(result));
}
void KvAds::onStartFromNotification(const std::string& id) {
    Debug2::Log("onStartFromNotification() with id : " + id);
}

// Example: "onAdWinClosedResult" with "true" finds its row and calls that method, and the
// listeners have received onAdWinClosed(true) before this returns. With no argument, the same name
// gives them onAdWinClosed(false) one frame later.
void KvAds::CallbackListener(const std::string& method, const std::optional<std::string>& args) {
    const auto it = std::find_if(kEntryPoints.begin(), kEntryPoints.end(),
                                 [&](const EntryPoint& e) { return e.name == method; });
    if (it == kEntryPoints.end()) {
        engine::Log::Warning("KvAds: ignored a call of unknown entry point \"" + method + "\"");
        return;
    }
    // Tests whether an argument was given, not whether it has content: an empty text still runs at
    // once.
    if (args) {
        it->call(*this, *args);
        return;
    }
    // Without an argument the entry point runs on the next frame, after the caller has returned;
    // a one-text entry point then reads the empty text, i.e. false.
    auto call = it->call;
    Invoke([this, call] { call(*this, std::string()); }, 0.0f);
}
