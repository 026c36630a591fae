#pragma once
#include "engine/core/Clock.h"

namespace engine {

/// A clock that moves only when told to: by `Advance`, or by `frameStep` seconds at the start of
/// every frame when that is set (headless runs: a fixed 1/60 s per frame, as fast as the machine goes).
class ManualClock final : public Clock {
public:
    explicit ManualClock(double frameStep = 0.0) : _frameStep(frameStep) {}

    double Now() override { return _now; }
    void OnFrameStart() override { _now += _frameStep; }

    /// Moves time forward by `seconds` (negative values are ignored: time never goes back).
    void Advance(double seconds) {
        if (seconds > 0.0) _now += seconds;
    }
    void SetFrameStep(double seconds) { _frameStep = seconds > 0.0 ? seconds : 0.0; }
    double frameStep() const { return _frameStep; }

private:
    double _now = 0.0;
    double _frameStep;
};

}  // namespace engine
