#include "engine/input/InputModule.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

InputModule::InputModule() : _translator(_input) {}

Input& InputModule::Active() {
    if (World* world = World::Current()) {
        if (auto* module = world->GetSystem<InputModule>()) return module->_input;
    }
    // Nothing feeds this one: no touches, no keys. It is reset so stray writes never persist.
    static Input none;
    none = Input();
    return none;
}

void InputModule::OnDetach(World& world) {
    (void)world;
    _world = nullptr;
}

void InputModule::SetScript(InputScript script, InputScriptPlayer::Hooks hooks) {
    if (!hooks.sceneActive) {
        hooks.sceneActive = [this](std::string_view scene) {
            return _world != nullptr && _world->sceneManager().GetActiveScene().name() == scene;
        };
    }
    if (!hooks.quit) {
        hooks.quit = [this] {
            if (_world != nullptr) _world->Quit();
        };
    }
    _script = std::make_unique<InputScriptPlayer>(std::move(script), std::move(hooks));
}

void InputModule::OnBeginFrame() {
    _input.BeginFrame();
    if (_pump) _pump();
    if (_script) _script->Frame(Time::unscaledDeltaTime(), _input, _translator);
    if (_simulateAccelerometer) _accelerometer.Apply(_input, Time::unscaledDeltaTime());
    DeliverApplicationEvents();
}

void InputModule::OnUpdate() {
    // Pause and focus injected during the frame (scripts, tests) reach components the same frame.
    DeliverApplicationEvents();
}

void InputModule::DeliverApplicationEvents() {
    for (ApplicationEvent event : _input.TakeApplicationEvents()) {
        if (_world == nullptr) continue;
        switch (event) {
            case ApplicationEvent::Paused: _world->SetApplicationPaused(true); break;
            case ApplicationEvent::Resumed: _world->SetApplicationPaused(false); break;
            case ApplicationEvent::FocusLost: _world->SetApplicationFocused(false); break;
            case ApplicationEvent::FocusGained: _world->SetApplicationFocused(true); break;
        }
    }
}

}  // namespace engine
