#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

union SDL_Event;
struct SDL_Window;

namespace engine {

/// How the game window opens.
struct WindowSettings {
    std::string title = "City Drive";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    int frameCap = 60;   ///< frames per second at most; 0 for no cap
};

/// The SDL2 window with its OpenGL 3.3 core context (through libepoxy).
///
/// It keeps the screen saver off while it is open, caps the frame rate and pumps SDL events,
/// handing each one to the event handler (the input module installs itself there).
class Window {
public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    /// Opens the window; null (with the reason in `error`) when no display or no GL 3.3 context
    /// can be had, so the caller can fall back to headless.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles every pending SDL event. Returns false once the player asked to close the window.
    bool PumpEvents();
    /// Every event is given to `handler` after the window has seen it (resizes, quit).
    void SetEventHandler(EventHandler handler) { _handler = std::move(handler); }

    /// Size of the drawable area in pixels (differs from the window size on high-density screens).
    glm::ivec2 DrawableSize() const;
    /// Shows the back buffer, then sleeps what is left of the frame under the cap.
    void SwapBuffers();
    bool CloseRequested() const { return _closeRequested; }
    SDL_Window* Handle() const { return _window; }
    /// The renderer string of the GL driver (for logs and the performance notes).
    std::string GlRenderer() const;

private:
    /// Switches the system's screen saver to follow Screen::sleepTimeout.
    void ApplySleepSetting();
    Window() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    EventHandler _handler;
    bool _closeRequested = false;
    int _frameCap = 60;
    // The screen saver follows Screen::sleepTimeout; SDL switches it off for a new window.
    bool _screenSaverOff = true;
    std::chrono::steady_clock::time_point _lastSwap{};
};

}  // namespace engine
