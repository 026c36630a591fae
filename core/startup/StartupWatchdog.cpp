/*
 * Measures one wait against real time: Start notes the clock, and the waiting code then polls
 * Expired until its answer comes or the limit passes.
 */
#include "core/startup/StartupWatchdog.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

StartupWatchdog::StartupWatchdog(std::string wait, float seconds) : _wait(std::move(wait)), _seconds(seconds) {}

void StartupWatchdog::Start() {
    _startTime = engine::Time::realtimeSinceStartupAsDouble();
    _started = true;
    _warned = false;
}

bool StartupWatchdog::Expired() {
    if (!_started || _seconds <= 0.0f) return false;
    // Exactly the limit counts as expired: with 10 s started at 5.0, 14.9 is still false and 15.0
    // is true.
    if (engine::Time::realtimeSinceStartupAsDouble() - _startTime < static_cast<double>(_seconds)) return false;
    if (!_warned) {
        _warned = true;
        engine::Log::Warning(fmt::format("Start-up: no answer from {} after {} s of real time; going on without it", _wait, _seconds));
    }
    return true;
}
