#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "core/Logger.h"

extern char** environ;

namespace {

bool g_desktop = false;

std::vector<std::string>& Record() {
    static std::vector<std::string> opened;
    return opened;
}

}  // namespace

void UrlOpener::SetDesktop(bool desktop) { g_desktop = desktop; }
bool UrlOpener::Desktop() { return g_desktop; }

bool UrlOpener::Acceptable(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    // A host must follow the scheme.
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}

bool UrlOpener::Open(const std::string& url) {
    if (!Acceptable(url)) {
        Logger::LogMessage("UrlOpener", "refused to open a link that is not an https address: \"" + url + "\"",
                           logType::warning);
        return false;
    }
    Record().push_back(url);
    Logger::LogMessage("UrlOpener", "open link: " + url, logType::debug);
    if (!g_desktop) return true;
    // The address is one argument of the opener: nothing in it is read by a shell.
    char opener[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {opener, argument.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) {
        Logger::LogMessage("UrlOpener", "the desktop's link opener could not be started", logType::warning);
        return false;
    }
    // Reaped beside the game, so a slow opener never holds a frame and leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

const std::vector<std::string>& UrlOpener::Opened() { return Record(); }
