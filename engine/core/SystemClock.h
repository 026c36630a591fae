#pragma once
#include <chrono>

#include "engine/core/Clock.h"

namespace engine {

/// The machine's monotonic clock: what a windowed game runs on.
class SystemClock final : public Clock {
public:
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace engine
