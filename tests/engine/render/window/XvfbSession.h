#pragma once
#include <string>

#include <sys/types.h>

namespace rendertest {

/// A private X server (Xvfb) for windowed tests, so they never draw on a developer's desktop and
/// always get the same software renderer. Starts Xvfb, waits (bounded) for it to say which display
/// it took, points DISPLAY there and stops the server on destruction. Sets LIBGL_ALWAYS_SOFTWARE so Mesa's software renderer draws.
class XvfbSession {
public:
    XvfbSession(int width = 1280, int height = 720);
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    /// True when a display is there to open windows on.
    bool Ok() const { return _ok; }
    /// Why there is no display (for the skip message).
    const std::string& Error() const { return _error; }
    /// The display name, such as ":99".
    const std::string& Display() const { return _display; }

private:
    pid_t _pid = -1;
    bool _ok = false;
    std::string _error;
    std::string _display;
};

}  // namespace rendertest
