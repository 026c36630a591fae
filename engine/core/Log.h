#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Severity of an engine log line.
enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

/// The engine's log sink. Lines go to standard error unless a sink is installed (tests capture).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Writes one line at the given level.
    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    /// Replaces the sink; an empty function restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);

    /// Lines below this level are dropped (Debug by default, so everything is written).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
};

}  // namespace engine
