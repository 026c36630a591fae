#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Our stand-in for the deep-link service: a link that opened the app is fed in through `Deliver`
/// (from any thread, as the real service would) and handed to the subscribed handler on the main
/// thread by `DispatchPending`.
class DeepLinkService {
public:
    /// Longest link accepted; a longer one is dropped rather than cut into a different link.
    static constexpr std::size_t kMaxLinkLength = 2048;

    using Handler = std::function<void(const std::string& link)>;

    /// Feeds a received link (any thread; the test hook of the stand-in).
    static void Deliver(std::string link);
    /// Subscribes the one handler (replacing any earlier one); Unsubscribe removes it.
    static void Subscribe(Handler handler);
    static void Unsubscribe();
    static bool Subscribed();
    /// Main thread: passes links received so far to the handler, oldest first. Links received while
    /// no handler is subscribed are dropped, as the service would not have delivered them.
    static void DispatchPending();
    /// Forgets the handler and every pending link (process start, tests).
    static void Reset();

    /// The link as the game may keep it: none when longer than kMaxLinkLength;
    /// control characters removed.
    static std::optional<std::string> Sanitize(std::string_view link);
};
