#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace platformtest {

/// Captures engine log lines written from any thread (the remote fetch logs on its worker).
class ThreadSafeLog {
public:
    ThreadSafeLog() {
        _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(_mutex);
            _lines.push_back({level, std::string(text)});
        });
    }
    ~ThreadSafeLog() { engine::Log::SetSink(_previous); }
    ThreadSafeLog(const ThreadSafeLog&) = delete;
    ThreadSafeLog& operator=(const ThreadSafeLog&) = delete;

    /// How many lines at `level` contain `needle`.
    int Count(engine::LogLevel level, const std::string& needle) const {
        std::lock_guard lock(_mutex);
        int n = 0;
        for (const auto& line : _lines)
            if (line.level == level && line.text.find(needle) != std::string::npos) ++n;
        return n;
    }

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    engine::Log::Sink _previous;
};

}  // namespace platformtest
