#pragma once
#include <string>
#include <string_view>

#include "core/logType.h"

/// Tagged game logging that the scene switches on or off as a whole.
///
/// A line reads TAG + " - " + class name + " - " + message and goes to the engine log at the given
/// level. While no logger exists, or while the registered one has `debug` off, nothing is written, so
/// release scenes stay quiet without touching the callers.
class Logger {
public:
    /// Registers itself as the instance when none is registered, and announces its creation.
    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    /// The registered logger, or null when there is none.
    static Logger* Instance();

    /// Writes one tagged line through the registered logger; does nothing without one.
    static void LogMessage(std::string_view className, std::string_view message, logType type);

    /// Writes one tagged line when `debug` is on; levels outside logType write nothing.
    void Write(std::string_view className, std::string_view message, logType type) const;

    std::string TAG = "TQV";
    bool debug = false;
};
