#pragma once
#include <cstdint>

namespace engine {

/// Keys the game reads. The Android back key arrives as Escape, which is the game's back key.
enum class Key : std::uint16_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Comma, Period, Minus, Equals, Slash, Backslash, Semicolon, Quote, LeftBracket, RightBracket, BackQuote,
    Count
};

/// The back key: Escape on a keyboard, the back button on Android.
inline constexpr Key kBackKey = Key::Escape;

/// Mouse buttons.
enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

/// Game pad axes, each in [-1, 1] (triggers in [0, 1]); stick Y is positive upwards.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

/// Game pad buttons (positions of a common console pad).
enum class GamepadButton : std::uint8_t {
    South, East, West, North,  // A, B, X, Y
    Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

/// What the platform told the application about its life.
enum class ApplicationEvent : std::uint8_t { Paused, Resumed, FocusLost, FocusGained };

}  // namespace engine
