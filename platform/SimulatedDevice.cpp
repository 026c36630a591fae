/*
 * Imitates the native side of a device by answering calls by class and method name from tables of
 * C++ functions. The constructor fills the tables and creates the activity and intent objects.
 * Static and instance calls both pass through CallStatic to Run, which checks the arguments before
 * running the entry. The entries read and change the shared state, so changing that state alters
 * what later calls return. Advert results travel the other way, through Send to the installed
 * message handler.
 */
#include "platform/SimulatedDevice.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {

// Used both as table keys and as the class names of the two objects the constructor makes. The two
// uses must agree, or calls on those objects would find no table.
constexpr const char* kActivityClass = "android.app.Activity";
constexpr const char* kIntentClass = "android.content.Intent";

// Requires the exact variant alternative, with no numeric widening: a std::int32_t is refused
// where Long is declared. An empty value counts as null and passes only for the two nullable kinds
// and Object.
bool Accepts(SimulatedDevice::Kind kind, const NativeValue& value) {
    using Kind = SimulatedDevice::Kind;
    const bool null = std::holds_alternative<std::monostate>(value);
    switch (kind) {
        case Kind::Bool: return std::holds_alternative<bool>(value);
        case Kind::Int: return std::holds_alternative<std::int32_t>(value);
        case Kind::Long: return std::holds_alternative<std::int64_t>(value);
        case Kind::Text: return std::holds_alternative<std::string>(value);
        case Kind::NullableText: return null || std::holds_alternative<std::string>(value);
        case Kind::NullableLongs: return null || std::holds_alternative<std::vector<std::int64_t>>(value);
        case Kind::Object: return null || std::holds_alternative<NativeObjectPtr>(value);
    }
    return false;
}

// Call this only for arguments that Run has matched against a Text entry. std::get throws on any
// other alternative.
const std::string& Text(const NativeArgs& args, std::size_t i) { return std::get<std::string>(args[i]); }

// Null becomes an empty optional, which keeps it distinct from an empty string.
std::optional<std::string> NullableText(const NativeArgs& args, std::size_t i) {
    if (const auto* text = std::get_if<std::string>(&args[i])) return *text;
    return std::nullopt;
}

}  // namespace

/// An instance on the simulated device: static calls go to its class's table, instance calls to
/// the same table (the simulated classes keep no per-instance state).
class SimulatedDevice::Object : public INativeObject {
public:
    // The device is held by reference, so an object must not be called after its device is
    // destroyed.
    Object(SimulatedDevice& device, std::string className) : _device(device), _className(std::move(className)) {}
    const std::string& ClassName() const override { return _className; }
    NativeValue CallStatic(std::string_view method, const NativeArgs& args) override {
        return _device.CallStatic(_className, method, args);
    }
    NativeValue Call(std::string_view method, const NativeArgs& args) override {
        return _device.CallStatic(_className, method, args);
    }

private:
    SimulatedDevice& _device;
    std::string _className;
};

// The advert simulation gets a callback into this device, so its results leave through the same
// Send as immediate refusals.
SimulatedDevice::SimulatedDevice(AdvertSimulation adverts)
    : _adverts(adverts, [this](const std::string& method, const std::string& data) { Send(method, data); }) {
    DefineAdsPlugin();
    DefineNotificationsPlugin();
    DefineActivity();
    _activity = std::make_shared<Object>(*this, kActivityClass);
    _intent = std::make_shared<Object>(*this, kIntentClass);
}

SimulatedDevice::~SimulatedDevice() = default;

bool SimulatedDevice::IsInstalled(std::string_view className) const {
    // The tables of both plugins exist from construction, and these flags decide whether they can
    // be reached. CallStatic asks again on each call, so clearing a flag also stops objects that
    // were created earlier.
    if (className == kAdsClass) return state.adsPluginInstalled;
    if (className == kNotificationsClass) return state.notificationsPluginInstalled;
    return _classes.find(className) != _classes.end();
}

