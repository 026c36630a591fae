#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// A list of listeners called when an element fires (a click, a new value).
///
/// Listeners come in two kinds that are kept apart, as screens need: persistent ones, bound in the
/// screen's template to a method of an object by name, and run-time ones added by code. Code may
/// switch single persistent listeners off (a screen that takes over what its template wired) and
/// clear its own run-time listeners without touching the template's wiring.
/// A listener that adds or removes listeners while being called takes effect from the next call.
template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;
    using Handle = std::size_t;

    /// Adds a run-time listener; the handle removes it again.
    Handle AddListener(Callback callback) {
        _runtime.push_back({++_nextHandle, std::move(callback)});
        return _nextHandle;
    }
    /// Removes the run-time listener `handle` (unknown handles are ignored).
    void RemoveListener(Handle handle) {
        std::erase_if(_runtime, [&](const Runtime& r) { return r.handle == handle; });
    }
    /// Removes every run-time listener; persistent ones stay.
    void RemoveAllListeners() { _runtime.clear(); }
    int GetRuntimeEventCount() const { return static_cast<int>(_runtime.size()); }

    /// Adds a persistent listener: `method` of `target`, as a template binds it. The call is skipped
    /// once the target is destroyed.
    void AddPersistentListener(Object* target, std::string method, Callback callback) {
        _persistent.push_back({Ref<Object>(target), std::move(method), std::move(callback), true});
    }
    int GetPersistentEventCount() const { return static_cast<int>(_persistent.size()); }
    const std::string& GetPersistentMethodName(int index) const { return _persistent.at(Index(index)).method; }
    Object* GetPersistentTarget(int index) const { return _persistent.at(Index(index)).target.Get(); }
    /// Switches one persistent listener on or off (out-of-range indices are ignored).
    void SetPersistentListenerState(int index, bool enabled) {
        if (index >= 0 && index < GetPersistentEventCount()) _persistent[Index(index)].enabled = enabled;
    }
    bool GetPersistentListenerState(int index) const { return _persistent.at(Index(index)).enabled; }

    /// Calls the persistent listeners in order, then the run-time ones in order.
    void Invoke(Args... args) {
        // Copies, so a listener may change the lists (or destroy this event's owner) safely.
        std::vector<Persistent> persistent = _persistent;
        std::vector<Runtime> runtime = _runtime;
        for (const Persistent& p : persistent)
            if (p.enabled && p.target && p.callback) p.callback(args...);
        for (const Runtime& r : runtime)
            if (r.callback) r.callback(args...);
    }

private:
    struct Persistent {
        Ref<Object> target;
        std::string method;
        Callback callback;
        bool enabled = true;
    };
    struct Runtime {
        Handle handle;
        Callback callback;
    };
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    std::vector<Persistent> _persistent;
    std::vector<Runtime> _runtime;
    Handle _nextHandle = 0;
};

}  // namespace engine
