/*
 * Runs each GET on its own worker thread and hands the answer back on whichever thread polls. Get
 * starts the worker, which calls Perform and queues the response with its callback under the
 * mutex; Poll takes the queue, joins the workers that have ended and then calls the callbacks. One
 * cancel flag is shared by all the workers: the destructor sets it, and libcurl's progress
 * callback reads it to stop a running transfer.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <fmt/format.h>

namespace engine {
namespace {

// What the two curl callbacks of one request share. It lives on Perform's stack, which is enough
// because curl_easy_perform returns only when the transfer is over.
struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLong = false;
    const std::atomic<bool>* cancel = nullptr;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never outgrows maxBytes: with a limit of 10, chunks of
    // 6 and 4 bytes fit, and one byte more sets tooLong.
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLong = true;
        return 0;  // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A non-zero result makes libcurl abort the transfer; without a cancel flag the request runs to
// its end or its time-out.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<Transfer*>(user);
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

// libcurl's global set-up, once per process before the first handle.
void GlobalInit() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

}  // namespace

HttpClient::HttpClient() { GlobalInit(); }

HttpClient::~HttpClient() {
    // Set before the joins, so that running transfers abort instead of holding up the destructor
    // until they time out.
    _cancel.store(true);
    std::vector<Worker> workers;
    {
        std::lock_guard lock(_mutex);
        // The joins below run without the mutex, because a worker needs it to queue its answer;
        // joining while holding it would deadlock.
        workers.swap(_workers);
    }
    for (auto& worker : workers)
        if (worker.thread.joinable()) worker.thread.join();
}

void HttpClient::Get(Request request, Callback done) {
    ++_pending;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // Held until the worker is listed: a quick worker blocks on this mutex before queuing its
    // answer, so no answer appears before its entry in _workers.
    std::lock_guard lock(_mutex);
    std::thread thread([this, finished, request = std::move(request), done = std::move(done)]() mutable {
        Response response = Perform(request, &_cancel);
        {
            std::lock_guard inner(_mutex);
            _done.push_back({std::move(response), std::move(done)});
        }
        finished->store(true);
    });
    _workers.push_back({std::move(thread), std::move(finished)});
}

void HttpClient::Reap() {
    std::vector<Worker> ended;
    {
        std::lock_guard lock(_mutex);
        for (auto it = _workers.begin(); it != _workers.end();) {
            if (it->finished->load()) {
                ended.push_back(std::move(*it));
                it = _workers.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& worker : ended) worker.thread.join();  // past its last statement: returns at once
}

void HttpClient::Poll() {
    std::vector<Done> due;
    {
        std::lock_guard lock(_mutex);
        // Taken out under the lock and delivered outside it, so a callback may call Get, which
        // locks the same non-recursive mutex.
        due.swap(_done);
    }
    Reap();
    for (auto& answer : due) {
        --_pending;
        if (answer.callback) answer.callback(answer.response);
    }
}

HttpClient::Response HttpClient::Perform(const Request& request, const std::atomic<bool>* cancel) {
    // Perform is static and can run before any HttpClient exists, so it makes sure of the set-up
    // itself.
    GlobalInit();
    Response response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP library could not start";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = request.maxBytes;
    transfer.cancel = cancel;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for its time-outs, which does not go together with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // libcurl calls the progress function only when this is 0; without it, cancelling would have
    // no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    // Tested first because the refused write also makes curl_easy_perform fail, and its general
    // write error would hide the real cause.
    if (transfer.tooLong) {
        response.error = fmt::format("the answer is longer than {} bytes", request.maxBytes);
    } else if (result != CURLE_OK) {
        // libcurl may leave the buffer empty, so the general text for the code stands in.
        response.error = error[0] ? error : curl_easy_strerror(result);
    } else if (response.status < 200 || response.status > 299) {
        response.error = fmt::format("HTTP status {}", response.status);
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace engine
