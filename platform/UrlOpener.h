#pragma once
#include <string>
#include <string_view>
#include <vector>

/// Opens a web address in the system's browser: in a window through the desktop's opener
/// (xdg-open, started directly, never through a shell); headless only recorded. Only https
/// addresses are opened; anything else is logged and ignored.
class UrlOpener {
public:
    /// Whether addresses go to the desktop's opener (the program sets it when a window opens).
    static void SetDesktop(bool desktop);
    static bool Desktop();
    /// Whether `url` is one the opener accepts: "https://" and a host, no spaces or control bytes.
    static bool Acceptable(std::string_view url);
    /// Opens `url`; false when it was refused or the opener could not be started.
    static bool Open(const std::string& url);
    /// The addresses accepted so far in this process, oldest first.
    static const std::vector<std::string>& Opened();
};
