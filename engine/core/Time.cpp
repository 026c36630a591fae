/*
 * Answers clock queries from one static State, which World, a friend class, can write directly.
 * The scaled and unscaled delta getters and the scaled time getters check inFixedTimeStep first
 * and switch to the fixed-step fields while it is set. Real time since startup bypasses the State
 * and comes from the current World's clock.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {


Time::State& Time::Mutable() {
    static State state;
    return state;
}

// Replaces the whole state, so settings such as timeScale and targetFrameRate return to their
// defaults along with the counters.
void Time::Reset() { Mutable() = State{}; }

float Time::deltaTime() {
    const State& s = Mutable();
    return s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
    const State& s = Mutable();
    return s.inFixedTimeStep ? s.fixedDeltaTime : s.unscaledDeltaTime;
}
float Time::time() {
    const State& s = Mutable();
    return static_cast<float>(s.inFixedTimeStep ? s.fixedTime : s.time);
}
double Time::timeAsDouble() {
    const State& s = Mutable();
    return s.inFixedTimeStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(Mutable().unscaledTime); }
float Time::fixedDeltaTime() { return Mutable().fixedDeltaTime; }

// The comparison is negated so that NaN, which fails every ordered comparison, is refused too;
// 0.0001 is the smallest step accepted.
void Time::SetFixedDeltaTime(float seconds) {
    // A zero or negative step would make the fixed-step loop spin for ever.
    if (!(seconds >= 0.0001f) || !std::isfinite(seconds)) {
        Log::Warning("Time: fixedDeltaTime must be positive; kept the previous value");
        return;
    }
    Mutable().fixedDeltaTime = seconds;
}

float Time::fixedTime() { return static_cast<float>(Mutable().fixedTime); }
float Time::timeScale() { return Mutable().timeScale; }

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Warning("Time: timeScale must be zero or positive; kept the previous value");
        return;
    }
    // Large finite scales are capped, not refused: 250 is stored as 100.
    Mutable().timeScale = std::min(scale, 100.0f);
}

float Time::maximumDeltaTime() { return Mutable().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f && std::isfinite(seconds)) Mutable().maximumDeltaTime = seconds;
}
float Time::smoothDeltaTime() { return Mutable().smoothDeltaTime; }
int Time::frameCount() { return Mutable().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }

double Time::realtimeSinceStartupAsDouble() {
    World* world = World::Current();
    // Reads the clock on each call, so two calls within one frame can differ; without a current
    // World the answer is 0.
    return world ? world->clock().Now() - world->_startClock : 0.0;
}

bool Time::inFixedTimeStep() { return Mutable().inFixedTimeStep; }
int Time::targetFrameRate() { return Mutable().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Mutable().targetFrameRate = fps; }

}  // namespace engine
