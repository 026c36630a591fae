#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "platform/AdsRemoteController.h"
#include "platform/IRemoteConfigService.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Remote configuration: the built-in default of every tuning key, one fetch at start-up, the
/// fetch-completed event and typed reads by key.
///
/// Reads are static and never fail: before the first fetch has finished (or with no manager at
/// all) they answer the built-in defaults; afterwards the service's active values. A value that does
/// not convert to the type asked for answers the key's built-in default in that type, and a key
/// without one answers "", 0, 0.0 or false.
///
/// The fetch ends on a worker thread. The completion flags are atomic and the event is delivered
/// subscribe-or-run-now under one lock, so a subscriber added after completion still hears it, at
/// once, and start-up can never miss it. Handlers should only set flags the main thread polls.
class RemoteConfigManager : public engine::Component {
public:
    using onFetchCompleted = std::function<void()>;
    using SubscriptionId = std::uint64_t;

    static void Reflect(engine::TypeBuilder<RemoteConfigManager>& type);

    /// A manager over `service`; the local stand-in when null.
    explicit RemoteConfigManager(std::unique_ptr<IRemoteConfigService> service = nullptr);
    ~RemoteConfigManager() override;

    /// The registered manager, or null.
    static RemoteConfigManager* Instance();

    /// Hands the defaults to the service and starts the one fetch (or, with m_IsForceDefault,
    /// completes at once on the calling thread). Later calls do nothing.
    void Initialize();

    /// Adds a handler of the fetch-completed event. When the fetch has already completed the handler
    /// runs now, before this returns. Safe from any thread and from inside the event.
    SubscriptionId AddFetchCompleted(onFetchCompleted handler);
    /// Removes a handler; safe from any thread and from inside the event.
    void RemoveFetchCompleted(SubscriptionId id);

    /// True once the first fetch has finished (or was skipped): reads then go to the service.
    bool IsInitialized() const { return _isInitialized.load(); }
    /// Cleared when the fetch ends, set again while fetched values are activated.
    bool IsFetching() const { return _isFetching.load(); }

    static std::string GetValueString(std::string_view key);
    static std::int64_t GetValueLong(std::string_view key);
    static double GetValueDouble(std::string_view key);
    static bool GetValueBool(std::string_view key);
    /// The value's text as UTF-8 bytes.
    static std::vector<std::uint8_t> GetValueBytes(std::string_view key);
    /// "AdsRemoteController" read into its record.
    static AdsRemoteController adsRemoteController();

    /// Raises the fetch-completed event (once; later calls do nothing).
    void OnFetchCompleted();

    /// Skips the fetch and keeps the built-in defaults (editor data).
    bool m_IsForceDefault = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The value `key` answers now: the service's once initialised, else the built-in default.
    std::optional<RemoteValue> Lookup(std::string_view key) const;
    void OnFetchTaskEnded(IRemoteConfigService& service, FetchOutcome outcome);
    /// Queues `work` for the main thread (run in Update).
    void PostToMainThread(std::function<void()> work);
    void RunMainThreadWork();

    std::unique_ptr<IRemoteConfigService> _service;
    std::atomic<bool> _isInitialized{false};
    std::atomic<bool> _isFetching{false};
    bool _initializeCalled = false;

    struct Subscriber {
        SubscriptionId id;
        onFetchCompleted handler;
    };
    std::mutex _eventMutex;
    std::vector<Subscriber> _subscribers;
    bool _completed = false;
    SubscriptionId _nextId = 0;

    std::mutex _queueMutex;
    std::vector<std::function<void()>> _mainThreadQueue;
};
