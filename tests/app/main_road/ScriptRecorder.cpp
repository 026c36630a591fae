/*
 * Each played event takes one frame of the world and leaves one text line stamped with that
 * frame's number, while a scene-loaded listener adds its own lines to the same list. Touch and key
 * calls go through Play, idle time through Frame, and both advance the one frame counter. Script
 * then turns the stored frame numbers into seconds, restarting the count at every load.
 */
#include "tests/app/main_road/ScriptRecorder.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace roadtest {

ScriptRecorder::ScriptRecorder(engine::World& world, int screenWidth, int screenHeight)
    : _world(world), _driver(world), _width(screenWidth), _height(screenHeight) {
    _listener = world.sceneManager().AddSceneLoadedListener([this](engine::Scene& scene, engine::LoadSceneMode) {
        // A load at the end of a frame is seen from the next frame on, as the program's script sees it.
        _lines.push_back({_frame + (_world.inFrame() ? 1 : 0), "wait-scene " + scene.name(), true});
    });
}

// The listener captures this, so it must be removed before the recorder goes; the world has to
// outlive the recorder.
ScriptRecorder::~ScriptRecorder() { _world.sceneManager().RemoveSceneLoadedListener(_listener); }

void ScriptRecorder::Frame() {
    _driver.Frame();
    ++_frame;
}

void ScriptRecorder::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// The final check catches a condition met by the last frame; with maxFrames 0 it is tested once
// and no frame runs.
bool ScriptRecorder::Until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

void ScriptRecorder::Play(const std::function<void(engine::Input&)>& inject, std::string text) {
    // Stored before the frame runs, so that a load caused by this input is listed after it and not
    // before.
    _lines.push_back({_frame, std::move(text), false});
    _driver.Frame(inject);
    ++_frame;
}

// The same floored point is injected and written down, so the replay presses what the test
// pressed.
glm::vec2 ScriptRecorder::Whole(glm::vec2 p) { return {std::floor(p.x), std::floor(p.y)}; }

std::string ScriptRecorder::Pointer(const char* action, glm::vec2 p, int finger) const {
    // The window counts rows from the top: the mouse's row r is the game's height - 1 - r, a finger's
    // fraction f of the height is the game's (1 - f) * height.
    const float row = finger == 0 ? static_cast<float>(_height) - 1.0f - p.y : static_cast<float>(_height) - p.y;
    std::string text = fmt::format("{} {} {}", action, p.x, row);
    if (finger != 0) text += fmt::format(" finger {}", finger);
    return text;
}

void ScriptRecorder::TouchDown(glm::vec2 point, int finger) {
    const glm::vec2 p = Whole(point);
    Play([p, finger](engine::Input& in) { in.InjectTouchDown(finger, p); }, Pointer("press", p, finger));
}

void ScriptRecorder::Move(glm::vec2 point, int finger) {
    const glm::vec2 p = Whole(point);
    Play([p, finger](engine::Input& in) { in.InjectTouchMove(finger, p); }, Pointer("move", p, finger));
}

void ScriptRecorder::TouchUp(glm::vec2 point, int finger) {
    const glm::vec2 p = Whole(point);
    Play([p, finger](engine::Input& in) { in.InjectTouchUp(finger, p); }, Pointer("release", p, finger));
}

void ScriptRecorder::Tap(glm::vec2 point, int finger) {
    TouchDown(point, finger);
    TouchUp(point, finger);
}

void ScriptRecorder::KeyDown(engine::Key key) {
    Play([key](engine::Input& in) { in.InjectKey(key, true); }, fmt::format("keydown {}", engine::KeyNames::Name(key)));
}

void ScriptRecorder::KeyUp(engine::Key key) {
    Play([key](engine::Input& in) { in.InjectKey(key, false); }, fmt::format("keyup {}", engine::KeyNames::Name(key)));
}

std::string ScriptRecorder::Script(int quitAfter) const {
    std::string out = fmt::format("# Recorded from the headless game at {}x{}: every time hangs off the last scene load.\n",
                                  _width, _height);
    // Times are whole frames of the 1/60 s frame clock after the last load's line.
    double base = 0.0, last = 0.0;
    int baseFrame = 0, lastFrame = 0;
    auto time = [&](int frame) { return base + static_cast<double>(frame - baseFrame) / 60.0; };
    for (const Line& line : _lines) {
        if (line.sceneLoad) {
            // The load line takes the previous line's time, so the frames spent waiting for the
            // load add nothing. A key at frame 30 gets 0.5, a load at frame 90 also 0.5, and a key
            // at frame 120 gets 1.0.
            base = last;
            baseFrame = line.frame;
        }
        last = time(line.frame);
        lastFrame = line.frame;
        out += fmt::format("{:.9f} {}\n", last, line.text);
    }
    if (quitAfter >= 0) out += fmt::format("{:.9f} quit\n", time(lastFrame + quitAfter));
    return out;
}

}  // namespace roadtest
