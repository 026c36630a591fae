#pragma once

namespace engine {

/// What the display does while the game runs. A plain setting: the window applies it each frame.
class Screen {
public:
    /// Values of `sleepTimeout`: the screen never dims or blanks, or the system decides.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static inline int sleepTimeout = kSystemSetting;
};

}  // namespace engine
