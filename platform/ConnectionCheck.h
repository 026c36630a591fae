#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

/// Whether the device reaches the internet, without ever blocking the main thread.
///
/// The probe (a read of a well-known address, which can take seconds) runs on a worker thread; the
/// main thread reads the last answer, which is "no connection" until a first probe has answered.
class ConnectionCheck {
public:
    /// Answers true when the address could be read; any failure answers false. Runs on the worker.
    using Probe = std::function<bool()>;

    /// `probe` empty: HTTP read of `address` with a 5-second limit; an empty address answers true
    /// (the desktop's game services are local and need no network).
    explicit ConnectionCheck(std::string address, Probe probe = {});
    /// Waits for a probe still running.
    ~ConnectionCheck();
    ConnectionCheck(const ConnectionCheck&) = delete;
    ConnectionCheck& operator=(const ConnectionCheck&) = delete;

    /// Starts a probe unless one is running.
    void Refresh();
    /// The last answer (false before the first); starts a fresh probe for next time.
    bool HasConnection();
    /// A probe has answered at least once.
    bool Known() const { return _known.load(); }
    /// A probe is running.
    bool Running() const { return _running.load(); }

    /// The default probe for an address.
    static bool ReadAddress(const std::string& address);

private:
    std::string _address;
    Probe _probe;
    std::mutex _mutex;  // guards _worker
    std::thread _worker;
    std::atomic<bool> _running{false};
    std::atomic<bool> _known{false};
    std::atomic<bool> _connected{false};
};
