#pragma once

namespace engine {

/// Where the main loop reads the time from. Swapped for a manual or fixed-step clock in tests and
/// headless runs, so frames can be stepped without sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since an arbitrary start, never going backwards.
    virtual double Now() = 0;
    /// Called by the loop at the start of every frame, before `Now` is read for that frame.
    virtual void OnFrameStart() {}
};

}  // namespace engine
