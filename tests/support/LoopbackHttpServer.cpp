/*
 * Runs a small HTTP server on the loopback interface, with one thread taking connections one after
 * another. The constructor binds the socket and starts Serve; Answer and Targets share the reply
 * and the recorded request targets with that thread under one mutex. The destructor raises the
 * stop flag and joins the thread before closing the listener, which Serve polls until then.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

namespace testsupport {

LoopbackHttpServer::LoopbackHttpServer() {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listener < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(_listener, 8) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(_listener);
        _listener = -1;
        return;
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    _stop.store(true);
    if (_thread.joinable()) _thread.join();
    if (_listener >= 0) close(_listener);
}

std::string LoopbackHttpServer::Base() const { return "http://127.0.0.1:" + std::to_string(_port); }

void LoopbackHttpServer::Answer(int status, std::string body) {
    std::lock_guard lock(_mutex);
    _status = status;
    _body = std::move(body);
    _hold.store(false);
}

std::vector<std::string> LoopbackHttpServer::Targets() {
    std::lock_guard lock(_mutex);
    return _targets;
}

void LoopbackHttpServer::Serve() {
    std::vector<int> held;
    while (!_stop.load()) {
        pollfd ready{_listener, POLLIN, 0};
        // The 20 ms limit makes the loop recheck the stop flag, so the destructor's join is not
        // stuck waiting for a connection.
        if (poll(&ready, 1, 20) <= 0) continue;
        const int peer = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) continue;
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && !_stop.load()) {
            pollfd in{peer, POLLIN, 0};
            if (poll(&in, 1, 20) <= 0) continue;
            const ssize_t got = recv(peer, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // The target lies between the first two spaces: "GET /a HTTP/1.1" records "/a". With fewer
        // than two spaces nothing is recorded.
        const std::size_t first = request.find(' ');
        const std::size_t second = first == std::string::npos ? first : request.find(' ', first + 1);
        std::lock_guard lock(_mutex);
        if (second != std::string::npos) _targets.push_back(request.substr(first + 1, second - first - 1));
        // A held connection stays open without a reply until the loop ends; Answer clears the hold
        // only for later requests.
        if (_hold.load()) {
            held.push_back(peer);
            continue;
        }
        const std::string reply = "HTTP/1.1 " + std::to_string(_status) + " X\r\nContent-Length: " +
                                  std::to_string(_body.size()) + "\r\nConnection: close\r\n\r\n" + _body;
        for (std::size_t sent = 0; sent < reply.size();) {
            // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
            // could end the test process.
            const ssize_t n = send(peer, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        close(peer);
    }
    for (int peer : held) close(peer);
}

}  // namespace testsupport
