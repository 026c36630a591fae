#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/CoreComponents.h"
#include "core/PrefabsList.h"
#include "core/startup/StartupComponents.h"
#include "multiplayer/MultiplayerComponents.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiReflection.h"
#include "missions/MissionsComponents.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"
#include "ui/GuiManager.h"
#include "ui/ScreenTypes.h"
#include "ui/SoundManager.h"

namespace testsupport {

/// A headless world with input, physics and silent audio, a fresh settings store, a temporary
/// assets folder for screen templates and scenes, and the screen manager's links cleared.
class ScreensFixture : public GameWorldFixture {
protected:
    ScreensFixture() {
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        CoreComponents::Register();
        engine::RenderComponents::Register();
        ScreenTypes::Register();
        // The game's scene documents also carry the interface's event system and the missions
        // scene's entry component; tests that load them need those types known.
        engine::RegisterUiTypes();
        MissionsComponents::Register();
        // The scene documents also carry the start-up chain's and the match's components.
        StartupComponents::Register();
        MultiplayerComponents::Register();
        GuiManager::Services() = {};
        SoundManager::Services() = {};
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(assets.Path());
        auto& inputModule = world->EmplaceSystem<engine::InputModule>(engine::InputModule::kOrder);
        input = &inputModule.GetInput();
        // Events arrive inside the frame, as the window's pump delivers them.
        // The list is taken first: an injected event may queue further injections.
        inputModule.SetEventPump([this] {
            std::vector<std::function<void()>> due;
            due.swap(_pending);
            for (auto& inject : due) inject();
        });
        physics = &world->EmplaceSystem<engine::PhysicsSystem>(0);
        audio = &world->EmplaceSystem<engine::AudioModule>(50, std::make_unique<engine::SilentAudioBackend>());
    }
    ~ScreensFixture() override {
        world.reset();
        GuiManager::Services() = {};
        SoundManager::Services() = {};
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
        engine::PlayerPrefs::DeleteAll();
    }

    /// Runs `inject` (input events) inside the next frame, where the window would deliver them.
    void Inject(std::function<void()> inject) { _pending.push_back(std::move(inject)); }

    /// Finger 1 goes down at screen pixel `p`; runs one frame.
    void Down(glm::vec2 p) {
        Inject([this, p] { input->InjectTouchDown(1, p); });
        Step();
    }
    /// Finger 1 moves to `p`; runs one frame.
    void Move(glm::vec2 p) {
        Inject([this, p] { input->InjectTouchMove(1, p); });
        Step();
    }
    /// Finger 1 lifts at `p`; runs one frame.
    void Up(glm::vec2 p) {
        Inject([this, p] { input->InjectTouchUp(1, p); });
        Step();
    }
    /// Interface clicks started so far.
    int Clicks() { return dynamic_cast<engine::SilentAudioBackend&>(audio->Audio().Backend()).StartCount("ui_click"); }

    /// Writes a document under the temporary assets folder; returns its path.
    std::string Write(const std::string& path, const std::string& json) {
        const auto file = assets.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
        return path;
    }

    /// A registry holding one screen template per name (tagged "Gui", with `components` as JSON).
    PrefabsList* Registry(const std::vector<std::string>& names, const std::string& components = "[]") {
        auto* list = Make<PrefabsList>("PrefabsList");
        for (const std::string& name : names)
            list->Gui.push_back({Write("gui/" + name + ".json",
                                       R"({"name": ")" + name + R"(", "tag": "Gui", "components": )" + components + "}")});
        return list;
    }

    /// An interface camera named "GUICamera" at `position`, looking along +z.
    engine::Camera* GuiCameraAt(const engine::Vector3& position) {
        engine::GameObject* go = engine::GameObject::Create("GUICamera");
        go->transform()->SetPosition(position);
        return go->AddComponent<engine::Camera>();
    }

    /// The open screens by name with their depth (z), after the frame has run its destroys.
    static std::multimap<std::string, float> Stack() {
        std::multimap<std::string, float> stack;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Gui"))
            stack.emplace(go->name(), go->transform()->position().z);
        return stack;
    }

    TempDir data;
    TempDir assets;
    engine::Input* input = nullptr;
    engine::PhysicsSystem* physics = nullptr;
    engine::AudioModule* audio = nullptr;

private:
    std::filesystem::path _previousRoot;
    std::vector<std::function<void()>> _pending;
};

}  // namespace testsupport
