/*
 * Swaps the engine log's sink for one that stores a copy of each line, then puts the previous sink
 * back, so nested captures must end in reverse order.
 */
#include "tests/support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
    _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { engine::Log::SetSink(_previous); }

bool LogCapture::Contains(engine::LogLevel level, const std::string& needle) const {
    for (const auto& line : _lines)
        if (line.level == level && line.text.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace testsupport
