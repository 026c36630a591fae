#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace engine {

/// How the program shows itself, from its command line.
struct DisplayOptions {
    bool headless = false;            ///< --headless: the null backend, no window
    std::string screenshotPath;       ///< --screenshot FILE: write a PNG of frame `frames`, then quit
    int frames = 0;                   ///< --frames N: quit after N frames (0: run until closed)
    WindowSettings window;            ///< --window-size WxH (default 1280x720)
    std::vector<std::string> errors;  ///< arguments that could not be understood

    /// Reads the options it knows and leaves the rest for the game; malformed values go to `errors`
    /// and keep their defaults.
    static DisplayOptions Parse(int argc, const char* const* argv);
};

/// The window (or its absence) and the renderer behind it. Windowed unless asked for headless or no
/// display can be opened; the fallback is announced on standard error so a player knows why
/// nothing appears.
class Display {
public:
    /// Opens the window or the headless backend as the options say.
    static std::unique_ptr<Display> Start(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Windowed() const { return _window != nullptr; }
    Window* GetWindow() const { return _window.get(); }
    RenderSystem& Renderer() { return *_renderer; }

    /// Pumps window events. False once the player closed the window.
    bool PumpEvents();
    /// Draws and shows the frame; writes the screenshot when this is the frame it waits for.
    void EndFrame();
    /// True when the frame budget is spent (or the screenshot is written) and the program should end.
    bool Finished() const { return _finished; }
    /// False when a requested screenshot could not be taken or written.
    bool ScreenshotOk() const { return _screenshotOk; }
    long FrameCount() const { return _frame; }

private:
    Display() = default;

    DisplayOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<RenderSystem> _renderer;
    RenderSystem* _previous = nullptr;
    long _frame = 0;
    bool _finished = false;
    bool _screenshotOk = true;
};

}  // namespace engine
