/*
 * Queues links from any thread and hands them to one handler when DispatchPending runs. Queue and
 * handler are process-wide; g_handlerMutex guards the handler only.
 */
#include "platform/DeepLinkService.h"

#include <mutex>

#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"

namespace {
std::mutex g_handlerMutex;
DeepLinkService::Handler g_handler;
MainThreadQueue<std::string>& Pending() {
    static MainThreadQueue<std::string> queue;
    return queue;
}
}  // namespace

void DeepLinkService::Deliver(std::string link) { Pending().Push(std::move(link)); }

void DeepLinkService::Subscribe(Handler handler) {
    std::lock_guard lock(g_handlerMutex);
    g_handler = std::move(handler);
}

void DeepLinkService::Unsubscribe() {
    std::lock_guard lock(g_handlerMutex);
    g_handler = nullptr;
}

bool DeepLinkService::Subscribed() {
    std::lock_guard lock(g_handlerMutex);
    return static_cast<bool>(g_handler);
}

void DeepLinkService::DispatchPending() {
    while (auto link = Pending().TryTake()) {
        // Copied under the lock but called outside it: Unsubscribe locks the same non-recursive
        // mutex, so a handler removing itself would otherwise deadlock. The copy is taken per
        // link, so the links after that find no handler and are dropped.
        Handler handler;
        {
            std::lock_guard lock(g_handlerMutex);
            handler = g_handler;
        }
        if (handler) handler(*link);  // may unsubscribe itself
    }
}

void DeepLinkService::Reset() {
    Unsubscribe();
    Pending().Clear();
}

std::optional<std::string> DeepLinkService::Sanitize(std::string_view link) {
    if (link.size() > kMaxLinkLength) return std::nullopt;
    std::string text;
    text.reserve(link.size());
    for (char c : link) {
        // Where char is signed, the UTF-8 byte 0xC3 would be -61, below 0x20, and would be dropped
        // without the cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) continue;
        text += c;
    }
    return text;
}
