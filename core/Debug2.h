#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace DebugWrapper {

/// The in-memory log shown by the debug overlay. Every text also goes to the engine log; the copy in
/// memory is kept only once the overlay has activated it. Main thread only.
class Debug2 {
public:
    /// The kept text is capped at this many bytes; older lines are dropped first so a long session
    /// with the overlay open cannot grow memory without bound.
    static constexpr std::size_t kMaxLogBytes = 64 * 1024;

    /// The text kept so far.
    static const std::string& getLog();
    /// Starts keeping texts in memory.
    static void ActivateLog();
    /// Forgets the kept text.
    static void Clear();
    /// When set, each new text replaces the kept one instead of being appended.
    static bool Autoclear();
    static void SetAutoclear(bool value);

    /// Writes `text` to the engine log and, once activated, keeps it.
    static void Log(std::string_view text);
    static void Log(const char* text) { Log(std::string_view(text)); }
    static void Log(const std::string& text) { Log(std::string_view(text)); }
    static void Log(int value);
    static void Log(float value);
    /// Any other value, by its own text form.
    template <class T> static void Log(const T& value) { Log(std::string_view(fmt::format("{}", value))); }

    /// Stops in the debugger where one can stop; a no-op on a desktop build without one attached.
    static void Break();
    /// Engine warning and error lines; they are not kept in memory.
    static void LogWarning(std::string_view text);
    template <class T> static void LogWarning(const T& value) { LogWarning(std::string_view(fmt::format("{}", value))); }
    static void LogError(std::string_view text);

    /// Draws a debug line from `start` along `direction` (its length included) for one frame.
    static void DrawRay(const engine::Vector3& start, const engine::Vector3& direction,
                        const engine::Color& colour = engine::Color::White());
    /// Draws a debug line between two points for one frame.
    static void DrawLine(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& colour);

    /// Where debug lines go: the debug overlay installs one. Without one they are dropped, which is
    /// what a build without the overlay wants.
    using LineSink = std::function<void(const engine::Vector3&, const engine::Vector3&, const engine::Color&)>;
    static void SetLineSink(LineSink sink);

    /// Resets every switch and the kept text (tests and a fresh start).
    static void Reset();

private:
    static void Keep(std::string_view text);
};

}  // namespace DebugWrapper
