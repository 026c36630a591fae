#pragma once
#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

/// The input state one frame sees: touches with phases, keys, mouse, game pads, the accelerometer,
/// the screen and the application's pause and focus. Events come in through the Inject* calls (from
/// the SDL translator in the window, from scripts and tests headless); BeginFrame() turns them into
/// the next frame's phases. Screen positions are pixels from the bottom-left corner, y up.
///
/// Within one frame nothing is lost: a key pressed and released reads as both down and up; a finger
/// that touches and lifts reads Began this frame and Ended the next; a finger id that comes down
/// again in the frame it ended begins on the next frame.
class Input {
public:
    static constexpr int kMaxGamepads = 4;
    /// The finger id of the mouse when it acts as a touch.
    static constexpr int kMouseFingerId = 0;

    Input();

    /// Starts a frame: drops ended touches, makes the rest stationary, clears the frame's key,
    /// button and text events, then applies events held back from the previous frame.
    void BeginFrame();

    // --- touches ---
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    /// The touch at `index` (0 <= index < TouchCount()), in the order the fingers came down.
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)).touch; }
    /// The touch with `fingerId`, or null.
    const Touch* FindTouch(int fingerId) const;
    /// Whether the left mouse button also acts as touch kMouseFingerId (true on a desktop).
    void SetMouseAsTouch(bool on) { _mouseAsTouch = on; }
    bool MouseAsTouch() const { return _mouseAsTouch; }

    // --- keys ---
    bool GetKey(Key key) const { return _keysHeld.test(Index(key)); }
    bool GetKeyDown(Key key) const { return _keysDown.test(Index(key)); }
    bool GetKeyUp(Key key) const { return _keysUp.test(Index(key)); }
    bool AnyKeyDown() const { return _keysDown.any(); }
    /// Text typed this frame (UTF-8), for input fields.
    const std::string& TypedText() const { return _typed; }

    // --- mouse ---
    bool GetMouseButton(MouseButton b) const { return _mouseHeld.test(Index(b)); }
    bool GetMouseButtonDown(MouseButton b) const { return _mouseDown.test(Index(b)); }
    bool GetMouseButtonUp(MouseButton b) const { return _mouseUp.test(Index(b)); }
    glm::vec2 MousePosition() const { return _mousePosition; }
    /// Wheel movement this frame (y positive away from the player).
    glm::vec2 MouseScrollDelta() const { return _scroll; }

    // --- game pads ---
    bool GamepadConnected(int pad) const { return ValidPad(pad) && _pads[static_cast<std::size_t>(pad)].connected; }
    float GetAxis(int pad, GamepadAxis axis) const;
    bool GetButton(int pad, GamepadButton button) const;
    bool GetButtonDown(int pad, GamepadButton button) const;
    bool GetButtonUp(int pad, GamepadButton button) const;

    // --- device ---
    /// Acceleration in g along the device's axes (x right, y up the screen, z out of it); lying flat
    /// face up reads (0, 0, -1).
    glm::vec3 Acceleration() const { return _acceleration; }
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    /// Dots per inch of the screen.
    float Dpi() const { return _dpi; }

    // --- application ---
    bool IsPaused() const { return _paused; }
    bool HasFocus() const { return _focused; }
    /// Pause and focus changes since the last call, in order (the loop hands them to components).
    std::vector<ApplicationEvent> TakeApplicationEvents();

    // --- injection (the SDL translator, scripted input and tests) ---
    void InjectTouchDown(int fingerId, glm::vec2 position);
    void InjectTouchMove(int fingerId, glm::vec2 position);
    void InjectTouchUp(int fingerId, glm::vec2 position);
    void InjectTouchCancel(int fingerId);
    void InjectKey(Key key, bool down);
    void InjectText(std::string_view utf8);
    void InjectMouseMove(glm::vec2 position);
    void InjectMouseButton(MouseButton button, bool down);
    void InjectMouseScroll(glm::vec2 delta);
    void InjectGamepadConnected(int pad, bool connected);
    void InjectGamepadAxis(int pad, GamepadAxis axis, float value);
    void InjectGamepadButton(int pad, GamepadButton button, bool down);
    void InjectAcceleration(glm::vec3 acceleration) { _acceleration = acceleration; }
    /// Screen size in pixels and dots per inch (dpi <= 0 keeps the current value).
    void SetScreen(int width, int height, float dpi = 0.0f);
    /// Sends a pause or focus change (a repeat of the current state sends nothing).
    void InjectPause(bool paused);
    void InjectFocus(bool focused);
    /// Lifts every finger and releases every key and button, as when the window loses focus.
    void CancelAll();

private:
    struct TouchState {
        Touch touch;
        bool endQueued = false;  // ended or cancelled in the frame it began: reported next frame
        TouchPhase queuedPhase = TouchPhase::Ended;
    };
    struct PadState {
        bool connected = false;
        std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};
        std::bitset<static_cast<std::size_t>(GamepadButton::Count)> held, down, up;
    };
    template <typename E>
    static std::size_t Index(E e) {
        return static_cast<std::size_t>(e);
    }
    static bool ValidPad(int pad) { return pad >= 0 && pad < kMaxGamepads; }
    TouchState* Find(int fingerId);
    void EndTouch(int fingerId, TouchPhase phase, const glm::vec2* position);

    std::vector<TouchState> _touches;
    std::vector<std::function<void()>> _deferred;  // events that belong to the next frame
    bool _mouseAsTouch = true;

    std::bitset<static_cast<std::size_t>(Key::Count)> _keysHeld, _keysDown, _keysUp;
    std::string _typed;
    std::bitset<static_cast<std::size_t>(MouseButton::Count)> _mouseHeld, _mouseDown, _mouseUp;
    glm::vec2 _mousePosition{0.0f};
    glm::vec2 _scroll{0.0f};
    std::array<PadState, kMaxGamepads> _pads{};

    glm::vec3 _acceleration{0.0f, 0.0f, -1.0f};
    int _screenWidth = 1280;
    int _screenHeight = 720;
    float _dpi = 96.0f;

    bool _paused = false;
    bool _focused = true;
    std::vector<ApplicationEvent> _appEvents;
};

}  // namespace engine
