#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "tests/ui/ScreensFixture.h"

namespace testsupport {

/// The screens' world with the interface canvas over a 1280 x 720 screen, the game's sound
/// manager with its interface source, and the packaged assets (the click sound is the real one).
class ScreenKitFixture : public ScreensFixture {
protected:
    ScreenKitFixture() {
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        ui = &world->EmplaceSystem<engine::UiSystem>(engine::InputModule::kOrder + 1, input);
        ui->SetScreenSize({1280.0f, 720.0f});
        input->SetScreen(1280, 720);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject* sounds = engine::GameObject::Create("SoundManager");
        auto* source = sounds->AddComponent<engine::AudioSource>();
        auto* manager = sounds->AddComponent<SoundManager>();
        manager->_interfaceAS = source;
        Step();
    }

    /// A canvas element `size` big with its centre at `centre` (screen pixels), under `parent`.
    engine::RectTransform* Element(const std::string& name, glm::vec2 centre, glm::vec2 size,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent : canvasObject->transform());
        engine::RectTransform* rt = engine::RectTransform::Of(go);
        rt->anchorMin = rt->anchorMax = parent ? glm::vec2(0.5f) : glm::vec2(0.0f);
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        return rt;
    }
    /// A pressable button: an image with a canvas button.
    engine::Button* ButtonAt(const std::string& name, glm::vec2 centre, glm::vec2 size = {200.0f, 80.0f}) {
        engine::GameObject* go = Element(name, centre, size)->gameObject();
        go->AddComponent<engine::UiImage>();
        return go->AddComponent<engine::Button>();
    }


    engine::UiSystem* ui = nullptr;
    engine::GameObject* canvasObject = nullptr;
};

}  // namespace testsupport
