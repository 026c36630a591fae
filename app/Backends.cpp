#include "app/Backends.h"

#include <cstdio>

#include "engine/core/ManualClock.h"
#include "engine/core/SystemClock.h"
#include "engine/core/World.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Display.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiSystem.h"
#include "platform/KvAds.h"
#include "platform/UrlOpener.h"

namespace {
// Frame order of the systems between input (first) and drawing (last).
constexpr int kUiOrder = -900;
constexpr int kPhysicsOrder = 0;
constexpr int kAudioOrder = 500;
}  // namespace

std::unique_ptr<engine::Clock> Backends::MakeClock(const AppOptions& options) {
    // A replayed script must meet the game where it met it when it was written: the same time step
    // every frame, in a window too.
    if (options.headless || !options.inputScript.empty()) return std::make_unique<engine::ManualClock>(1.0 / 60.0);
    return std::make_unique<engine::SystemClock>();
}

bool Backends::Install(engine::World& world, const AppOptions& options) {
    if (!options.screenshot.empty() && options.headless) {
        std::fprintf(stderr, "citydrive: --screenshot needs the window; it cannot be taken with --headless\n");
        return false;
    }
    // The desktop's adverts as asked (declined at once unless told otherwise).
    if (options.advertsWatched >= 0)
        KvAds::SetDesktopAdverts(AdvertSimulation{AdvertSimulation::Mode::ShowFor, options.advertsWatched});
    else
        KvAds::SetDesktopAdverts(std::nullopt);
    engine::DisplayOptions display;
    display.headless = options.headless;
    display.screenshotPath = options.screenshot;
    display.frames = options.screenshot.empty() ? 0 : (options.frames > 0 ? options.frames : 3);
    display.window.width = options.windowWidth;
    display.window.height = options.windowHeight;
    auto opened = engine::Display::Start(display);
    if (!options.screenshot.empty() && !opened->Windowed()) {
        std::fprintf(stderr, "citydrive: no window could be opened, so no screenshot can be taken\n");
        return false;
    }
    auto& input = world.EmplaceSystem<engine::InputModule>(engine::InputModule::kOrder);
    if (engine::Window* window = opened->GetWindow()) {
        // The window hands every event to the input; input pumps the window first thing each frame.
        window->SetEventHandler([&input](const SDL_Event& e) { input.Handle(e); });
        input.AttachWindow(window->Handle());
        input.SetEventPump([window] { window->PumpEvents(); });
        input.SetSimulateAccelerometer(true);
    } else {
        // Headless, the screen is the size the window would have had.
        input.GetInput().SetScreen(options.windowWidth, options.windowHeight);
    }
    const bool windowed = opened->Windowed();
    // Links open in the desktop's browser only when there is a desktop to show them.
    UrlOpener::SetDesktop(windowed);
    // Physics first among the game-facing systems: colliders enabled by the scene need its world.
    world.EmplaceSystem<engine::PhysicsSystem>(kPhysicsOrder);
    std::unique_ptr<engine::AudioBackend> sound;
    if (windowed) sound = engine::SdlAudioBackend::Open();
    if (!sound) sound = std::make_unique<engine::SilentAudioBackend>();  // headless, or no sound device
    auto& audio = world.EmplaceSystem<engine::AudioModule>(kAudioOrder, std::move(sound));
    audio.LoadMixer("sounds/GameMixer.json");
    world.EmplaceSystem<engine::RenderModule>(engine::RenderModule::kOrder, std::move(opened));
    // The canvas reads this frame's input and draws through the render system: both must exist first.
    world.EmplaceSystem<engine::UiSystem>(kUiOrder, &input.GetInput());
    return true;
}

bool Backends::Succeeded(engine::World& world) {
    auto* render = world.GetSystem<engine::RenderModule>();
    return !render || !render->display() || render->display()->ScreenshotOk();
}