NativeObjectPtr SimulatedDevice::CreateInstance(std::string_view className) {
    // An unknown or switched-off class gives a null pointer without a log line, unlike CallStatic,
    // which logs an error.
    if (!IsInstalled(className)) return nullptr;
    return std::make_shared<Object>(*this, std::string(className));
}

NativeValue SimulatedDevice::CallStatic(std::string_view className, std::string_view method, const NativeArgs& args) {
    if (!IsInstalled(className)) {
        engine::Log::Error(fmt::format("SimulatedDevice: class not found: {}", className));
        return {};
    }
    // The iterator needs no end check: the constructor defines both plugin tables, and IsInstalled
    // has just found any other class. A new special case in IsInstalled needs a table as well.
    return Run(_classes.find(className)->second, className, method, args);
}

NativeValue SimulatedDevice::GetStaticField(std::string_view className, std::string_view field) {
    // The engine's player activity class exposes the running activity, whatever its name.
    if (field == "currentActivity" && className.find("Activity") != std::string_view::npos)
        return state.hasActivity ? NativeValue{_activity} : NativeValue{};
    return {};
}

void SimulatedDevice::SetMessageHandler(MessageHandler handler) { _handler = std::move(handler); }

NativeValue SimulatedDevice::Run(const MethodTable& table, std::string_view className, std::string_view method,
                                 const NativeArgs& args) const {
    const auto found = table.find(method);
    // A method name has one signature, so there are no overloads. ShowRewardedAd called without
    // its text fails on the count before its code can index the arguments.
    bool matches = found != table.end() && found->second.signature.size() == args.size();
    // Testing matches first keeps the loop from dereferencing a missing entry or indexing past a
    // shorter signature. It also stops at the first argument that does not fit.
    for (std::size_t i = 0; matches && i < args.size(); ++i) matches = Accepts(found->second.signature[i], args[i]);
    if (!matches) {
        engine::Log::Error(
            fmt::format("SimulatedDevice: no method {}.{} taking these {} arguments", className, method, args.size()));
        return {};
    }
    return found->second.run(args);
}

void SimulatedDevice::Send(const std::string& method, const std::string& data) const {
    // With no handler installed the message is dropped, not kept for a later one.
    if (_handler) _handler(method, data);
}

void SimulatedDevice::Advert(const std::string& callback, const std::string& kind, bool loaded) {
    // A refusal is sent at once, before the plugin call returns, so the handler can run inside the
    // caller's own call. Otherwise the advert simulation takes the request and reports through the
    // callback given in the constructor.
    if (!state.adsEnabled || !loaded) {
        Send(callback, "false");
        return;
    }
    _adverts.Request(callback, kind);
}

