#pragma once

namespace engine {
class Component;
}

/// Gives a screen's canvas the interface camera, as every dialog does when it starts.
class GuiCanvasCamera {
public:
    /// The first canvas on or under `screen`'s object takes the screen manager's interface camera.
    /// Nothing happens without a manager, a camera or a canvas.
    static void Give(engine::Component& screen);
};
