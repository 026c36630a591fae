#pragma once
#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "vehicle/BaseIngameUIComponent.h"

namespace engine {
class Input;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;
class IngameDirectionController;
class IngameMovementController;

/// Keys that drive the car through the HUD's steering and pedal modules, for the whole run: the
/// arrows or W A S D steer, throttle and brake, space is the hand brake, either shift key switches
/// between drive and reverse. Each action has a second key (`...Alt`), so both sets work at once.
///
/// Keys and fingers share the controls without fighting: a key held takes the pedals over from the
/// touch module, but a pedal a finger holds still counts, and releasing a key hands the pedals back
/// to the fingers when one is on a pedal; keys do not turn or centre the wheel while a finger holds
/// the wheel or an arrow.
class KeyboardControls : public BaseIngameUIComponent {
public:
    static void Reflect(engine::TypeBuilder<KeyboardControls>& type);

    engine::Key _leftKeyboard = engine::Key::LeftArrow;
    engine::Key _rightKeyboard = engine::Key::RightArrow;
    engine::Key _ThrottleKeyboard = engine::Key::UpArrow;
    engine::Key _BrakeKeyboard = engine::Key::DownArrow;
    engine::Key _HandBrakeKeyboard = engine::Key::Space;
    engine::Key _shiftKeyboard = engine::Key::LeftShift;
    engine::Key _leftKeyboardAlt = engine::Key::A;
    engine::Key _rightKeyboardAlt = engine::Key::D;
    engine::Key _ThrottleKeyboardAlt = engine::Key::W;
    engine::Key _BrakeKeyboardAlt = engine::Key::S;
    engine::Key _HandBrakeKeyboardAlt = engine::Key::None;
    engine::Key _shiftKeyboardAlt = engine::Key::RightShift;
    engine::Ref<IngameDirectionController> _directionModule;
    engine::Ref<IngameMovementController> _movementModule;

    void ShowPause() override {}
    void HidePause() override {}
    void GameInitialized() override {}
    void GameFinished() override {}
    /// Binds the player's car (again for every car a run spawns) and starts the key handling.
    void CarInitialized() override;
    void ControlsInitialized() override {}

    /// One frame of key handling with `input` (the per-frame step passes the frame's input).
    void Step(const engine::Input& input, float dt);
    bool Initialized() const { return _initialized; }

protected:
    void OnEnable() override;
    void OnDisable() override { _initialized = false; }
    void Update() override;

private:
    engine::Ref<CarController> _carController;
    bool _initialized = false;
};
