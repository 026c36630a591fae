/*
 * Turns a camera's pose, lens settings and viewport into matrices, and converts points between
 * world, viewport and screen. The way to the screen multiplies by the view and projection matrices
 * and divides by w. The way back inverts no matrix: it rebuilds the camera-space point from the
 * field of view or half height, then applies the pose, so both ways must agree on clamps and
 * aspect. Nothing is cached, so a changed setting counts from the next call.
 */
#include "engine/render/CameraProjection.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void CameraProjection::SetPose(const glm::vec3& position, const glm::quat& rotation) {
    _position = position;
    _rotation = glm::normalize(rotation);
}

void CameraProjection::SetScreenSize(int width, int height) {
    // A minimised window can report zero pixels; at least one keeps the later divisions finite.
    _screenWidth = std::max(width, 1);
    _screenHeight = std::max(height, 1);
}

Rect CameraProjection::PixelRect() const {
    const auto w = static_cast<float>(_screenWidth);
    const auto h = static_cast<float>(_screenHeight);
    return Rect{viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float CameraProjection::Aspect() const {
    const Rect r = PixelRect();
    // An empty viewport has no ratio, so it counts as square rather than dividing by zero.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 CameraProjection::View() const {
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), _position) * glm::mat4_cast(_rotation);
    return glm::inverse(world);
}

glm::mat4 CameraProjection::GlView() const {
    // The flip is applied after View, so it mirrors camera depth and not world Z: a point 5 m
    // ahead ends up at z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * View();
}

glm::mat4 CameraProjection::Projection() const {
    const float n = std::max(nearClip, 1e-4f);
    // The far plane is forced beyond the near one, since equal planes would divide by zero in the
    // matrix: near 0.3 with far 0.1 gives 0.301.
    const float f = std::max(farClip, n + 1e-3f);
    const float aspect = Aspect();
    if (orthographic) {
        const float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, n, f);
    }
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect, n, f);
}

glm::mat4 CameraProjection::ViewProjection() const { return Projection() * GlView(); }

glm::vec3 CameraProjection::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    const float depth = (View() * glm::vec4(world, 1.0f)).z;
    // A point on the camera plane has w = 0 (perspective); keep the result finite.
    const float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return glm::vec3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, depth);
}

glm::vec3 CameraProjection::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const Rect r = PixelRect();
    return glm::vec3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

glm::vec2 CameraProjection::ScreenToNdc(const glm::vec2& screen) const {
    const Rect r = PixelRect();
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    // With a full 1280x720 viewport, pixel (960, 360) gives (0.5, 0).
    return glm::vec2((screen.x - r.x) / w * 2.0f - 1.0f, (screen.y - r.y) / h * 2.0f - 1.0f);
}

glm::vec3 CameraProjection::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 ndc = ScreenToNdc(glm::vec2(screen));
    const float aspect = Aspect();
    glm::vec3 local;
    if (orthographic) {
        local = glm::vec3(ndc.x * orthographicSize * aspect, ndc.y * orthographicSize, screen.z);
    } else {
        // The same clamp as in Projection, or a point sent to the screen and back would move.
        const float t = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
        local = glm::vec3(ndc.x * t * aspect * screen.z, ndc.y * t * screen.z, screen.z);
    }
    return _position + _rotation * local;
}

Ray CameraProjection::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 nearPoint = ScreenToWorldPoint(glm::vec3(screen, nearClip));
    if (orthographic) return Ray{nearPoint, Forward()};
    const glm::vec3 farPoint = ScreenToWorldPoint(glm::vec3(screen, nearClip + 1.0f));
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace engine