void SimulatedDevice::DefineAdsPlugin() {
    using K = Kind;
    // Adapts an action without a result to the table's function type by returning an empty value
    // after it. The returned lambda holds its own copy of the action, since it outlives this
    // function.
    auto none = [](auto action) {
        return [action](const NativeArgs& args) -> NativeValue {
            action(args);
            return {};
        };
    };
    auto& t = _classes[kAdsClass];
    // Each entry pairs a signature with the code to run. Run checks the signature first, which is
    // what allows the code to index its arguments and use std::get directly. Change both together.
    t["Initialize"] = {{K::Bool}, none([this](const NativeArgs& a) {
                           state.initialized = true;
                           state.consentCanceled = std::get<bool>(a[0]);
                       })};
    // This entry and those for winning, dying and leaving share the interstitialLoaded flag, but
    // each reports under its own callback name.
    t["OnLoaded"] = {{}, none([this](const NativeArgs&) {
                         Advert("onAdLoadClosedResult", "OnLoaded", state.interstitialLoaded);
                     })};
    t["EnterInGame"] = {{}, none([this](const NativeArgs&) { state.bannerShown = true; })};
    t["ExitInGame"] = {{}, none([this](const NativeArgs&) { state.bannerShown = false; })};
    // Both integers are required for the call to match, though the simulation does not use their
    // values.
    t["OnWin"] = {{K::Int, K::Int}, none([this](const NativeArgs&) {
                      Advert("onAdWinClosedResult", "OnWin", state.interstitialLoaded);
                  })};
    t["OnDie"] = {{K::Int, K::Int}, none([this](const NativeArgs&) {
                      Advert("onAdLoseClosedResult", "OnDie", state.interstitialLoaded);
                  })};
    t["OnApplicationExit"] = {{}, none([this](const NativeArgs&) {
                                  Advert("onAdExitClosedResult", "OnApplicationExit", state.interstitialLoaded);
                              })};
    t["ShowRewardInterstitial"] = {{}, none([this](const NativeArgs&) {
                                       Advert("onAdRewardInterstitialClosedResult", "ShowRewardInterstitial",
                                              state.rewardInterstitialLoaded);
                                   })};
    t["ShowRewardedAd"] = {{K::Text}, none([this](const NativeArgs& a) {
                               // The tag is recorded before availability is checked, so refused
                               // requests appear in the list too. The tag also becomes part of the
                               // kind: "x" gives "ShowRewardedAd:x".
                               state.rewardedTags.push_back(Text(a, 0));
                               Advert("onAdRewardedClosedResult", "ShowRewardedAd:" + Text(a, 0),
                                      state.rewardedLoaded);
                           })};
    t["IsAdsEnabled"] = {{}, [this](const NativeArgs&) -> NativeValue { return state.adsEnabled; }};
    // Uses the same two flags that Advert tests for this kind. While they stay unchanged, a true
    // answer means that the request is not refused at once.
    t["IsRewardedAdAvailableToShow"] = {
        {}, [this](const NativeArgs&) -> NativeValue { return state.adsEnabled && state.rewardedLoaded; }};
    t["IsInterstitialAdAvailableToShow"] = {
        {}, [this](const NativeArgs&) -> NativeValue { return state.adsEnabled && state.interstitialLoaded; }};
    t["IsRewardInterstitialAvailable"] = {
        {}, [this](const NativeArgs&) -> NativeValue { return state.adsEnabled && state.rewardInterstitialLoaded; }};
    t["SetAdMobCodeIndex"] = {{K::Int},
                              none([this](const NativeArgs& a) { state.adMobCodeIndex = std::get<std::int32_t>(a[0]); })};
    t["GetStringProperty"] = {{K::Text, K::Text}, [this](const NativeArgs& a) -> NativeValue {
                                  // Looks up the first argument and returns the second as the
                                  // fallback when the key is absent. A stored empty text still
                                  // counts as found.
                                  const auto it = state.stringProperties.find(Text(a, 0));
                                  return it != state.stringProperties.end() ? it->second : Text(a, 1);
                              }};
    t["GetIntProperty"] = {{K::Text, K::Int}, [this](const NativeArgs& a) -> NativeValue {
                               const auto it = state.intProperties.find(Text(a, 0));
                               return it != state.intProperties.end() ? it->second : std::get<std::int32_t>(a[1]);
                           }};
    // Naming std::int32_t fixes the variant alternative, so the caller receives an integer, not a
    // switch.
    t["IsRateAvailable"] = {{}, [this](const NativeArgs&) -> NativeValue { return std::int32_t{state.rateAvailable}; }};
    t["SendFeedback"] = {{}, none([this](const NativeArgs&) { ++state.feedbackOpened; })};
    t["Share"] = {{K::Text, K::Text, K::Text},
                  none([this](const NativeArgs& a) { state.shares.push_back({Text(a, 0), Text(a, 1), Text(a, 2)}); })};
    t["GetUtcServerTime"] = {{}, [this](const NativeArgs&) -> NativeValue { return state.serverTime; }};
    t["GetCountry"] = {{K::Text}, [this](const NativeArgs& a) -> NativeValue {
                           // An empty country stands for an unknown one, and the caller's own
                           // argument is returned.
                           return state.country.empty() ? Text(a, 0) : state.country;
                       }};
    t["getKVvalues"] = {{K::Text, K::Text}, [this](const NativeArgs& a) -> NativeValue {
                            // These texts have their own map, so a key set in stringProperties is
                            // not found here.
                            const auto it = state.pluginTexts.find(Text(a, 0));
                            return it != state.pluginTexts.end() ? it->second : Text(a, 1);
                        }};
    t["GetDeviceLanguage"] = {{}, [this](const NativeArgs&) -> NativeValue { return state.deviceLanguage; }};
    t["getVersion"] = {{}, [this](const NativeArgs&) -> NativeValue { return state.version; }};
    t["HasRated"] = {{}, none([this](const NativeArgs&) { state.hasRated = true; })};
}

