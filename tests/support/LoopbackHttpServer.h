#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

/// A small HTTP/1.1 server on 127.0.0.1 for tests of the game's HTTP clients: it answers every
/// request with the configured status and body (or holds it without an answer), and records the
/// request targets. One connection at a time, on a thread of its own; stopped by the destructor.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// False when no socket could be opened.
    bool Ok() const { return _listener >= 0; }
    /// "http://127.0.0.1:PORT".
    std::string Base() const;

    /// What the next requests get.
    void Answer(int status, std::string body);
    /// The next requests get no answer until the server stops (a peer that never replies).
    void Hold() { _hold.store(true); }

    /// The request targets ("/path?query") received so far.
    std::vector<std::string> Targets();

private:
    void Serve();

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _hold{false};
    std::mutex _mutex;
    int _status = 200;
    std::string _body;
    std::vector<std::string> _targets;
    std::thread _thread;
};

}  // namespace testsupport
