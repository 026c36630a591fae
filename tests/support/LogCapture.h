#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

/// Captures engine log lines for the lifetime of the object (restores the previous sink after).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return _lines; }
    /// True when some captured line at `level` contains `needle`.
    bool Contains(engine::LogLevel level, const std::string& needle) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    engine::Log::Sink _previous;
};

}  // namespace testsupport