void SimulatedDevice::DefineNotificationsPlugin() {
    using K = Kind;
    auto& t = _classes[kNotificationsClass];
    // The object argument may be null, as Kind::Object allows, and is not used. The call only
    // records that it happened.
    t["init"] = {{K::Object}, [this](const NativeArgs&) -> NativeValue {
                     state.notificationsInitialized = true;
                     return {};
                 }};
    t["getNotificationNameArgument"] = {{}, [this](const NativeArgs&) -> NativeValue {
                                            return state.notificationNameArgument;
                                        }};
    t["setNotificationsServicesActive"] = {{K::Bool}, [this](const NativeArgs& a) -> NativeValue {
                                               state.notificationsActive = std::get<bool>(a[0]);
                                               return {};
                                           }};
    // The thirteen kinds below line up with a[0] to a[12] in the body. Inserting or moving one
    // means renumbering the reads after it, since a mismatch makes std::get throw.
    t["updateNotification"] = {
        {K::Text, K::Text, K::Text, K::NullableText, K::Bool, K::Long, K::Int, K::Int, K::Long, K::Text,
         K::NullableText, K::NullableLongs, K::Int},
        [this](const NativeArgs& a) -> NativeValue {
            Notification n;
            n.nameID = Text(a, 0);
            n.title = Text(a, 1);
            n.message = Text(a, 2);
            n.tickerText = NullableText(a, 3);
            n.exactTime = std::get<bool>(a[4]);
            n.delayMilliseconds = std::get<std::int64_t>(a[5]);
            n.priority = std::get<std::int32_t>(a[6]);
            n.repeats = std::get<std::int32_t>(a[7]);
            n.repeatTime = std::get<std::int64_t>(a[8]);
            n.iconName = Text(a, 9);
            n.soundName = NullableText(a, 10);
            // A null pattern leaves the field as Notification initialises it.
            if (const auto* pattern = std::get_if<std::vector<std::int64_t>>(&a[11])) n.vibrationPattern = *pattern;
            n.color = std::get<std::int32_t>(a[12]);
            // Notifications are keyed by name, so a second update with the same name replaces the
            // first. std::move is only a cast here: the key is read before the assignment moves
            // the name away.
            state.notifications[n.nameID] = std::move(n);
            return {};
        }};
    t["removeNotification"] = {{K::Text}, [this](const NativeArgs& a) -> NativeValue {
                                   // Erasing a name that is not stored does nothing, so removing a
                                   // notification twice is harmless.
                                   state.notifications.erase(Text(a, 0));
                                   return {};
                               }};
}

void SimulatedDevice::DefineActivity() {
    using K = Kind;
    // The lambda reads _intent when it is called. The constructor can therefore define this entry
    // before it creates the intent object.
    _classes[kActivityClass]["getIntent"] = {{}, [this](const NativeArgs&) -> NativeValue { return _intent; }};
    auto& intent = _classes[kIntentClass];
    // Both intent methods read state.launchExtras at the time of the call, so extras changed after
    // construction are seen.
    intent["hasExtra"] = {{K::Text}, [this](const NativeArgs& a) -> NativeValue {
                              return state.launchExtras.count(Text(a, 0)) > 0;
                          }};
    intent["getStringExtra"] = {{K::Text}, [this](const NativeArgs& a) -> NativeValue {
                                    const auto it = state.launchExtras.find(Text(a, 0));
                                    // A missing extra gives an empty value, not an empty string,
                                    // so the caller can tell the two apart. Both arms are spelled
                                    // as NativeValue because the conditional needs a common type.
                                    return it != state.launchExtras.end() ? NativeValue{it->second} : NativeValue{};
                                }};
}
