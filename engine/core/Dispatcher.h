#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/LifetimeToken.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace engine {

/// String-keyed publish/subscribe, the layer under the game's event bus.
///
/// - A broadcast reaches the key's handlers synchronously, in the order they were added; a key
///   without handlers delivers nothing (and nothing is kept for later).
/// - A key carries one handler signature (up to three arguments). Adding a handler of another
///   signature, or broadcasting with other argument types, is refused with an error in the log.
/// - A handler is a target object plus a member function, identified by both, so removing with the
///   same pair removes it. Targets are engine objects (components, game objects) or any object that
///   exposes `const LifetimeToken& lifetime() const`; handlers of a destroyed target are never called.
/// - Delivery runs over a snapshot: handlers added during a broadcast hear the next one; a handler
///   removed during a broadcast is not called by it any more.
/// - A key whose last handler is removed is forgotten (and may later take another signature).
/// Main thread only; a handler may broadcast again (the nested broadcast completes first).
class Dispatcher {
public:
    using ListenerId = std::uint64_t;

    template <class C, class... Args>
    bool AddListener(std::string_view key, C* target, void (C::*method)(Args...)) {
        return AddTargeted<C, decltype(method), Args...>(key, target, method);
    }
    template <class C, class... Args>
    bool AddListener(std::string_view key, const C* target, void (C::*method)(Args...) const) {
        return AddTargeted<const C, decltype(method), Args...>(key, target, method);
    }
    /// A free (static) function: it has no target and is identified by the function alone.
    template <class... Args>
    bool AddListener(std::string_view key, void (*function)(Args...)) {
        return Add(key, Signature<Args...>(), std::make_shared<FreeHandler<Args...>>(function));
    }
    /// A callable that cannot be compared (a lambda): removed through the returned id. Returns 0 when
    /// refused.
    template <class... Args>
    ListenerId Subscribe(std::string_view key, std::type_identity_t<std::function<void(Args...)>> callable) {
        auto handler = std::make_shared<CallableHandler<Args...>>(std::move(callable), ++_nextId);
        ListenerId id = handler->id;
        return Add(key, Signature<Args...>(), std::move(handler)) ? id : 0;
    }

    template <class C, class... Args>
    bool RemoveListener(std::string_view key, C* target, void (C::*method)(Args...)) {
        MemberHandler<C, decltype(method), Args...> probe(target, method);
        return Remove(key, Signature<Args...>(), probe);
    }
    template <class C, class... Args>
    bool RemoveListener(std::string_view key, const C* target, void (C::*method)(Args...) const) {
        MemberHandler<const C, decltype(method), Args...> probe(target, method);
        return Remove(key, Signature<Args...>(), probe);
    }
    template <class... Args>
    bool RemoveListener(std::string_view key, void (*function)(Args...)) {
        FreeHandler<Args...> probe(function);
        return Remove(key, Signature<Args...>(), probe);
    }
    /// Removes a callable added with Subscribe.
    bool Unsubscribe(std::string_view key, ListenerId id);

    /// Calls every live handler of `key` with `args`. Returns the number of handlers called.
    template <class... Args>
    int Broadcast(std::string_view key, Args... args) {
        std::vector<std::shared_ptr<HandlerBase>> snapshot;
        if (!Snapshot(key, Signature<std::decay_t<Args>...>(), snapshot)) return 0;
        int called = 0;
        for (const auto& h : snapshot) {
            if (h->removed || !h->Alive()) continue;
            static_cast<Handler<std::decay_t<Args>...>&>(*h).Call(args...);
            ++called;
        }
        PruneDead(key);
        return called;
    }

    bool HasListeners(std::string_view key) const;
    /// Handlers registered for `key`, dead targets not yet pruned included.
    int ListenerCount(std::string_view key) const;
    /// Forgets every key and handler.
    void Clear() { _keys.clear(); }

private:
    struct HandlerBase {
        virtual ~HandlerBase() = default;
        virtual bool Alive() const { return true; }
        virtual bool Same(const HandlerBase& other) const = 0;
        /// Subscribe's id for callables, 0 for the others.
        virtual ListenerId subscription() const { return 0; }
        bool removed = false;
    };
    template <class... Args>
    struct Handler : HandlerBase {
        virtual void Call(Args... args) = 0;
    };

