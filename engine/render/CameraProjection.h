#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/Ray.h"

namespace engine {

/// A rectangle in normalised (0..1) or pixel units, origin at the bottom left.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

/// The maths of one camera: where it is, how it projects, and the conversions between world,
/// screen and viewport points. Plain data, so both backends and headless game code share it.
///
/// The game's frame is left-handed (X right, Y up, Z forward) and the camera looks along its local
/// +Z. OpenGL's eye space looks along -Z, so `GlView` flips Z; this class is the only place that
/// happens. Screen points are pixels from the bottom-left corner of the screen, with z the distance
/// in metres in front of the camera.
class CameraProjection {
public:
    // Settings
    bool orthographic = false;
    float fieldOfView = 60.0f;       ///< vertical, degrees
    float orthographicSize = 5.0f;   ///< half the view height in metres
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Rect viewport;                   ///< normalised part of the screen drawn into

    /// Places the camera (world position and rotation in the game's frame).
    void SetPose(const glm::vec3& position, const glm::quat& rotation);
    /// The size in pixels of what the camera draws into (window or target texture).
    void SetScreenSize(int width, int height);

    const glm::vec3& Position() const { return _position; }
    const glm::quat& Rotation() const { return _rotation; }
    glm::vec3 Forward() const { return _rotation * glm::vec3(0, 0, 1); }
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    /// The viewport in pixels.
    Rect PixelRect() const;
    /// Width over height of the viewport in pixels.
    float Aspect() const;

    /// World to camera space, in the game's frame (camera at origin looking along +Z).
    glm::mat4 View() const;
    /// World to OpenGL eye space (looking along -Z).
    glm::mat4 GlView() const;
    /// OpenGL projection (clip z in -w..w).
    glm::mat4 Projection() const;
    /// Projection() * GlView(): world straight to clip space.
    glm::mat4 ViewProjection() const;
    /// The view volume, for culling.
    Frustum ViewFrustum() const { return Frustum::FromMatrix(ViewProjection()); }

    /// Pixel position of a world point; z is its distance in front of the camera (negative behind).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// The world point at pixel (x, y) and z metres in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// Normalised viewport position (0..1 across the viewport) of a world point; z as above.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    /// The ray from the near plane through pixel (x, y).
    Ray ScreenPointToRay(const glm::vec2& screen) const;

private:
    glm::vec2 ScreenToNdc(const glm::vec2& screen) const;

    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int _screenWidth = 1280;
    int _screenHeight = 720;
};

}  // namespace engine
