/*
 * Drives one Input through each frame and passes its pause and focus changes to the world. The
 * window pump, the script and the accelerometer simulator all write into that same Input, in that
 * order, and the world pointer set on attach is what scene listening, quitting and event delivery
 * go through.
 */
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
    if (_sceneListener != 0) world.sceneManager().RemoveSceneLoadedListener(_sceneListener);
    _sceneListener = 0;
    _world = nullptr;
}

void InputModule::SetScript(InputScript script, InputScriptPlayer::Hooks hooks) {
    if (!hooks.sceneLoads) {
        _sceneLoads.clear();
        // The listener is added once and kept until detach, so a later script only clears the
        // names and reuses it.
        if (_world != nullptr && _sceneListener == 0) {
            _sceneListener = _world->sceneManager().AddSceneLoadedListener(
                [this](Scene& scene, LoadSceneMode) { _sceneLoads.push_back(scene.name()); });
        }
        hooks.sceneLoads = [this]() -> const std::vector<std::string>& { return _sceneLoads; };
    }
    if (!hooks.quit) {
        hooks.quit = [this] {
            if (_world != nullptr) _world->Quit();
        };
    }
    _script = std::make_unique<InputScriptPlayer>(std::move(script), std::move(hooks));
}

void InputModule::OnBeginFrame() {
    // Must come first, since it clears the down and up bits that the pump and script then set. The
    // simulator runs after both because it reads the keys they hold.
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
        // Events have already left the queue here, so without a world they are dropped, not
        // delivered late.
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
