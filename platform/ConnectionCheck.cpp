/*
 * Runs a reachability probe on a worker thread and keeps its outcome in atomics. HasConnection
 * starts a probe and returns the stored answer, so a change usually shows on a later call. The
 * worker's own code never takes the mutex, so joining under it does not deadlock.
 */
#include "platform/ConnectionCheck.h"

#include <curl/curl.h>

ConnectionCheck::ConnectionCheck(std::string address, Probe probe) : _address(std::move(address)), _probe(std::move(probe)) {
    if (!_probe) {
        _probe = [address = _address] { return address.empty() || ReadAddress(address); };
    }
}

ConnectionCheck::~ConnectionCheck() {
    std::lock_guard lock(_mutex);
    if (_worker.joinable()) _worker.join();
}

void ConnectionCheck::Refresh() {
    std::lock_guard lock(_mutex);
    if (_running.load()) return;
    // Assigning over a std::thread that is still joinable would terminate the program.
    if (_worker.joinable()) _worker.join();  // finished: joining does not wait
    _running.store(true);
    _worker = std::thread([this] {
        bool ok = false;
        try {
            ok = _probe();
        } catch (...) {
            ok = false;
        }
        _connected.store(ok);
        _known.store(true);
        // Cleared last, so a caller that sees no running probe finds its result already stored.
        _running.store(false);
    });
}

bool ConnectionCheck::HasConnection() {
    Refresh();
    return _connected.load();
}

bool ConnectionCheck::ReadAddress(const std::string& address) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // CURLOPT_FAILONERROR is not set, so an HTTP error status such as 404 still counts as a
    // connection.
    return result == CURLE_OK;
}
