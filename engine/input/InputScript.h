#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"

namespace engine {

/// One timed event of an input script.
struct InputScriptEvent {
    enum class Kind : std::uint8_t { Press, Move, Release, KeyDown, KeyUp, WaitScene, Quit };
    /// Seconds on the script's clock (see InputScriptPlayer).
    double time = 0.0;
    Kind kind = Kind::Press;
    /// 0 is the mouse's left button (touch 0); 1 and up are fingers of a touch screen.
    int finger = 0;
    /// Window pixels as the window system counts them: x from the left, y from the top.
    glm::vec2 position{0.0f};
    Key key = Key::None;
    std::string scene;
    /// The line of the file it was written on (from 1).
    int line = 0;
};

/// A list of timed pointer and key events read from a text file, one event a line (the format is in
/// docs/input.md). Reading checks everything it can: a bad line is refused with its line number and
/// what is wrong with it, never half-read.
class InputScript {
public:
    /// The longest file read (a script of a long drive is well under 1 MB).
    static constexpr std::uintmax_t kMaxBytes = 16u << 20;
    /// The highest finger number a script may use.
    static constexpr int kMaxFinger = 9;

    /// Reads the script in `path`; on failure returns nothing and sets `error` to "path:line: what"
    /// (or "path: what" for the file as a whole).
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string* error);
    /// Reads a script from `text`; `source` names it in messages.
    static std::optional<InputScript> Parse(std::string_view text, std::string_view source, std::string* error);

    const std::vector<InputScriptEvent>& Events() const { return _events; }

private:
    std::vector<InputScriptEvent> _events;
};

}  // namespace engine
