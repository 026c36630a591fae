#pragma once

namespace engine {
class Camera;
}

/// The camera in front of which the 3D screens stand, for components that cast their own rays.
class InterfaceCamera {
public:
    /// The screen manager's interface camera; without a manager, the last camera whose name
    /// contains "GUI"; null when there is none.
    static engine::Camera* Find();
};
