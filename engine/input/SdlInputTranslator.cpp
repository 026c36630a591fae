/*
 * Feeds SDL events into the game's Input, changing SDL's codes, coordinates and device ids into
 * the game's own. Handle is the entry point: it switches on the event type and uses the small
 * lookup functions for keys, buttons and axes. Two tables last between events: _fingers maps SDL
 * fingers to touch ids, and _pads holds the opened controllers by slot. Both are filled when a
 * finger or pad arrives and cleared when it goes, so later events can be matched to it. Losing
 * focus or going to the background drops all fingers.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Letters, digits, function keys and keypad 1 to 9 are consecutive in both SDL and Key, so an
// offset is enough: SDLK_d is 3 after SDLK_a and becomes Key::A + 3, which is Key::D. Reordering
// those runs in Key would break this without a compile error. Codes with no counterpart give
// Key::None.
Key KeyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Keypad1) + (code - SDLK_KP_1));
    switch (code) {
        // SDL places keypad 0 after keypad 9, while Key has it before Keypad1, so it cannot join
        // the range above.
        case SDLK_KP_0: return Key::Keypad0;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_KP_PLUS: return Key::KeypadPlus;
        case SDLK_KP_MINUS: return Key::KeypadMinus;
        case SDLK_KP_MULTIPLY: return Key::KeypadMultiply;
        case SDLK_KP_DIVIDE: return Key::KeypadDivide;
        case SDLK_KP_PERIOD: return Key::KeypadPeriod;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // Android's back button is the game's back key
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_COMMA: return Key::Comma;
        case SDLK_PERIOD: return Key::Period;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_SLASH: return Key::Slash;
        case SDLK_BACKSLASH: return Key::Backslash;
        case SDLK_SEMICOLON: return Key::Semicolon;
        case SDLK_QUOTE: return Key::Quote;
        case SDLK_LEFTBRACKET: return Key::LeftBracket;
        case SDLK_RIGHTBRACKET: return Key::RightBracket;
        case SDLK_BACKQUOTE: return Key::BackQuote;
        default: return Key::None;
    }
}

// False for the extra side buttons, with out left untouched; callers must check the result before
// using it.
bool MouseButtonFromSdl(Uint8 button, MouseButton& out) {
    switch (button) {
        case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
        case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
        case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
        default: return false;
    }
}

bool AxisFromSdl(Uint8 axis, GamepadAxis& out) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
        case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; return true;
        case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
        case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::TriggerLeft; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::TriggerRight; return true;
        default: return false;
    }
}

// Looks the button up in a table instead of casting, so the order of GamepadButton need not follow
// SDL's. When nothing matches, out keeps its value.
bool ButtonFromSdl(Uint8 button, GamepadButton& out) {
    static constexpr std::pair<Uint8, GamepadButton> kMap[] = {
        {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
        {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
        {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
        {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
        {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
        {SDL_CONTROLLER_BUTTON_GUIDE, GamepadButton::Guide},
        {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
    };
    for (const auto& [sdl, ours] : kMap) {
        if (sdl == button) {
            out = ours;
            return true;
        }
    }
    return false;
}

}  // namespace

SdlInputTranslator::SdlInputTranslator(Input& input) : _input(input) {}

// Controllers are closed before the subsystem they belong to is shut down.
SdlInputTranslator::~SdlInputTranslator() {
    for (Pad& pad : _pads) {
        if (pad.controller != nullptr) SDL_GameControllerClose(pad.controller);
    }
    // Only shut down if OpenGamepads started it; otherwise another part of the program may still
    // be using it.
    if (_ownsControllerSubsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Starts SDL's controller support but opens no pad: pads are opened in Handle when SDL announces
// them. Calling it again does no harm, as a running subsystem returns true at once. Failure is
// logged and leaves the other input working.
bool SdlInputTranslator::OpenGamepads() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("input: no game controller support: ") + SDL_GetError());
        return false;
    }
    _ownsControllerSubsystem = true;
    return true;
}

// Flips the row within the window: with a height of 720, row 0 becomes 719 and row 719 becomes 0.
glm::vec2 SdlInputTranslator::FromWindow(int x, int y) const {
    // SDL counts rows from the top; the game counts from the bottom.
    return {static_cast<float>(x), static_cast<float>(_input.ScreenHeight() - 1 - y)};
}

// Gives the touch id that stands for an SDL finger. The key includes the device, because two touch
// devices may use the same finger number. A known finger keeps its id until it is lifted or
// dropped; an unknown one gets a new id only when allocate is set, and -1 otherwise.
int SdlInputTranslator::FingerId(std::int64_t touchId, std::int64_t fingerId, bool allocate) {
    const auto key = std::make_pair(touchId, fingerId);
    if (auto it = _fingers.find(key); it != _fingers.end()) return it->second;
    if (!allocate) return -1;
    // When the mouse also acts as a touch, its id is kept free by starting one above it.
    int id = _input.MouseAsTouch() ? Input::kMouseFingerId + 1 : 0;
    // An id counts as taken while the input still holds a touch under it, even if its entry in
    // _fingers is already gone. Otherwise a new finger could be mixed up with the old touch.
    auto used = [&](int candidate) {
        return std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.second == candidate; }) ||
               _input.FindTouch(candidate) != nullptr;
    };
    while (used(id)) ++id;
    // The lowest free id is taken: with 1 and 3 in use and a start at 1, the new finger becomes 2.
    _fingers.emplace(key, id);
    return id;
}

// Passes on the window's size and the density of the display it is on. A null window changes
// nothing.
void SdlInputTranslator::ReadScreen(SDL_Window* window) {
    if (window == nullptr) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    // A density of 0 stands for unknown, whether the display or its density could not be found.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0.0f;
    _input.SetScreen(width, height, dpi);
}

// Finds the slot of an open pad by SDL's instance id, or -1. The controller is tested as well, so
// the id left in an empty slot cannot match.
int SdlInputTranslator::PadSlot(std::int32_t instanceId) const {
    for (std::size_t i = 0; i < _pads.size(); ++i) {
        if (_pads[i].controller != nullptr && _pads[i].instanceId == instanceId) return static_cast<int>(i);
    }
    return -1;
}

// Returns true for the event types it knows, even when the event itself is ignored, and false for
// the rest. A true result therefore does not mean that the input has changed.
bool SdlInputTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is swallowed, so a held key is injected as down once.
            if (event.key.repeat != 0) return true;
            // keysym.sym is the code under the user's keyboard layout, not the physical position
            // of the key.
            _input.InjectKey(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            return true;
        case SDL_TEXTINPUT:
            // The length is bounded by the array, so the read stops there even without a
            // terminating NUL.
            _input.InjectText(std::string_view(event.text.text, ::strnlen(event.text.text, sizeof(event.text.text))));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;  // already seen as a finger
            _input.InjectMouseMove(FromWindow(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            MouseButton button{};
            // The pointer moves first, so the button change happens at the place of the click and
            // not where the last motion left it. Buttons the game does not know still move it.
            _input.InjectMouseMove(FromWindow(event.button.x, event.button.y));
            if (MouseButtonFromSdl(event.button.button, button)) {
                _input.InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // SDL marks a wheel with reversed direction as flipped; multiplying by -1 undoes that,
            // so a flipped y of 1 becomes -1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            _input.InjectMouseScroll(glm::vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) * flip);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse is touch 0 already
            const bool down = event.type == SDL_FINGERDOWN;
            // Only a finger coming down may get a new id; motion and release must find the one
            // given then.
            const int id = FingerId(event.tfinger.touchId, event.tfinger.fingerId, down);
            // This also drops the rest of a gesture that was under way when losing focus cleared
            // _fingers: the finger counts again once it is put down anew.
            if (id < 0) return true;  // a finger we never saw come down
            // Normalised coordinates, clamped: some drivers report slightly outside the screen.
            const float x = std::clamp(event.tfinger.x, 0.0f, 1.0f) * static_cast<float>(_input.ScreenWidth());
            // Turned over because SDL measures from the top: 0.25 in a window 720 high gives 0.75
            // * 720 = 540.
            const float y = (1.0f - std::clamp(event.tfinger.y, 0.0f, 1.0f)) * static_cast<float>(_input.ScreenHeight());
            if (down) {
                _input.InjectTouchDown(id, {x, y});
            } else if (event.type == SDL_FINGERMOTION) {
                _input.InjectTouchMove(id, {x, y});
            } else {
                _input.InjectTouchUp(id, {x, y});
                // Forgotten only after the release has been passed on; the next touch by the same
                // SDL finger is given an id afresh.
                _fingers.erase(std::make_pair(event.tfinger.touchId, event.tfinger.fingerId));
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // The first empty slot is taken, so the other pads keep their numbers when one is
            // unplugged, and a newcomer fills the gap.
            auto it = std::find_if(_pads.begin(), _pads.end(), [](const Pad& p) { return p.controller == nullptr; });
            if (it == _pads.end()) return true;  // more pads than the game reads
            // In this event 'which' is a device index; in the removal, axis and button events it
            // is the instance id. That is why the instance id is fetched and stored below.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (controller == nullptr) {
                Log::Warning(std::string("input: cannot open game controller: ") + SDL_GetError());
                return true;
            }
            const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (PadSlot(instance) >= 0) {  // SDL announces pads present at start twice
                // SDL counts how often a controller is opened, so this gives back the second
                // opening and leaves the first in place.
                SDL_GameControllerClose(controller);
                return true;
            }
            it->controller = controller;
            it->instanceId = instance;
            _input.InjectGamepadConnected(static_cast<int>(it - _pads.begin()), true);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const int slot = PadSlot(event.cdevice.which);
            if (slot < 0) return true;
            SDL_GameControllerClose(_pads[static_cast<std::size_t>(slot)].controller);
            // Empties the slot, so that PadSlot no longer finds it and another pad can take it.
            _pads[static_cast<std::size_t>(slot)] = Pad{};
            _input.InjectGamepadConnected(slot, false);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis axis{};
            const int slot = PadSlot(event.caxis.which);
            // Events from pads that have no slot, and axes the game does not read, are dropped.
            if (slot < 0 || !AxisFromSdl(event.caxis.axis, axis)) return true;
            // Scales SDL's 16-bit reading so that 32767 becomes 1. With the sign change below, a
            // stick pushed halfway up, about -16384, ends as roughly 0.5.
            float value = static_cast<float>(event.caxis.value) / 32767.0f;
            // SDL's stick Y grows downwards; ours grows upwards like the screen.
            if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) value = -value;
            _input.InjectGamepadAxis(slot, axis, value);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton button{};
            const int slot = PadSlot(event.cbutton.which);
            if (slot < 0 || !ButtonFromSdl(event.cbutton.button, button)) return true;
            _input.InjectGamepadButton(slot, button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: _input.SetScreen(event.window.data1, event.window.data2); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Keys released while another window has focus never reach us: let go of all.
                    _input.CancelAll();
                    // Goes together with CancelAll: the touches are gone from the input, so ids
                    // kept here would let later motion events refer to them.
                    _fingers.clear();
                    _input.InjectFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: _input.InjectFocus(true); break;
                case SDL_WINDOWEVENT_MINIMIZED: _input.InjectPause(true); break;
                case SDL_WINDOWEVENT_RESTORED: _input.InjectPause(false); break;
                // Other window events are reported as not handled.
                default: return false;
            }
            return true;
        // SDL sends both events on the way to the background, so this block can run twice for one
        // switch; by the second time _fingers is already empty.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            _input.CancelAll();
            _fingers.clear();
            _input.InjectPause(true);
            return true;
        // Only the pause is lifted. Keys and fingers dropped on the way out are not restored and
        // have to be pressed again.
        case SDL_APP_DIDENTERFOREGROUND: _input.InjectPause(false); return true;
        default: return false;
    }
}

}  // namespace engine
