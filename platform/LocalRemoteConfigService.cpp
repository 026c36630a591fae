/*
 * Imitates a remote configuration service by reading a JSON file on a worker thread. Values pass
 * through three maps: SetDefaults fills _defaults, a fetch fills _fetched, and ActivateAsync
 * copies _fetched to _active, so a fetch alone does not change what GetValue returns. The mutex
 * guards these maps and the fetch status, and the condition variable lets the destructor cut the
 * configured delay short.
 */
#include "platform/LocalRemoteConfigService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

LocalRemoteConfigService::LocalRemoteConfigService() : LocalRemoteConfigService(Options{}) {}

LocalRemoteConfigService::LocalRemoteConfigService(Options options) : _options(std::move(options)) {}

LocalRemoteConfigService::~LocalRemoteConfigService() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex so that the worker cannot check the flag, miss the notification and
        // then sleep through the whole delay.
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

void LocalRemoteConfigService::SetDefaults(std::map<std::string, RemoteValue> defaults) {
    std::lock_guard lock(_mutex);
    _defaults = std::move(defaults);
}

// Blocks the caller while an earlier worker is still running, including its delay and its
// callback. The callback itself must not call this, as the worker would then be joining its own
// thread.
void LocalRemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration, FetchDone done) {
    // One task at a time: a second fetch waits for the first one's worker to end.
    if (_worker.joinable()) _worker.join();
    {
        std::lock_guard lock(_mutex);
        _status = LastFetchStatus::Pending;
    }
    _worker = std::thread([this, cacheExpiration, done = std::move(done)]() mutable {
        RunFetch(cacheExpiration, std::move(done));
    });
}

void LocalRemoteConfigService::RunFetch(std::chrono::seconds cacheExpiration, FetchDone done) {
    FetchOutcome outcome = _options.outcome;
    {
        std::unique_lock lock(_mutex);
        // Waiting releases the lock, so the getters stay usable during the delay and report
        // Pending. Being stopped overrides whatever outcome was configured.
        if (_wake.wait_for(lock, _options.delay, [this] { return _stopping; })) outcome = FetchOutcome::Cancelled;
        const auto now = std::chrono::system_clock::now();
        // With an expiration of 3600 s, a fetch 100 s after the last successful read skips the
        // file and still reports success; with 0 s the file is read again. The time kept is that
        // of the last read, so cached fetches do not extend it.
        const bool cached = _hasFetched && now - _fetchTime < cacheExpiration;
        if (outcome == FetchOutcome::Success && !cached) {
            const std::filesystem::path file =
                _options.file.empty() ? engine::DataFolder::File("remote_config.json") : _options.file;
            // Stays empty when the file does not exist. That counts as success and replaces
            // _fetched, so remote values from an earlier fetch disappear at the next activation.
            std::map<std::string, RemoteValue> values;
            if (engine::DataFolder::Exists(file)) {
                const std::optional<std::string> text = engine::DataFolder::Read(file);
                std::optional<std::map<std::string, RemoteValue>> parsed;
                std::string why;
                if (text) parsed = ParseValues(*text, file.filename().string(), &why);
                if (parsed) {
                    values = std::move(*parsed);
                } else {
                    outcome = FetchOutcome::Failure;
                    // An empty reason means the read itself failed, since the parser was not
                    // reached to supply one. The values of an earlier successful fetch stay in
                    // _fetched.
                    _failureReason = why.empty() ? fmt::format("{} cannot be read", file.filename().string()) : why;
                    engine::Log::Warning(fmt::format("Remote config: {}; the built-in values stay in use.",
                                                     _failureReason));
                }
            }
            if (outcome == FetchOutcome::Success) {
                _fetched = std::move(values);
                _hasFetched = true;
                _fetchTime = now;
            }
        } else if (outcome == FetchOutcome::Failure) {
            _failureReason = "the fetch was set up to fail";
        }
        if (outcome == FetchOutcome::Success) _failureReason.clear();
        // A cancelled fetch ends as NoFetchYet, even when an earlier one succeeded; _hasFetched
        // and the fetched values are unaffected.
        _status = outcome == FetchOutcome::Success ? LastFetchStatus::Success
                  : outcome == FetchOutcome::Failure ? LastFetchStatus::Failure
                                                     : LastFetchStatus::NoFetchYet;
    }
    // The continuation runs outside the lock: it reads the status and activates.
    if (done) done(outcome);
}

LastFetchStatus LocalRemoteConfigService::GetLastFetchStatus() const {
    std::lock_guard lock(_mutex);
    return _status;
}

std::string LocalRemoteConfigService::GetLastFetchFailureReason() const {
    std::lock_guard lock(_mutex);
    return _failureReason;
}

std::chrono::system_clock::time_point LocalRemoteConfigService::GetLastFetchTime() const {
    std::lock_guard lock(_mutex);
    return _fetchTime;
}

// Despite the name, the work and the callback run on the calling thread before this returns. The
// callback is called after the lock is released, so it can use the getters.
void LocalRemoteConfigService::ActivateAsync(ActivateDone done) {
    bool changed = false;
    {
        std::lock_guard lock(_mutex);
        // Compared before the copy, since the maps are equal afterwards. Activating the same
        // values twice reports true and then false; before a first successful fetch it reports
        // false and leaves _active alone.
        changed = _hasFetched && _active != _fetched;
        if (_hasFetched) _active = _fetched;
    }
    if (done) done(changed);
}

std::optional<RemoteValue> LocalRemoteConfigService::GetValue(const std::string& key) const {
    std::lock_guard lock(_mutex);
    // An activated value hides the default of the same key; a key in neither map gives nothing,
    // which the caller has to handle.
    if (const auto it = _active.find(key); it != _active.end()) return it->second;
    if (const auto it = _defaults.find(key); it != _defaults.end()) return it->second;
    return std::nullopt;
}

std::optional<std::map<std::string, RemoteValue>> LocalRemoteConfigService::ParseValues(const std::string& text,
                                                                                      std::string_view source,
                                                                                      std::string* error) {
    // The file stands for a server's answer: its size and depth are bounded before a tree is built,
    // so re-writing a nested value as text below cannot be driven into a stack overflow.
    const std::optional<nlohmann::json> document =
        engine::JsonReader::Parse(text, source, error, {.maxBytes = 1u << 20, .maxDepth = 32});
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        if (error) *error = fmt::format("{}: not a JSON object", source);
        return std::nullopt;
    }
    std::map<std::string, RemoteValue> values;
    for (const auto& [key, value] : document->items()) {
        if (value.is_boolean()) {
            values[key] = RemoteValue::Bool(value.get<bool>());
        } else if (value.is_number_integer()) {
            // The JSON library reads large positive numbers as unsigned. 9223372036854775807 still
            // fits and stays an Int, while 9223372036854775808 becomes a Float instead of wrapping
            // to a negative number.
            values[key] = value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX
                              ? RemoteValue::Float(value.get<double>())
                              : RemoteValue::Int(value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            values[key] = RemoteValue::Float(value.get<double>());
        } else if (value.is_string()) {
            values[key] = RemoteValue::Text(value.get<std::string>());
        } else if (value.is_object() || value.is_array()) {
            // A nested value such as {"a":[1,2]} is kept as that very text, for the reader to
            // parse again. Null matches none of the branches, so its key is left out and GetValue
            // can fall back to the default.
            values[key] = RemoteValue::Text(value.dump());
        }
    }
    return values;
}
