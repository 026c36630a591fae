#include "core/DeviceClock.h"

#include <ctime>

using namespace std::chrono;

DeviceClock::UtcTime DeviceClock::UtcNow() const { return floor<milliseconds>(system_clock::now()); }

DateTime DeviceClock::ToLocal(UtcTime utc) const {
    const std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(utc));
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime{utc.time_since_epoch() + std::chrono::seconds{local.tm_gmtoff}};
}

double DeviceClock::MonotonicSeconds() const {
    // CLOCK_BOOTTIME goes on while the device is suspended, unlike CLOCK_MONOTONIC: a session that
    // spent an hour asleep has really lasted that hour for the timed rewards.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

DeviceClock& DeviceClock::System() {
    static DeviceClock clock;
    return clock;
}
