#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/CameraProjection.h"

namespace {

using engine::CameraProjection;

glm::quat Euler(float x, float y, float z) {
    // The game applies Z, then X, then Y.
    return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}

struct CameraCase {
    const char* name;
    bool ortho;
    glm::vec3 position;
    glm::vec3 euler;
    engine::Rect viewport;
};

const CameraCase kCameras[] = {
    {"perspective at origin", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
    {"perspective looking down east", false, {10, 20, -5}, {35, 90, 0}, {0, 0, 1, 1}},
    {"perspective rolled, half viewport", false, {-3, 2, 7}, {-10, 200, 15}, {0.5f, 0, 0.5f, 1}},
    {"orthographic top down", true, {0, 50, 0}, {90, 0, 0}, {0, 0, 1, 1}},
    {"orthographic corner viewport", true, {4, 4, 4}, {30, 45, 0}, {0.25f, 0.25f, 0.5f, 0.5f}},
};

CameraProjection Make(const CameraCase& c) {
    CameraProjection cam;
    cam.orthographic = c.ortho;
    cam.viewport = c.viewport;
    cam.SetScreenSize(1280, 720);
    cam.SetPose(c.position, Euler(c.euler.x, c.euler.y, c.euler.z));
    return cam;
}

// Screen to world and back gives the same pixel and distance, for every kind of camera.
TEST(CameraProjection, ScreenWorldRoundTrip) {
    const glm::vec3 screens[] = {{640, 360, 10}, {0, 0, 1}, {1279, 719, 250}, {100, 600, 0.5f}, {900, 50, 42}};
    for (const CameraCase& c : kCameras) {
        const CameraProjection cam = Make(c);
        for (const glm::vec3& s : screens) {
            const glm::vec3 world = cam.ScreenToWorldPoint(s);
            const glm::vec3 back = cam.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, s.x, 1e-2f) << c.name;
            EXPECT_NEAR(back.y, s.y, 1e-2f) << c.name;
            EXPECT_NEAR(back.z, s.z, 1e-3f * std::max(1.0f, s.z)) << c.name;
        }
    }
}

// The game's frame is left-handed: with no rotation the camera looks along +Z, +X is to the right
// of the screen and +Y up. A fault in the handedness flip shows as mirrored or behind-the-camera points.
TEST(CameraProjection, HandednessOfTheGameFrame) {
    CameraProjection cam;
    cam.SetScreenSize(1280, 720);
    const glm::vec3 ahead = cam.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(ahead.x, 640.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 360.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 10}).x, 640.0f);
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 10}).y, 360.0f);
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -10}).z, 0.0f);
    // Yaw 90 faces east (+X).
    cam.SetPose({0, 0, 0}, Euler(0, 90, 0));
    EXPECT_NEAR(cam.Forward().x, 1.0f, 1e-5f);
    const glm::vec3 east = cam.WorldToScreenPoint({10, 0, 0});
    EXPECT_NEAR(east.x, 640.0f, 1e-3f);
    EXPECT_NEAR(east.z, 10.0f, 1e-4f);
    // ... and then north (+Z) is on the left of the screen.
    EXPECT_LT(cam.WorldToScreenPoint({10, 0, 3}).x, 640.0f);
}

// A ray through a pixel passes through every world point that projects to that pixel.
TEST(CameraProjection, ScreenPointToRayHitsProjectedPoints) {
    const glm::vec3 worlds[] = {{0, 0, 20}, {3, -2, 15}, {-8, 5, 40}};
    for (const CameraCase& c : kCameras) {
        CameraProjection cam = Make(c);
        cam.SetPose({0, 0, 0}, glm::quat(1, 0, 0, 0));
        for (const glm::vec3& w : worlds) {
            const glm::vec3 s = cam.WorldToScreenPoint(w);
            const engine::Ray ray = cam.ScreenPointToRay(glm::vec2(s));
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f) << c.name;
            const float t = glm::dot(w - ray.origin, ray.direction);
            EXPECT_GT(t, 0.0f) << c.name;
            EXPECT_LT(glm::length(ray.GetPoint(t) - w), 1e-3f * std::max(1.0f, t)) << c.name;
        }
    }
}

// The ray starts on the near plane, so a ray cast never hits what the camera clips away.
TEST(CameraProjection, RayStartsOnTheNearPlane) {
    for (const CameraCase& c : kCameras) {
        const CameraProjection cam = Make(c);
        const engine::Ray ray = cam.ScreenPointToRay({200, 300});
        EXPECT_NEAR(glm::dot(ray.origin - cam.Position(), cam.Forward()), cam.nearClip, 1e-4f) << c.name;
    }
}

// Orthographic size is half the view height: a point at the top edge is size metres above the axis.
TEST(CameraProjection, OrthographicSizeIsHalfHeight) {
    CameraProjection cam;
    cam.orthographic = true;
    cam.orthographicSize = 7.0f;
    cam.SetScreenSize(800, 400);
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 7, 5}).y, 400.0f, 1e-3f);
    EXPECT_NEAR(cam.WorldToScreenPoint({14, 0, 5}).x, 800.0f, 1e-3f);  // aspect 2
    EXPECT_NEAR(cam.WorldToScreenPoint({14, 0, 500}).x, 800.0f, 1e-2f);  // no perspective shrink
}

// Degenerate settings (zero-size screen, zero fov, near beyond far) stay finite instead of NaN.
TEST(CameraProjection, DegenerateSettingsStayFinite) {
    CameraProjection cam;
    cam.SetScreenSize(0, 0);
    cam.fieldOfView = 0.0f;
    cam.nearClip = 5.0f;
    cam.farClip = 1.0f;
    cam.viewport = {0, 0, 0, 0};
    const glm::vec3 s = cam.WorldToScreenPoint({1, 2, 3});
    const glm::vec3 w = cam.ScreenToWorldPoint({1, 1, 1});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::isfinite(s[i]));
        EXPECT_TRUE(std::isfinite(w[i]));
    }
}

}  // namespace
