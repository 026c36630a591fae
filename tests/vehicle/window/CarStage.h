#pragma once
// What the car screenshot tests draw on: a window, a ground slab under the sun, a main camera
// clearing to the sky, a drawn frame read back, and how much of a box of the picture is near a
// colour. Each test adds its own systems, car and screens.
#include <algorithm>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"

namespace vehicletest {

/// A window of `width` x `height` pixels that draws as fast as it is asked (no vsync, no cap).
inline std::unique_ptr<engine::Display> OpenWindow(int width, int height) {
    engine::DisplayOptions o;
    o.window.width = width;
    o.window.height = height;
    o.window.vsync = false;
    o.window.frameCap = 0;
    return engine::Display::Start(o);
}

/// A ground slab `extent` metres a side with its top at y = 0, in `colour`, and the sun 50 degrees
/// up; returns the sun.
inline engine::GameObject* MakeGroundAndSun(float extent, const glm::vec4& colour) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->transform()->SetLocalScale({extent, 1, extent});
    ground->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    auto* look = ground->AddComponent<engine::MeshRenderer>();
    look->SetMesh(engine::MeshFactory::Box());
    look->material().color = colour;
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<engine::Light>();
    return sun;
}

/// The main camera, clearing to the sky's blue.
inline engine::Camera* MakeSkyCamera() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::ClearFlags::SolidColor);
    camera->SetBackgroundColor({0.55f, 0.75f, 0.95f, 1});
    return camera;
}

/// Draws the frame the world has just run, reads it back and shows it.
inline engine::Image DrawnFrame(engine::Display& display) {
    display.Renderer().Render();
    engine::Image img;
    display.Renderer().Backend().ReadPixels(img);
    display.Renderer().Present();
    return img;
}

/// Share of the pixels of `box` (x0, y0, x1, y1 in pixels from the bottom left, cut to the picture)
/// within `tolerance` of `rgb`.
inline float ShareNear(const engine::Image& img, glm::vec3 rgb, glm::vec4 box, float tolerance) {
    int near = 0, all = 0;
    for (int y = std::max(0, static_cast<int>(box.y)); y < std::min(img.height, static_cast<int>(box.w)); ++y) {
        for (int x = std::max(0, static_cast<int>(box.x)); x < std::min(img.width, static_cast<int>(box.z)); ++x) {
            const glm::vec3 c = glm::vec3(img.PixelFromTop(x, img.height - 1 - y)) / 255.0f;
            ++all;
            if (glm::length(c - rgb) < tolerance) ++near;
        }
    }
    return all ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
}

}  // namespace vehicletest
