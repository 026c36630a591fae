/*
 * Starts an Xvfb child process, learns its display number through a pipe and points DISPLAY at it.
 * The constructor reports failure through _error and leaves _ok false rather than throwing, so the
 * destructor still runs and stops a server that was spawned but never gave a display. Both
 * environment variables are set for the whole test process and stay set afterwards.
 */
#include "XvfbSession.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace rendertest {

XvfbSession::XvfbSession(int width, int height) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    int fds[2];
    if (pipe(fds) != 0) {
        _error = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Xvfb talks on stderr about fonts and keymaps; keep test output readable.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    const int rc = posix_spawnp(&_pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its copy of the write end, so that if Xvfb dies, read returns 0 instead of
    // poll waiting out its timeout.
    close(fds[1]);
    if (rc != 0) {
        // Keeps the destructor from signalling a process that was never started.
        _pid = -1;
        close(fds[0]);
        _error = std::string("Xvfb cannot start: ") + std::strerror(rc);
        return;
    }
    // Xvfb writes the display number and a newline once it accepts connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (true) {
        const int r = poll(&p, 1, 15000);
        if (r <= 0) {
            _error = "Xvfb did not report a display within 15 s";
            break;
        }
        char c = 0;
        const ssize_t n = read(fds[0], &c, 1);
        if (n <= 0) {
            _error = "Xvfb exited before opening a display";
            break;
        }
        if (c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty() || !_error.empty()) {
        if (_error.empty()) _error = "Xvfb reported no display";
        return;
    }
    _display = ":" + number;
    setenv("DISPLAY", _display.c_str(), 1);
    _ok = true;
}

XvfbSession::~XvfbSession() {
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        int status = 0;
        // Reaps the child, so no zombie is left and the server is gone when the destructor
        // returns.
        waitpid(_pid, &status, 0);
    }
}

}  // namespace rendertest
