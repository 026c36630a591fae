/*
 * Opens an SDL window with an OpenGL 3.3 core context and runs its per-frame work. Open either
 * returns a complete window or null with a reason. After that, PumpEvents feeds input to the
 * handler and SwapBuffers presents the picture and paces the loop. The screen saver state is
 * rechecked on each pump, so a changed Screen::sleepTimeout takes effect there.
 */
#include "engine/render/Window.h"

#include <string_view>
#include <thread>

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
        if (error) *error = why;
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(fmt::format("no display: {}", SDL_GetError()));
    }
    // With no display SDL falls back to its off-screen driver: a window nobody sees. Count that as no
    // display (the caller goes headless and says so) unless it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // The fallback is accepted only if the variable equals the driver's name exactly: "dummy"
    // requested and "dummy" running passes, while an unset variable does not.
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") &&
        !(wanted && std::string_view(wanted) == driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("no display");
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    std::unique_ptr<Window> w(new Window());
    // Width and height fall back separately: 0x600 opens as 1280x600.
    const int width = settings.width > 0 ? settings.width : 1280;
    const int height = settings.height > 0 ? settings.height : 720;
    w->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!w->_window) {
        const std::string why = fmt::format("cannot create window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(why);
    }
    w->_context = SDL_GL_CreateContext(w->_window);
    if (!w->_context) {
        const std::string why = fmt::format("no OpenGL 3.3 core context: {}", SDL_GetError());
        return fail(why);  // the destructor closes the window and the video subsystem
    }
    // libepoxy encodes the version as ten times major plus minor, so 3.3 reads as 33. The query
    // needs a current context, which SDL_GL_CreateContext has just provided.
    if (epoxy_gl_version() < 33) return fail("OpenGL 3.3 is not available");
    // Adaptive vsync first, plain vsync next; the frame cap still holds when neither is honoured.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    w->ApplySleepSetting();
    w->_frameCap = settings.frameCap;
    Log::Debug(fmt::format("Window: {}x{} on {} (video driver {})", width, height, w->GlRenderer(), driver ? driver : "none"));
    return w;
}

// The context goes before the window it was created for. The screen saver setting is handed back
// as enabled, whatever sleepTimeout says.
Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_EnableScreenSaver();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::ApplySleepSetting() {
    const bool neverSleep = Screen::sleepTimeout == Screen::kNeverSleep;
    // Calls SDL only on a change. The flag starts true to match SDL's own default, so the first
    // call acts only when sleeping is allowed.
    if (_screenSaverOff == neverSleep) return;
    _screenSaverOff = neverSleep;
    if (neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Window::PumpEvents() {
    ApplySleepSetting();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The flag is never reset, so once a quit event arrives every later pump returns false
        // too. The handler still receives that event and the rest of the queue.
        if (e.type == SDL_QUIT) _closeRequested = true;
        if (_handler) _handler(e);
    }
    return !_closeRequested;
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return glm::ivec2(w, h);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_window);
    if (_frameCap > 0) {
        const auto frame = std::chrono::nanoseconds(1'000'000'000LL / _frameCap);
        const auto now = std::chrono::steady_clock::now();
        const auto due = _lastSwap + frame;
        // A zero _lastSwap means no frame has been timed yet, so the first swap never sleeps.
        if (_lastSwap.time_since_epoch().count() != 0 && now < due) {
            std::this_thread::sleep_for(due - now);
            // Stores the due time, not the wake-up time, so oversleeping shortens the next wait
            // instead of adding up. At a cap of 60 a frame is 16,666,666 ns; waking 1 ms late
            // leaves about 15.7 ms until the next due time.
            _lastSwap = due;
        } else {
            // A late frame restarts the schedule from now, so a long stall is not followed by a
            // burst of uncapped frames.
            _lastSwap = now;
        }
    }
}

std::string Window::GlRenderer() const {
    // glGetString gives null when it fails, and a std::string must not be built from null.
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return r ? r : "unknown";
}

}  // namespace engine
