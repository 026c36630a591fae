#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

namespace engine {

class Input;
class SdlInputTranslator;

/// Replays an input script into the frame's input, frame by frame.
///
/// The script's clock starts at 0 on the first frame and goes on by each frame's unscaled time step
/// (on the fixed 1/60 s frame clock a script's times are frame counts over 60). An event is played at
/// the start of the first frame whose clock has reached its time, in file order. While a
/// `wait-scene` waits, the clock stands still; it goes on from the wait's time in the frame the scene
/// is active, so what follows is timed from the scene's arrival.
///
/// Pointer events go through the SDL translator as the window's own mouse and finger events do
/// (window pixels, y down, turned into the game's screen positions there); keys go into the input as
/// the translator puts them.
class InputScriptPlayer {
public:
    /// What the player asks of the program: whether a scene is the active one, and to stop.
    struct Hooks {
        std::function<bool(std::string_view scene)> sceneActive;
        std::function<void()> quit;
    };

    InputScriptPlayer(InputScript script, Hooks hooks);

    /// One frame: moves the clock on by `dt` seconds (not on the first call) and plays what is due.
    void Frame(double dt, Input& input, SdlInputTranslator& translator);

    /// True once every event has been played.
    bool Finished() const { return _next >= _script.Events().size(); }
    /// The script's clock in seconds.
    double Clock() const { return _clock; }
    /// Where an unfinished script stands, for messages: "line 12 (wait-scene SceneMenu, still waiting)".
    std::string Position() const;

private:
    void Play(const InputScriptEvent& event, Input& input, SdlInputTranslator& translator);

    InputScript _script;
    Hooks _hooks;
    std::size_t _next = 0;
    double _clock = 0.0;
    bool _started = false;
    bool _waiting = false;
};

}  // namespace engine
