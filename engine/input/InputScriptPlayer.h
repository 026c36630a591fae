#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

class Input;
class SdlInputTranslator;

/// Replays an input script into the frame's input, frame by frame.
///
/// The script's clock starts at 0 on the first frame and goes on by each frame's unscaled time step
/// (on the fixed 1/60 s frame clock a script's times are frame counts over 60). An event is played at
/// the start of the first frame whose clock has reached its time, in file order. A `wait-scene NAME`
/// waits for the next load of NAME: one after the load the previous wait ended on (or since the
/// program started), so a scene loaded again is waited for again. Meanwhile the clock stands still;
/// it goes on from the wait's time in the first frame after the load, so what follows is timed from
/// the scene's arrival.
///
/// Pointer events go through the SDL translator as the window's own mouse and finger events do
/// (window pixels, y down, turned into the game's screen positions there); keys go into the input as
/// the translator puts them.
class InputScriptPlayer {
public:
    /// What the player asks of the program: the names of the scenes loaded so far, in order, and
    /// to stop.
    struct Hooks {
        std::function<const std::vector<std::string>&()> sceneLoads;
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
    bool SceneArrived(const std::string& scene);

    std::size_t _next = 0;
    std::size_t _loadsSeen = 0;  // loads before this index are spent by earlier waits
    double _clock = 0.0;
    bool _started = false;
    bool _waiting = false;
};

}  // namespace engine
