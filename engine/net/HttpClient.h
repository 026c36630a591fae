#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// HTTP and HTTPS requests that never block the main thread.
///
/// Each request runs on a worker thread (libcurl) with a connect and a total time-out, the server's
/// certificate and host name checked, only http and https followed (at most 3 redirects) and the
/// body bounded; the answer waits until the owner's next `Poll` on the main thread. Destroying the
/// client cancels what is running and joins the workers before any member goes; answers not yet
/// polled are dropped.
class HttpClient {
public:
    struct Request {
        std::string url;
        long timeoutMs = 45000;         ///< the whole request
        long connectTimeoutMs = 10000;  ///< until connected
        std::size_t maxBytes = 1u << 20;  ///< a longer body fails the request
    };
    struct Response {
        bool ok = false;      ///< a 2xx answer whose body was read whole
        long status = 0;      ///< the HTTP status; 0 when none came
        std::string body;     ///< empty unless ok
        std::string error;    ///< why it failed
    };
    using Callback = std::function<void(const Response&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a GET; `done` is called from a later Poll on the thread that polls.
    void Get(Request request, Callback done);
    /// Delivers the answers that have arrived, oldest first.
    void Poll();
    /// Requests started and not yet delivered.
    int Pending() const { return _pending.load(); }

    /// Performs a GET now, on the calling thread (the workers' body). `cancel` aborts it when set.
    static Response Perform(const Request& request, const std::atomic<bool>* cancel = nullptr);

private:
    struct Done {
        Response response;
        Callback callback;
    };
    std::atomic<bool> _cancel{false};
    std::atomic<int> _pending{0};
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    /// Joins the workers that have finished.
    void Reap();

    std::mutex _mutex;  // guards _done and _workers
    std::vector<Done> _done;
    std::vector<Worker> _workers;
};

}  // namespace engine