    // How a handler finds out whether its target still exists.
    template <class C>
    struct Liveness {
        explicit Liveness(C* target) {
            if constexpr (std::is_base_of_v<Object, std::remove_const_t<C>>) {
                handle = target->handle();
            } else {
                static_assert(requires { target->lifetime().Watch(); },
                              "a dispatcher target must be an engine Object or expose "
                              "'const LifetimeToken& lifetime() const'");
                token = target->lifetime().Watch();
            }
        }
        bool Alive() const {
            if constexpr (std::is_base_of_v<Object, std::remove_const_t<C>>)
                return ObjectTable::Resolve(handle) != nullptr;
            else
                return !token.expired();
        }
        ObjectHandle handle;
        std::weak_ptr<const void> token;
    };

    template <class C, class M, class... Args>
    struct MemberHandler final : Handler<std::decay_t<Args>...> {
        MemberHandler(C* t, M m) : target(t), method(m), liveness(t) {}
        void Call(std::decay_t<Args>... args) override { (target->*method)(args...); }
        bool Alive() const override { return liveness.Alive(); }
        bool Same(const HandlerBase& other) const override {
            auto* o = dynamic_cast<const MemberHandler*>(&other);
            return o && o->target == target && o->method == method;
        }
        C* target;
        M method;
        Liveness<C> liveness;
    };

    template <class... Args>
    struct FreeHandler final : Handler<std::decay_t<Args>...> {
        explicit FreeHandler(void (*f)(Args...)) : function(f) {}
        void Call(std::decay_t<Args>... args) override { function(args...); }
        bool Same(const HandlerBase& other) const override {
            auto* o = dynamic_cast<const FreeHandler*>(&other);
            return o && o->function == function;
        }
        void (*function)(Args...);
    };

    template <class... Args>
    struct CallableHandler final : Handler<std::decay_t<Args>...> {
        CallableHandler(std::function<void(Args...)> f, ListenerId i) : callable(std::move(f)), id(i) {}
        void Call(std::decay_t<Args>... args) override { callable(args...); }
        bool Same(const HandlerBase& other) const override {
            auto* o = dynamic_cast<const CallableHandler*>(&other);
            return o && o->id == id;
        }
        ListenerId subscription() const override { return id; }
        std::function<void(Args...)> callable;
        ListenerId id;
    };

    struct SignatureInfo {
        std::type_index type;
        const char* text;  // for error messages
    };
    // Argument types are compared decayed: a handler taking `const std::string&` hears a broadcast
    // of a std::string, and both sides of the cast in Broadcast agree on the handler type.
    template <class... Args>
    static SignatureInfo Signature() {
        static_assert(sizeof...(Args) <= 3, "dispatcher handlers take at most three arguments");
        using F = void (*)(std::decay_t<Args>...);
        return {std::type_index(typeid(F)), typeid(F).name()};
    }

    template <class C, class M, class... Args>
    bool AddTargeted(std::string_view key, C* target, M method) {
        if (!target) return false;
        return Add(key, Signature<Args...>(), std::make_shared<MemberHandler<C, M, Args...>>(target, method));
    }

    struct Entry {
        std::type_index signature;
        std::string signatureText;
        std::vector<std::shared_ptr<HandlerBase>> handlers;
    };

    bool Add(std::string_view key, SignatureInfo signature, std::shared_ptr<HandlerBase> handler);
    bool Remove(std::string_view key, SignatureInfo signature, const HandlerBase& probe);
    bool Snapshot(std::string_view key, SignatureInfo signature, std::vector<std::shared_ptr<HandlerBase>>& out) const;
    void PruneDead(std::string_view key);

    std::unordered_map<std::string, Entry> _keys;
    ListenerId _nextId = 0;
};

}  // namespace engine
