#pragma once
#include <memory>

#include "app/AppOptions.h"

namespace engine {
class Clock;
class World;
}  // namespace engine

/// Where the program chooses its backends: the clock the loop runs on and the engine modules
/// (window and drawing, sound, input) plugged into the world. Headless runs get the null backends
/// and a fixed-step clock; windowed runs the real ones. New backends are added here and nowhere else.
class Backends {
public:
    /// The clock for the world: a fixed 1/60 s per frame headless or with an input script, the
    /// machine's clock otherwise.
    static std::unique_ptr<engine::Clock> MakeClock(const AppOptions& options);
    /// Adds the engine systems the options ask for to `world`. False (with a message on standard
    /// error) when a backend cannot start.
    static bool Install(engine::World& world, const AppOptions& options);
    /// False when the run failed at something it was asked for (a screenshot that was not written).
    static bool Succeeded(engine::World& world);
    /// Whether the loop should sleep to hold the target frame rate (windowed only).
    static bool Paced(const AppOptions& options) { return !options.headless; }
};
