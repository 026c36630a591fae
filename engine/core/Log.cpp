/*
 * Filters log lines by level and passes the rest to the installed sink, or to standard error when
 * there is none. One mutex guards both the sink and the minimum level, so either can change while
 * other threads write.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
Log::Sink g_sink;
LogLevel g_minimum = LogLevel::Debug;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(g_mutex);
        if (level < g_minimum) return;
        // The copy keeps the callable alive for this call, so a sink that SetSink has just
        // replaced may still receive a line already under way.
        sink = g_sink;
    }
    // The sink is called outside the lock so a sink may log again without deadlocking.
    if (sink) {
        sink(level, message);
    } else {
        // A string_view need not end in a null byte, so the precision bounds the read.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    std::swap(g_sink, sink);
    return sink;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(g_mutex);
    g_minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(g_mutex);
    return g_minimum;
}

}  // namespace engine
