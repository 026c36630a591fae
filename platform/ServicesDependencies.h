#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

/// Our stand-in for the outside services' native pieces: the asynchronous dependency check (answered
/// on a worker thread after a configurable delay with a configurable status) and the crash-report
/// collection switch.
class ServicesDependencies {
public:
    /// "available" is the only status that lets the services start.
    static constexpr const char* kAvailable = "available";

    struct Settings {
        std::string status = kAvailable;
        std::chrono::milliseconds delay{0};
    };

    explicit ServicesDependencies(Settings settings);
    ServicesDependencies();
    /// Joins a check still running.
    ~ServicesDependencies();
    ServicesDependencies(const ServicesDependencies&) = delete;
    ServicesDependencies& operator=(const ServicesDependencies&) = delete;

    /// Starts the check; `continuation(status)` runs on the worker thread. One check at a time.
    void CheckAndFixDependenciesAsync(std::function<void(const std::string&)> continuation);

    void SetCrashCollectionEnabled(bool enabled) { _crashCollection = enabled; }
    bool CrashCollectionEnabled() const { return _crashCollection; }

private:
    Settings _settings;
    std::thread _worker;
    std::atomic<bool> _crashCollection{false};
};
