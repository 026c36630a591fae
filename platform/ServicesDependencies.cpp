/*
 * Runs a simulated check on a single worker thread, which is joined before it is replaced or
 * destroyed.
 */
#include "platform/ServicesDependencies.h"

ServicesDependencies::ServicesDependencies(Settings settings) : _settings(std::move(settings)) {}

ServicesDependencies::ServicesDependencies() : ServicesDependencies(Settings{}) {}

ServicesDependencies::~ServicesDependencies() {
    if (_worker.joinable()) _worker.join();
}

void ServicesDependencies::CheckAndFixDependenciesAsync(std::function<void(const std::string&)> continuation) {
    // Assigning over a joinable std::thread calls std::terminate. Waiting here prevents that but
    // blocks the caller until the earlier check ends.
    if (_worker.joinable()) _worker.join();
    // The thread works on its own copy of the settings, not on the members.
    _worker = std::thread([settings = _settings, continuation = std::move(continuation)] {
        if (settings.delay.count() > 0) std::this_thread::sleep_for(settings.delay);
        if (continuation) continuation(settings.status);
    });
}
