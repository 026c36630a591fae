#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

/// Where a finger is in its life, as seen by one frame.
enum class TouchPhase : std::uint8_t {
    Began,       ///< touched the screen this frame
    Moved,       ///< moved this frame
    Stationary,  ///< held still this frame
    Ended,       ///< lifted this frame (the last frame it is listed)
    Canceled,    ///< taken away by the system this frame (the last frame it is listed)
};

/// One finger (or the mouse, as touch 0) in screen pixels, origin at the bottom-left, y up.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    /// Movement since the previous frame.
    glm::vec2 deltaPosition{0.0f};
    /// Where the finger came down.
    glm::vec2 startPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
