#pragma once
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/IRemoteConfigService.h"

/// Our stand-in for the remote-configuration service: a fetch reads the optional JSON object in
/// `remote_config.json` of the data folder on a worker thread, after a configurable delay and with a
/// configurable outcome, so start-up can be exercised through success, failure and cancellation.
///
/// A missing file is a successful fetch with nothing remote (every key keeps its default). A file
/// that is not a JSON object fails the fetch with a warning; the game then keeps its defaults.
class LocalRemoteConfigService : public IRemoteConfigService {
public:
    struct Options {
        std::filesystem::path file;  // empty: "remote_config.json" in the data folder
        std::chrono::milliseconds delay{0};
        FetchOutcome outcome = FetchOutcome::Success;
    };

    LocalRemoteConfigService();
    explicit LocalRemoteConfigService(Options options);
    /// Cancels a fetch still waiting out its delay and joins the worker.
    ~LocalRemoteConfigService() override;

    void SetDefaults(std::map<std::string, RemoteValue> defaults) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, FetchDone done) override;
    LastFetchStatus GetLastFetchStatus() const override;
    std::string GetLastFetchFailureReason() const override;
    std::chrono::system_clock::time_point GetLastFetchTime() const override;
    void ActivateAsync(ActivateDone done) override;
    std::optional<RemoteValue> GetValue(const std::string& key) const override;

    /// Reads a JSON object text into values: switches, whole numbers, numbers and texts as they are,
    /// nested objects and arrays as their JSON text; null members are skipped. Nothing when the text
    /// is not a JSON object, is larger than 1 MiB or nests deeper than 32 levels (the reason, naming
    /// `source`, goes to `error`).
    static std::optional<std::map<std::string, RemoteValue>> ParseValues(const std::string& text,
                                                                         std::string_view source = "remote_config.json",
                                                                         std::string* error = nullptr);

private:
    void RunFetch(std::chrono::seconds cacheExpiration, FetchDone done);

    Options _options;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::thread _worker;

    std::map<std::string, RemoteValue> _defaults;
    std::map<std::string, RemoteValue> _fetched;
    std::map<std::string, RemoteValue> _active;
    bool _hasFetched = false;
    LastFetchStatus _status = LastFetchStatus::NoFetchYet;
    std::string _failureReason;
    std::chrono::system_clock::time_point _fetchTime{};
};
