#pragma once
#include <string>
#include <string_view>

#include "core/logType.h"
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Tagged game logging that the scene switches on or off as a whole.
///
/// A line reads TAG + " - " + class name + " - " + message and goes to the engine log at the given
/// level. The logger is a scene component found on first use; while none exists, or while it has
/// `debug` off, nothing is written, so release scenes stay quiet without touching the callers.
class Logger : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Logger>& type);

    /// The registered logger; when there is none (or it went with its scene) the current scenes are
    /// searched and the one found is registered. Null when no logger exists.
    static Logger* Instance();

    /// Writes one tagged line through the logger; does nothing without one.
    static void LogMessage(std::string_view className, std::string_view message, logType type);

    /// Writes one tagged line when `debug` is on; levels outside logType write nothing.
    void Write(std::string_view className, std::string_view message, logType type) const;

    std::string TAG = "TQV";
    bool debug = false;

protected:
    void Awake() override;
};
