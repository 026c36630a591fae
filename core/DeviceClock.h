#pragma once
#include <chrono>

#include "core/DateTime.h"

/// The device's clocks as the trusted clock reads them: the wall clock (which the player can move),
/// its local time zone, and a monotonic clock that keeps counting while the device sleeps.
/// Tests replace it to move the wall clock or the elapsed time at will.
class DeviceClock {
public:
    using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

    virtual ~DeviceClock() = default;
    /// The wall clock now, in UTC.
    virtual UtcTime UtcNow() const;
    /// `utc` in the device's local time.
    virtual DateTime ToLocal(UtcTime utc) const;
    /// Seconds since an arbitrary start, never going back, counting time spent suspended.
    virtual double MonotonicSeconds() const;

    /// The device's local time now.
    DateTime LocalNow() const { return ToLocal(UtcNow()); }

    /// The real device clock.
    static DeviceClock& System();
};
