/*
 * Reads the display options, opens a window with a GL renderer or falls back to the null backend,
 * and runs the end of each frame. Start makes its renderer the current one and the destructor puts
 * the earlier one back. EndFrame draws, counts the frame, saves the screenshot if it is due, and
 * only then presents. Bad options and a missing window are reported on standard error and do not
 * stop the start.
 */
#include "engine/render/Display.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/GlBackend.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

// Succeeds only when the whole text is a number. "12px" returns false yet leaves 12 in `out`, so
// callers must use `out` only after true.
bool ParseInt(std::string_view s, int& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

DisplayOptions DisplayOptions::Parse(int argc, const char* const* argv) {
    DisplayOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--screenshot") {
            if (hasValue) {
                o.screenshotPath = argv[++i];
            } else {
                o.errors.push_back("--screenshot needs a file name");
            }
        } else if (a == "--frames") {
            int n = 0;
            if (hasValue && ParseInt(argv[i + 1], n) && n > 0) {
                o.frames = n;
                ++i;
            } else {
                o.errors.push_back("--frames needs a positive number");
                // The bad value is skipped as well, so the next round does not look at it as an
                // option.
                if (hasValue) ++i;
            }
        } else if (a == "--window-size") {
            const std::string_view v = hasValue ? std::string_view(argv[i + 1]) : std::string_view();
            const std::size_t x = v.find('x');
            int w = 0, h = 0;
            // "1280x720" splits at index 4 into 1280 and 720. Both numbers are parsed into locals,
            // so a half-valid size leaves the default window untouched.
            if (x != std::string_view::npos && ParseInt(v.substr(0, x), w) && ParseInt(v.substr(x + 1), h) && w >= 64 &&
                h >= 64 && w <= 16384 && h <= 16384) {
                o.window.width = w;
                o.window.height = h;
                ++i;
            } else {
                o.errors.push_back("--window-size needs WIDTHxHEIGHT, such as 1280x720");
                if (hasValue) ++i;
            }
        }
    }
    // A screenshot with no frame count waits a few frames so the first scene has settled.
    if (!o.screenshotPath.empty() && o.frames == 0) o.frames = 3;
    return o;
}

std::unique_ptr<Display> Display::Start(const DisplayOptions& options) {
    std::unique_ptr<Display> d(new Display());
    d->_options = options;
    for (const std::string& e : options.errors) std::fprintf(stderr, "citydrive: %s\n", e.c_str());
    if (!options.headless) {
        std::string error;
        d->_window = Window::Open(options.window, &error);
        if (d->_window) {
            auto backend = std::make_unique<GlBackend>(*d->_window);
            if (backend->Ok()) {
                d->_renderer = std::make_unique<RenderSystem>(std::move(backend));
            } else {
                error = "the shaders do not build on this driver";
                // The backend holds a reference to the window and deletes GL objects as it dies,
                // so it must go before the window and its context.
                backend.reset();
                d->_window.reset();
            }
        }
        if (!d->_window) std::fprintf(stderr, "citydrive: no window (%s); running headless\n", error.c_str());
    } else {
        std::fprintf(stderr, "citydrive: running headless\n");
    }
    // Reached when headless was asked for, when no window opened, or when the backend was not
    // usable; a renderer exists from here on.
    if (!d->_renderer) {
        d->_renderer = std::make_unique<RenderSystem>(std::make_unique<NullBackend>(options.window.width, options.window.height));
        // Nobody sees a headless frame: collecting and culling every renderer would be most of it.
        d->_renderer->SetDrawing(false);
    }
    d->_previous = RenderSystem::SetCurrent(d->_renderer.get());
    return d;
}

Display::~Display() {
    // Restores the earlier renderer only while this one is still current, so a renderer installed
    // since then stays in place.
    if (RenderSystem::Current() == _renderer.get()) RenderSystem::SetCurrent(_previous);
    _renderer.reset();  // GL objects go before the context
    _window.reset();
}

// With no window nobody can close it, so this stays true and the frame limit has to end the run.
bool Display::PumpEvents() { return !_window || _window->PumpEvents(); }

void Display::EndFrame() {
    _renderer->Render();
    ++_frame;
    const bool last = _options.frames > 0 && _frame >= _options.frames;
    // Once, on that frame: a caller that keeps drawing after it (a benchmark) does not write it again.
    if (_options.frames > 0 && _frame == _options.frames && !_options.screenshotPath.empty()) {
        Image image;
        // The pixels are read before Present, while the back buffer still holds this frame.
        if (!_renderer->Backend().ReadPixels(image)) {
            Log::Error(fmt::format("Display: no picture to save to {} (headless has no pixels)", _options.screenshotPath));
            _screenshotOk = false;
        } else {
            _screenshotOk = Screenshot::SavePng(image, _options.screenshotPath);
        }
    }
    _renderer->Present();
    // With a limit of 3 the third call sets this, and it stays set if the caller draws on.
    if (last) _finished = true;
}

}  // namespace engine
