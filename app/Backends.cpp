#include "app/Backends.h"

#include <cstdio>

#include "engine/core/ManualClock.h"
#include "engine/core/SystemClock.h"
#include "engine/core/World.h"

std::unique_ptr<engine::Clock> Backends::MakeClock(const AppOptions& options) {
    if (options.headless) return std::make_unique<engine::ManualClock>(1.0 / 60.0);
    return std::make_unique<engine::SystemClock>();
}

bool Backends::Install(engine::World& world, const AppOptions& options) {
    (void)world;
    // The window, the renderer, input and sound plug in here as EngineSystems. Until the window
    // backend is wired, every run uses the headless path.
    if (!options.headless) std::fprintf(stderr, "citydrive: no window backend in this build yet; running headless\n");
    return true;
}
