#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace engine;

/// A headless world with the interface system, an event system and one overlay canvas over a
/// 800x600 screen; helpers place elements and press the screen as a finger would.
class UiFixture : public ::testing::Test {
protected:
    UiFixture()
        : world(std::make_unique<ManualClock>(1.0 / 60.0)), ui(world.EmplaceSystem<UiSystem>(0, &input)) {
        ui.SetScreenSize({800.0f, 600.0f});
        input.SetScreen(800, 600);
        input.InjectMouseMove({-100.0f, -100.0f});  // the mouse hovers over nothing unless a test moves it
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    /// An element under `parent` (the canvas when null) with anchors, pivot, position and size.
    RectTransform* Element(const std::string& name, Transform* parent = nullptr, glm::vec2 anchorMin = {0.5f, 0.5f},
                           glm::vec2 anchorMax = {0.5f, 0.5f}, glm::vec2 position = {0, 0}, glm::vec2 size = {100, 100},
                           glm::vec2 pivot = {0.5f, 0.5f}) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvasObject->transform());
        RectTransform* rt = RectTransform::Of(go);
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        rt->pivot = pivot;
        return rt;
    }
    /// An image element (a raycast target).
    UiImage* Box(const std::string& name, glm::vec2 position, glm::vec2 size, Transform* parent = nullptr) {
        return Element(name, parent, {0, 0}, {0, 0}, position, size, {0, 0})->gameObject()->AddComponent<UiImage>();
    }

    /// One frame: the input's frame starts, `inject` adds this frame's events, then the loop runs.
    template <class F>
    void FrameWith(F&& inject) {
        input.BeginFrame();
        inject();
        world.Frame();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) FrameWith([] {});
    }
    void Down(glm::vec2 p, int finger = 1) {
        FrameWith([&] { input.InjectTouchDown(finger, p); });
    }
    void Move(glm::vec2 p, int finger = 1) {
        FrameWith([&] { input.InjectTouchMove(finger, p); });
    }
    void Up(glm::vec2 p, int finger = 1) {
        FrameWith([&] { input.InjectTouchUp(finger, p); });
        Step();
    }
    void Tap(glm::vec2 p, int finger = 1) {
        Down(p, finger);
        Up(p, finger);
    }

    Input input;
    World world;
    UiSystem& ui;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
