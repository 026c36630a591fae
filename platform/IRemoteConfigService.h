#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/RemoteValue.h"

/// How a fetch task ended.
enum class FetchOutcome { Success, Failure, Cancelled };

/// What the service says about its last fetch.
enum class LastFetchStatus { NoFetchYet, Pending, Success, Failure };

/// The remote-configuration service as the game uses it: defaults, one fetch with a cache
/// expiration, its status, activation of the fetched values and typed values by key.
/// Values are read on the main thread while a fetch may finish on a worker thread, so an
/// implementation guards its tables.
class IRemoteConfigService {
public:
    using FetchDone = std::function<void(FetchOutcome)>;
    using ActivateDone = std::function<void(bool changed)>;

    virtual ~IRemoteConfigService() = default;

    /// The values answered for keys that have no active value.
    virtual void SetDefaults(std::map<std::string, RemoteValue> defaults) = 0;
    /// Starts a fetch; values fetched less than `cacheExpiration` ago are reused. `done` runs once,
    /// on a worker thread, when the task ends.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, FetchDone done) = 0;
    virtual LastFetchStatus GetLastFetchStatus() const = 0;
    /// Why the last fetch failed; empty otherwise.
    virtual std::string GetLastFetchFailureReason() const = 0;
    /// When the last successful fetch was made (the epoch when none was).
    virtual std::chrono::system_clock::time_point GetLastFetchTime() const = 0;
    /// Makes the last fetched values the active ones; `done` runs once, on any thread.
    virtual void ActivateAsync(ActivateDone done) = 0;
    /// The active value of `key`, else its default, else nothing.
    virtual std::optional<RemoteValue> GetValue(const std::string& key) const = 0;
};
