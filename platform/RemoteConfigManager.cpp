/*
 * Gives the service its defaults, runs one fetch and answers typed reads from whichever source is
 * current. Initialize starts the fetch, whose worker thread sets the flags, raises the completed
 * event and then requests activation; log work that follows is queued and run by Update on the
 * main thread. Static reads find the manager through g_instance, and Lookup switches them from the
 * built-in table to the service once _isInitialized is set. Subscribers and queued work have
 * separate locks, and neither is held while a callback runs.
 */
#include "platform/RemoteConfigManager.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/RemoteConfigDefaults.h"

namespace {

engine::Ref<RemoteConfigManager> g_instance;

// Values fetched less than this long ago are reused instead of asking the service again.
constexpr std::chrono::minutes kCacheExpiration{30};

// The map's default comparison cannot search by string_view, hence the temporary string. An empty
// optional means the key is unknown, which differs from a key whose value is empty text.
std::optional<RemoteValue> BuiltInDefault(std::string_view key) {
    const auto& defaults = RemoteConfigDefaults::All();
    if (const auto it = defaults.find(std::string(key)); it != defaults.end()) return it->second;
    return std::nullopt;
}

// A typed read: the value in the type asked for, else the key's built-in default in that type,
// else the type's empty value.
template <class T, class Convert>
T Read(const std::optional<RemoteValue>& value, std::string_view key, Convert convert, T empty) {
    // Each convert returns an optional, so a failed conversion moves on to the next source. If the
    // service held unreadable text for splash_time, GetValueLong would return the built-in 5; for
    // a key found in neither place it returns 0.
    if (value) {
        if (const auto converted = convert(*value)) return *converted;
    }
    if (const auto fallback = BuiltInDefault(key)) {
        if (const auto converted = convert(*fallback)) return *converted;
    }
    return empty;
}

// The fetch time as the en-US general date and time, local: "12/26/2026 7:08:32 AM".
std::string FetchTimeText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // Fills the caller's own struct, where localtime would share a static buffer between threads.
    localtime_r(&seconds, &local);
    // Hours 0 and 12 both show as 12, told apart by AM and PM; 19 shows as 7 PM.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, hour12,
                       local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
}

}  // namespace

void RemoteConfigManager::Reflect(engine::TypeBuilder<RemoteConfigManager>& type) {
    type.Field("m_IsForceDefault", &RemoteConfigManager::m_IsForceDefault);
}
CITYDRIVE_REGISTER_COMPONENT(RemoteConfigManager)

RemoteConfigManager::RemoteConfigManager(std::unique_ptr<IRemoteConfigService> service)
    : _service(service ? std::move(service) : std::make_unique<LocalRemoteConfigService>()) {}

RemoteConfigManager::~RemoteConfigManager() {
    // The service's worker calls back into this object: stop it while every member still exists.
    // The callbacks reach the service through the pointer they captured, which stays valid until
    // the service's own destructor has joined its worker.
    std::unique_ptr<IRemoteConfigService> service = std::move(_service);
    service.reset();
}

RemoteConfigManager* RemoteConfigManager::Instance() { return g_instance.Get(); }

void RemoteConfigManager::Awake() {
    if (g_instance.Get() != nullptr && g_instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    g_instance = this;
}

void RemoteConfigManager::OnDestroy() {
    // A duplicate destroyed by Awake also ends here, and the check keeps it from unregistering the
    // first manager.
    if (g_instance.Get() == this) g_instance.Reset();
}

void RemoteConfigManager::Update() { RunMainThreadWork(); }

void RemoteConfigManager::Initialize() {
    if (_initializeCalled) return;
    _initializeCalled = true;
    // Must precede both paths below, since reads go to the service as soon as _isInitialized is
    // set, even when the fetch is skipped.
    _service->SetDefaults(RemoteConfigDefaults::All());
    if (m_IsForceDefault) {
        _isFetching = false;
        _isInitialized = true;
        OnFetchCompleted();
        return;
    }
    // Set before the call because the worker may finish, and clear the flag, before FetchAsync
    // returns.
    _isFetching = true;
    IRemoteConfigService* service = _service.get();
    service->FetchAsync(kCacheExpiration, [this, service](FetchOutcome outcome) { OnFetchTaskEnded(*service, outcome); });
}

// Runs on the fetch worker thread.
void RemoteConfigManager::OnFetchTaskEnded(IRemoteConfigService& service, FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Cancelled: engine::Log::Debug("Fetch canceled."); break;
        case FetchOutcome::Failure: engine::Log::Debug("Fetch encountered an error."); break;
        case FetchOutcome::Success: engine::Log::Debug("Fetch completed successfully!"); break;
    }
    // Whatever the outcome, start-up is released: the service answers earlier values or defaults.
    _isFetching = false;
    // Set before the event is raised, so a handler that reads a value already gets the service's
    // answer.
    _isInitialized = true;
    OnFetchCompleted();

    // The service's own last status decides on activation, not the outcome passed in.
    if (service.GetLastFetchStatus() != LastFetchStatus::Success) return;
    _isFetching = true;
    service.ActivateAsync([this, &service](bool) {
        const auto fetchTime = service.GetLastFetchTime();
        // The time is captured by value, so the queued work needs neither the service nor this
        // object when it runs.
        PostToMainThread([fetchTime] {
            engine::Log::Debug(
                fmt::format("Remote data loaded and ready (last fetch time {}).", FetchTimeText(fetchTime)));
        });
    });
}

