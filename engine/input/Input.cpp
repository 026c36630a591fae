/*
 * Folds a stream of injected events into state that can be polled for one frame. A key or button
 * event counts only when it differs from the held bit, and then sets a down or up bit that
 * BeginFrame clears. A touch shows a single phase at a time, so an end in the frame it began is
 * queued on the touch, and events for an id that is already ending are held back as closures that
 * BeginFrame replays. Events must be injected after BeginFrame for their frame to see them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

Input::Input() = default;

void Input::BeginFrame() {
    // Fingers that ended last frame have been seen once; now they go.
    std::erase_if(_touches, [](const TouchState& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (TouchState& t : _touches) {
        t.touch.deltaPosition = glm::vec2(0.0f);
        // A tap that began and lifted in the last frame now shows its end; the next BeginFrame
        // erases it.
        if (t.endQueued) {
            t.touch.phase = t.queuedPhase;
            t.endQueued = false;
        } else {
            t.touch.phase = TouchPhase::Stationary;
        }
    }
    _keysDown.reset();
    _keysUp.reset();
    _mouseDown.reset();
    _mouseUp.reset();
    _typed.clear();
    _scroll = glm::vec2(0.0f);
    for (PadState& pad : _pads) {
        pad.down.reset();
        pad.up.reset();
    }
    // Held-back events run now; any they hold back again wait for the frame after.
    std::vector<std::function<void()>> deferred;
    // Swapped out first because an event may push itself back onto _deferred, which must not grow
    // while it is being walked. Replay comes after the resets above, so the phases and deltas it
    // sets survive into this frame.
    deferred.swap(_deferred);
    for (auto& event : deferred) event();
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const TouchState& t : _touches) {
        if (t.touch.fingerId == fingerId) return &t.touch;
    }
    return nullptr;
}

Input::TouchState* Input::Find(int fingerId) {
    for (TouchState& t : _touches) {
        if (t.touch.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void Input::InjectTouchDown(int fingerId, glm::vec2 position) {
    TouchState* t = Find(fingerId);
    if (t != nullptr) {
        const TouchPhase phase = t->touch.phase;
        // Down, up, down, up in one frame shows Began in frame 1 and Ended in frame 2, where the
        // second pair is held back again because the old touch is still listed. Frame 3 erases it
        // and shows Began, frame 4 Ended.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled || t->endQueued) {
            // The same finger id lifted this frame: its new touch belongs to the next frame.
            _deferred.push_back([this, fingerId, position] { InjectTouchDown(fingerId, position); });
        } else {
            InjectTouchMove(fingerId, position);  // a repeated down is just where the finger is
        }
        return;
    }
    TouchState state;
    state.touch.fingerId = fingerId;
    state.touch.position = position;
    state.touch.startPosition = position;
    state.touch.phase = TouchPhase::Began;
    _touches.push_back(state);
}

void Input::InjectTouchMove(int fingerId, glm::vec2 position) {
    TouchState* t = Find(fingerId);
    if (t == nullptr || t->endQueued || t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) {
        // A move of an ending finger belongs to its id's next touch, if one comes down next frame.
        if (t != nullptr) {
            _deferred.push_back([this, fingerId, position] { InjectTouchMove(fingerId, position); });
        }
        return;
    }
    if (position == t->touch.position) return;
    // Deltas add up over the frame: moves from x 10 to 12 and then 15 give 5. A touch still in
    // Began keeps that phase, so its start stays visible.
    t->touch.deltaPosition += position - t->touch.position;
    t->touch.position = position;
    if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
}

void Input::EndTouch(int fingerId, TouchPhase phase, const glm::vec2* position) {
    TouchState* t = Find(fingerId);
    if (t == nullptr) return;
    if (t->endQueued || t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) {
        // Already ending: this belongs to a touch of the same id that begins next frame.
        const glm::vec2 at = position != nullptr ? *position : t->touch.position;
        const bool hasPosition = position != nullptr;
        // The closure keeps its own copy of the position, since the pointer leads to a caller's
        // parameter that is gone by the next frame. A cancel has no position and leaves the touch
        // where it was.
        _deferred.push_back([this, fingerId, phase, at, hasPosition] { EndTouch(fingerId, phase, hasPosition ? &at : nullptr); });
        return;
    }
    if (position != nullptr && *position != t->touch.position) {
        t->touch.deltaPosition += *position - t->touch.position;
        t->touch.position = *position;
    }
    if (t->touch.phase == TouchPhase::Began) {
        t->endQueued = true;  // a tap inside one frame: Began now, the end next frame
        t->queuedPhase = phase;
    } else {
        t->touch.phase = phase;
    }
}

void Input::InjectTouchUp(int fingerId, glm::vec2 position) { EndTouch(fingerId, TouchPhase::Ended, &position); }

void Input::InjectTouchCancel(int fingerId) { EndTouch(fingerId, TouchPhase::Canceled, nullptr); }

void Input::InjectKey(Key key, bool down) {
    const std::size_t i = Index(key);
    // Checked before the bitset calls, because test and set throw on an index out of range.
    if (key == Key::None || i >= _keysHeld.size()) return;
    if (down) {
        if (_keysHeld.test(i)) return;  // auto-repeat is not a new press
        _keysHeld.set(i);
        _keysDown.set(i);
    } else {
        if (!_keysHeld.test(i)) return;
        _keysHeld.reset(i);
        _keysUp.set(i);
    }
}

void Input::InjectText(std::string_view utf8) { _typed.append(utf8); }

void Input::InjectMouseMove(glm::vec2 position) {
    _mousePosition = position;
    if (_mouseAsTouch && _mouseHeld.test(Index(MouseButton::Left))) InjectTouchMove(kMouseFingerId, position);
}

void Input::InjectMouseButton(MouseButton button, bool down) {
    const std::size_t i = Index(button);
    // A repeat of the current state is dropped, so one press gives one down bit and, as a touch,
    // one InjectTouchDown.
    if (i >= _mouseHeld.size() || _mouseHeld.test(i) == down) return;
    _mouseHeld.set(i, down);
    (down ? _mouseDown : _mouseUp).set(i);
    if (_mouseAsTouch && button == MouseButton::Left) {
        if (down) {
            InjectTouchDown(kMouseFingerId, _mousePosition);
        } else {
            InjectTouchUp(kMouseFingerId, _mousePosition);
        }
    }
}

void Input::InjectMouseScroll(glm::vec2 delta) { _scroll += delta; }

void Input::InjectGamepadConnected(int pad, bool connected) {
    if (!ValidPad(pad)) return;
    PadState& state = _pads[static_cast<std::size_t>(pad)];
    if (!connected) {
        state = PadState{};  // a pulled pad holds nothing down
        return;
    }
    state.connected = true;
}

void Input::InjectGamepadAxis(int pad, GamepadAxis axis, float value) {
    if (!GamepadConnected(pad) || Index(axis) >= static_cast<std::size_t>(GamepadAxis::Count)) return;
    // NaN would pass through clamp, because its comparisons are all false. Triggers run from 0 to
    // 1 and other axes from -1 to 1, so -0.3 is stored as 0 for a trigger and unchanged for the
    // rest.
    if (!std::isfinite(value)) value = 0.0f;
    const bool trigger = axis == GamepadAxis::TriggerLeft || axis == GamepadAxis::TriggerRight;
    _pads[static_cast<std::size_t>(pad)].axes[Index(axis)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void Input::InjectGamepadButton(int pad, GamepadButton button, bool down) {
    if (!GamepadConnected(pad) || Index(button) >= static_cast<std::size_t>(GamepadButton::Count)) return;
    PadState& state = _pads[static_cast<std::size_t>(pad)];
    const std::size_t i = Index(button);
    if (state.held.test(i) == down) return;
    state.held.set(i, down);
    (down ? state.down : state.up).set(i);
}

float Input::GetAxis(int pad, GamepadAxis axis) const {
    if (!GamepadConnected(pad) || Index(axis) >= static_cast<std::size_t>(GamepadAxis::Count)) return 0.0f;
    return _pads[static_cast<std::size_t>(pad)].axes[Index(axis)];
}

bool Input::GetButton(int pad, GamepadButton button) const {
    return GamepadConnected(pad) && Index(button) < static_cast<std::size_t>(GamepadButton::Count) &&
           _pads[static_cast<std::size_t>(pad)].held.test(Index(button));
}

bool Input::GetButtonDown(int pad, GamepadButton button) const {
    return GamepadConnected(pad) && Index(button) < static_cast<std::size_t>(GamepadButton::Count) &&
           _pads[static_cast<std::size_t>(pad)].down.test(Index(button));
}

bool Input::GetButtonUp(int pad, GamepadButton button) const {
    return ValidPad(pad) && Index(button) < static_cast<std::size_t>(GamepadButton::Count) &&
           _pads[static_cast<std::size_t>(pad)].up.test(Index(button));
}

void Input::SetScreen(int width, int height, float dpi) {
    // Each value is taken on its own: a zero or negative one keeps what was there, so
    // SetScreen(800, 0) changes only the width.
    if (width > 0) _screenWidth = width;
    if (height > 0) _screenHeight = height;
    if (dpi > 0.0f && std::isfinite(dpi)) _dpi = dpi;
}

std::vector<ApplicationEvent> Input::TakeApplicationEvents() {
    std::vector<ApplicationEvent> out;
    out.swap(_appEvents);
    return out;
}

void Input::InjectPause(bool paused) {
    // Compared with the last state, not the last frame: a pause and resume within one frame queue
    // two events, in order.
    if (paused == _paused) return;
    _paused = paused;
    _appEvents.push_back(paused ? ApplicationEvent::Paused : ApplicationEvent::Resumed);
}

void Input::InjectFocus(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    _appEvents.push_back(focused ? ApplicationEvent::FocusGained : ApplicationEvent::FocusLost);
}

void Input::CancelAll() {
    for (TouchState& t : _touches) {
        // Touches already ending are skipped, because EndTouch would hold the cancel back and it
        // could hit the id's next touch. One that began this frame still shows Began and is
        // cancelled in the next.
        if (t.touch.phase != TouchPhase::Ended && t.touch.phase != TouchPhase::Canceled && !t.endQueued) {
            EndTouch(t.touch.fingerId, TouchPhase::Canceled, nullptr);
        }
    }
    for (std::size_t i = 0; i < _keysHeld.size(); ++i) {
        if (_keysHeld.test(i)) InjectKey(static_cast<Key>(i), false);
    }
    for (std::size_t i = 0; i < _mouseHeld.size(); ++i) {
        if (_mouseHeld.test(i)) {
            // Bits are changed directly: InjectMouseButton would also lift the mouse's finger,
            // which the first loop has already ended.
            _mouseHeld.reset(i);
            _mouseUp.set(i);
        }
    }
    for (PadState& pad : _pads) {
        // Or-ed in, so a button released earlier this frame keeps its up bit.
        pad.up |= pad.held;
        pad.held.reset();
    }
}

}  // namespace engine
