#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Input;

/// What an event handler is told about one finger (or the mouse). Positions are screen pixels from
/// the bottom left. The objects are held by Ref, so a handler that destroys one leaves null behind.
struct PointerEventData {
    /// The finger id; -1 for the mouse hovering with no button held.
    int pointerId = 0;
    glm::vec2 position{0.0f};
    /// Movement since the previous frame.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    /// Wheel movement this frame (scroll events).
    glm::vec2 scrollDelta{0.0f};
    /// The front-most object under the pointer this frame (the graphic hit), or null.
    Ref<GameObject> pointerCurrentRaycast;
    /// The object that got the enter event.
    Ref<GameObject> pointerEnter;
    /// The object that took the press (a down or click handler), and the graphic that was hit.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    /// The object that takes drag events.
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    /// Still a click if lifted now (false once the press turned into a drag).
    bool eligibleForClick = false;
    /// Set false in an initialize-potential-drag handler to start dragging at the first movement.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;
    /// The frame's input (for handlers that read typed text or keys); may be null.
    const Input* input = nullptr;
    /// Set by a handler to stop the event from going further.
    bool used = false;
};

}  // namespace engine
