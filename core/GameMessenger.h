#pragma once
#include <string_view>

#include "core/GameMessageType.h"
#include "engine/core/Dispatcher.h"

/// The game-wide event bus: components announce game events without knowing who listens.
///
/// Each kind is keyed by its member name on a process-wide engine dispatcher, so delivery is
/// synchronous and in the order handlers were added, over a snapshot (handlers added or removed
/// during a broadcast are safe), and handlers whose target object was destroyed are never called.
/// A kind has one argument shape (see GameMessageType): handlers and broadcasts of the other shape
/// are refused with an error in the log. Main thread only.
class GameMessenger {
public:
    /// True when `type` carries an integer.
    static bool CarriesValue(GameMessageType type);
    /// The key of `type`: its member name ("UpdateDrift"); empty for a value outside the enumeration.
    static std::string_view Key(GameMessageType type);

    /// Adds a handler without argument; refused (false) for a kind that carries an integer.
    template <class C> static bool AddListener(GameMessageType type, C* target, void (C::*method)()) {
        return CheckShape(type, false, "add") && Table().AddListener(Key(type), target, method);
    }
    /// Adds a handler taking the event's integer; refused (false) for a kind without one.
    template <class C> static bool AddListener(GameMessageType type, C* target, void (C::*method)(int)) {
        return CheckShape(type, true, "add") && Table().AddListener(Key(type), target, method);
    }
    /// Removes the handler of `target` and `method`; false when it was not there.
    template <class C> static bool RemoveListener(GameMessageType type, C* target, void (C::*method)()) {
        return !CarriesValue(type) && Table().RemoveListener(Key(type), target, method);
    }
    template <class C> static bool RemoveListener(GameMessageType type, C* target, void (C::*method)(int)) {
        return CarriesValue(type) && Table().RemoveListener(Key(type), target, method);
    }

    /// Calls every live handler of `type` before returning; refused for a kind that carries an integer.
    static void Broadcast(GameMessageType type);
    /// The same with the event's integer; refused for a kind without one.
    static void Broadcast(GameMessageType type, int value);

    /// Handlers registered for `type` (tests and the debug overlay).
    static int ListenerCount(GameMessageType type);

private:
    static engine::Dispatcher& Table();
    static bool CheckShape(GameMessageType type, bool withValue, std::string_view action);
};
