#pragma once

/// What the car camera rig reads of the HUD's rotate-camera button: the drag direction, whether
/// the player is turning the view, and how fast the view catches up while turning. The rig works
/// without one (no offset, the usual catch-up).
class IRotateCameraButton {
public:
    virtual ~IRotateCameraButton() = default;
    /// -1, 0 or +1: the direction the view is dragged.
    virtual float YawOffset() const = 0;
    virtual bool IsRotating() const = 0;
    /// The inside view's slerp factor while rotating.
    virtual float ReturnRate() const = 0;
};
