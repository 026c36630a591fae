#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"
#include "tests/support/UiTap.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace roadtest {

/// Plays a player's touches and keys into the world through an InputDriver, and writes down what it
/// played as an input script the program can replay (docs/input.md): every scene load becomes a
/// `wait-scene` line, every event a line timed in frames after the last load. Every frame of the
/// test must go through it, so the frame numbers are the program's.
///
/// Pointer positions are whole pixels (the window reports the mouse in whole pixels); the mouse is
/// touch 0, finger 1 is the first finger of a touch screen (the window's translator gives the first
/// finger beside the mouse id 1), so only those two are used.
class ScriptRecorder {
public:
    /// Install before the first scene loads.
    ScriptRecorder(engine::World& world, int screenWidth, int screenHeight);
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    /// One frame with nothing played.
    void Frame();
    void Frames(int count);
    /// Runs frames until `done` holds (checked before each frame), at most `maxFrames`; true when it held.
    bool Until(const std::function<bool()>& done, int maxFrames);

    void TouchDown(glm::vec2 point, int finger = 0);
    void Move(glm::vec2 point, int finger = 0);
    void TouchUp(glm::vec2 point, int finger = 0);
    /// TouchDown in one frame, TouchUp at the same point in the next.
    void Tap(glm::vec2 point, int finger = 0);
    void KeyDown(engine::Key key);
    void KeyUp(engine::Key key);

    /// Frames run so far.
    int FrameCount() const { return _frame; }
    /// The script of everything played so far; `quitAfter` frames after the last line it quits
    /// (negative: no quit line).
    std::string Script(int quitAfter) const;

private:
    struct Line {
        int frame = 0;
        std::string text;       // the action and its arguments
        bool sceneLoad = false;  // a load: "wait-scene NAME"
    };
    void Play(const std::function<void(engine::Input&)>& inject, std::string text);
    static glm::vec2 Whole(glm::vec2 p);
    std::string Pointer(const char* action, glm::vec2 p, int finger) const;

    engine::World& _world;
    testsupport::InputDriver _driver;
    int _width, _height;
    int _frame = 0;
    int _listener = 0;
    std::vector<Line> _lines;
};

}  // namespace roadtest
