#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/AccelerometerSimulator.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/SdlInputTranslator.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Input plugged into the frame loop. At the start of each frame it starts the input frame, pumps
/// the window's events (when a pump is set; the window hands each event to Handle), runs the
/// simulated accelerometer and passes pause and focus changes to every component through the world.
/// Register it before the other systems: World::EmplaceSystem<InputModule>(InputModule::kOrder).
class InputModule : public EngineSystem {
public:
    /// Runs first in the frame, so everything after it sees this frame's input.
    static constexpr int kOrder = -1000;

    InputModule();

    /// The input of the current world's module; a quiet, empty input when there is none, so game
    /// code never needs a null check.
    static Input& Active();

    Input& GetInput() { return _input; }
    AccelerometerSimulator& Accelerometer() { return _accelerometer; }
    /// Off by default; the desktop launcher turns it on (a phone has a real sensor).
    void SetSimulateAccelerometer(bool on) { _simulateAccelerometer = on; }

    /// Called at the start of every frame to let the window poll its events into Handle().
    void SetEventPump(std::function<void()> pump) { _pump = std::move(pump); }
    /// The pump set now (empty headless), so scripted input can run after the window's events.
    const std::function<void()>& EventPump() const { return _pump; }
    /// One SDL event from the window.
    void Handle(const SDL_Event& event) { _translator.Handle(event); }
    /// Takes the screen size and dots per inch from the open window and starts game pad support.
    void AttachWindow(SDL_Window* window) {
        _translator.ReadScreen(window);
        _translator.OpenGamepads();
    }

    /// Replays `script` from the next frame on, right after the window's events (headless: instead of
    /// them). Hooks left empty are filled in: the scene loads are the world's, counted from this call
    /// (set the script before the first scene loads), and quitting ends the world's loop.
    void SetScript(InputScript script, InputScriptPlayer::Hooks hooks = {});
    /// The script being replayed, or null.
    const InputScriptPlayer* Script() const { return _script.get(); }

    void OnAttach(World& world) override { _world = &world; }
    void OnDetach(World& world) override;
    void OnBeginFrame() override;
    void OnUpdate() override;

private:
    void DeliverApplicationEvents();

    World* _world = nullptr;
    Input _input;
    SdlInputTranslator _translator;
    AccelerometerSimulator _accelerometer;
    std::function<void()> _pump;
    std::unique_ptr<InputScriptPlayer> _script;
    std::vector<std::string> _sceneLoads;  // names of the scenes loaded since the script was set
    int _sceneListener = 0;
    bool _simulateAccelerometer = false;
};

}  // namespace engine
