#pragma once
#include <string>

#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiReflection.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TempDir.h"
#include "tests/vehicle/headless/CarWorld.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/HudGame.h"
#include "ui/ScreenTypes.h"

namespace vehicletest {

/// The car world with an interface canvas over a 1280 x 720 screen, an event system fed by `input`,
/// fresh stored settings, and the HUD's link to the player car pointed at `car` (null until spawned).
class HudWorld : public CarWorld {
protected:
    HudWorld() {
        engine::DataFolder::SetPath(_data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        engine::RegisterUiTypes();
        ScreenTypes::Register();  // the top bar's button feedback
        ui = &world->EmplaceSystem<engine::UiSystem>(10, &input);
        ui->SetScreenSize({1280.0f, 720.0f});
        input.SetScreen(1280, 720);
        input.SetMouseAsTouch(false);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>()->mouseHover = false;
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        HudGame::Reset();
        HudGame::Services().playerCar = [this] { return car; };
    }
    ~HudWorld() override {
        HudGame::Reset();
        world.reset();
        engine::PlayerPrefs::DeleteAll();
    }

    /// An element under `parent` (the canvas when null), anchored and pivoted at its lower left.
    engine::RectTransform* Element(const std::string& name, engine::Transform* parent, glm::vec2 position, glm::vec2 size,
                                   glm::vec2 anchor = {0, 0}) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent : canvasObject->transform());
        engine::RectTransform* rt = engine::RectTransform::Of(go);
        rt->anchorMin = rt->anchorMax = anchor;
        rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }
    /// A HUD button (a raycast image) centred at `position`.
    BaseButtonInputIngame* Button(const std::string& name, engine::Transform* parent, glm::vec2 position, glm::vec2 size) {
        engine::RectTransform* rt = Element(name, parent, position, size);
        rt->gameObject()->AddComponent<engine::UiImage>();
        return rt->gameObject()->AddComponent<BaseButtonInputIngame>();
    }

    /// One frame: the input's frame starts, `inject` adds this frame's events, then the loop runs.
    template <class F> void FrameWith(F&& inject) {
        input.BeginFrame();
        inject();
        Run(1.0f / 60.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameWith([] {});
    }
    void Down(glm::vec2 p, int finger = 1) { FrameWith([&] { input.InjectTouchDown(finger, p); }); }
    void Move(glm::vec2 p, int finger = 1) { FrameWith([&] { input.InjectTouchMove(finger, p); }); }
    void Up(glm::vec2 p, int finger = 1) { FrameWith([&] { input.InjectTouchUp(finger, p); }); }

    engine::Input input;
    engine::UiSystem* ui = nullptr;
    engine::GameObject* canvasObject = nullptr;
    CarController* car = nullptr;

private:
    testsupport::TempDir _data;
};

}  // namespace vehicletest