RemoteConfigManager::SubscriptionId RemoteConfigManager::AddFetchCompleted(onFetchCompleted handler) {
    if (!handler) return 0;
    SubscriptionId id = 0;
    {
        std::lock_guard lock(_eventMutex);
        // Ids start at 1, leaving 0 to mean that an empty handler was refused.
        id = ++_nextId;
        // Tested under the lock that OnFetchCompleted holds while setting it. A handler is
        // therefore either in the list before the swap or sees the flag and runs at once, never
        // both.
        if (!_completed) {
            _subscribers.push_back({id, std::move(handler)});
            return id;
        }
    }
    // Already completed: the event will not come again, so the subscriber hears it now.
    handler();
    // This handler was never stored, so removing the id later does nothing.
    return id;
}

void RemoteConfigManager::RemoveFetchCompleted(SubscriptionId id) {
    std::lock_guard lock(_eventMutex);
    std::erase_if(_subscribers, [id](const Subscriber& s) { return s.id == id; });
}

void RemoteConfigManager::OnFetchCompleted() {
    std::vector<Subscriber> snapshot;
    {
        std::lock_guard lock(_eventMutex);
        if (_completed) return;
        _completed = true;
        // Swapping empties the member list, so the handlers are released when the snapshot goes
        // out of scope.
        snapshot.swap(_subscribers);
    }
    // Called outside the lock so a handler may subscribe or unsubscribe.
    for (const Subscriber& s : snapshot) s.handler();
}

void RemoteConfigManager::PostToMainThread(std::function<void()> work) {
    std::lock_guard lock(_queueMutex);
    _mainThreadQueue.push_back(std::move(work));
}

void RemoteConfigManager::RunMainThreadWork() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_queueMutex);
        // Work posted by a running item lands in the emptied queue and waits for the next Update,
        // so one call cannot loop without end.
        work.swap(_mainThreadQueue);
    }
    for (auto& w : work) w();
}

std::optional<RemoteValue> RemoteConfigManager::Lookup(std::string_view key) const {
    if (IsInitialized()) return _service->GetValue(std::string(key));
    return BuiltInDefault(key);
}

std::string RemoteConfigManager::GetValueString(std::string_view key) {
    const RemoteConfigManager* manager = Instance();
    const std::optional<RemoteValue> value = manager ? manager->Lookup(key) : BuiltInDefault(key);
    // Text needs no typed conversion, so this bypasses Read and makes no second try at the
    // built-in table.
    return value ? value->ToString() : std::string();
}

std::int64_t RemoteConfigManager::GetValueLong(std::string_view key) {
    const RemoteConfigManager* manager = Instance();
    return Read<std::int64_t>(manager ? manager->Lookup(key) : BuiltInDefault(key), key,
                              [](const RemoteValue& v) { return v.ToLong(); }, 0);
}

double RemoteConfigManager::GetValueDouble(std::string_view key) {
    const RemoteConfigManager* manager = Instance();
    return Read<double>(manager ? manager->Lookup(key) : BuiltInDefault(key), key,
                        [](const RemoteValue& v) { return v.ToDouble(); }, 0.0);
}

bool RemoteConfigManager::GetValueBool(std::string_view key) {
    const RemoteConfigManager* manager = Instance();
    return Read<bool>(manager ? manager->Lookup(key) : BuiltInDefault(key), key,
                      [](const RemoteValue& v) { return v.ToBool(); }, false);
}

std::vector<std::uint8_t> RemoteConfigManager::GetValueBytes(std::string_view key) {
    const std::string text = GetValueString(key);
    // The text is held in a local because both iterators must come from the same string.
    return {text.begin(), text.end()};
}

AdsRemoteController RemoteConfigManager::adsRemoteController() {
    // Parsed afresh on each call, so the result follows the current value. Before the first fetch
    // ends, the built-in text turns banners off and the other three switches on.
    return AdsRemoteController::FromJson(GetValueString("AdsRemoteController"));
}
