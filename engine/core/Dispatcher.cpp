/*
 * Holds the non-template half of a string-keyed dispatcher, working on type-erased handlers. Add
 * fixes a key's signature with its first handler, and Snapshot checks that signature before a
 * broadcast, so the cast in Broadcast meets the handler type it expects. Remove and Unsubscribe
 * flag a handler before erasing it, which lets a broadcast already running over its own copy of
 * the list skip it. PruneDead runs after delivery and drops handlers whose targets have died.
 */
#include "engine/core/Dispatcher.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// "void (*)(int)" rather than the mangled name, for messages a person reads.
std::string Readable(const std::string& mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter; if it fails, the
    // mangled name still serves in the message.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : mangled;
}
}  // namespace

bool Dispatcher::Add(std::string_view key, SignatureInfo signature, std::shared_ptr<HandlerBase> handler) {
    auto it = _keys.find(std::string(key));
    if (it == _keys.end()) {
        Entry entry{signature.type, signature.text, {}};
        entry.handlers.push_back(std::move(handler));
        _keys.emplace(std::string(key), std::move(entry));
        return true;
    }
    if (it->second.signature != signature.type) {
        Log::Error(fmt::format("Dispatcher: listener for '{}' refused: the key carries handlers of signature {} "
                               "and this one is {}",
                               key, Readable(it->second.signatureText), Readable(signature.text)));
        return false;
    }
    it->second.handlers.push_back(std::move(handler));
    return true;
}

bool Dispatcher::Remove(std::string_view key, SignatureInfo signature, const HandlerBase& probe) {
    auto it = _keys.find(std::string(key));
    if (it == _keys.end() || it->second.signature != signature.type) return false;
    auto& handlers = it->second.handlers;
    // The most recently added match goes, as with delegate removal.
    for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
        if (!(*h)->removed && (*h)->Same(probe)) {
            (*h)->removed = true;
            // A reverse iterator's base() lies one element further on: with three handlers and h
            // at the last, h.base() is index 3 and std::next(h).base() is index 2, the one to
            // erase.
            handlers.erase(std::next(h).base());
            if (handlers.empty()) _keys.erase(it);
            return true;
        }
    }
    return false;
}

bool Dispatcher::Unsubscribe(std::string_view key, ListenerId id) {
    auto it = _keys.find(std::string(key));
    // Handlers not added through Subscribe report id 0, so letting 0 through would remove the
    // first of them.
    if (it == _keys.end() || id == 0) return false;
    auto& handlers = it->second.handlers;
    for (auto h = handlers.begin(); h != handlers.end(); ++h) {
        if ((*h)->subscription() != id) continue;
        (*h)->removed = true;
        handlers.erase(h);
        if (handlers.empty()) _keys.erase(it);
        return true;
    }
    return false;
}

bool Dispatcher::Snapshot(std::string_view key, SignatureInfo signature,
                          std::vector<std::shared_ptr<HandlerBase>>& out) const {
    auto it = _keys.find(std::string(key));
    if (it == _keys.end()) return false;
    if (it->second.signature != signature.type) {
        Log::Error(fmt::format("Dispatcher: broadcast of '{}' ignored: its handlers take {} and it was sent with {}",
                               key, Readable(it->second.signatureText), Readable(signature.text)));
        return false;
    }
    // Copies the shared pointers, not the handlers: the list may change during delivery, yet each
    // handler stays allocated and its removed flag is seen.
    out = it->second.handlers;
    return true;
}

void Dispatcher::PruneDead(std::string_view key) {
    auto it = _keys.find(std::string(key));
    // A handler may have removed the key during the broadcast, so it is looked up afresh.
    if (it == _keys.end()) return;
    std::erase_if(it->second.handlers, [](const auto& h) { return !h->Alive(); });
    if (it->second.handlers.empty()) _keys.erase(it);
}

bool Dispatcher::HasListeners(std::string_view key) const { return _keys.find(std::string(key)) != _keys.end(); }

int Dispatcher::ListenerCount(std::string_view key) const {
    auto it = _keys.find(std::string(key));
    return it == _keys.end() ? 0 : static_cast<int>(it->second.handlers.size());
}

}  // namespace engine
