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

/// Keys that drive the car through the HUD's steering and pedal modules. The scene may carry it, but
/// it removes itself as soon as the player's car is loaded: on the touch HUD the mouse is the finger
/// (touch 0), and keys must not fight the on-screen controls. Until then it steers like the arrows
/// and takes the pedals over from the touch module.
class KeyboardControls : public BaseIngameUIComponent {
public:
    static void Reflect(engine::TypeBuilder<KeyboardControls>& type);

    engine::Key _leftKeyboard = engine::Key::LeftArrow;
    engine::Key _rightKeyboard = engine::Key::RightArrow;
    engine::Key _ThrottleKeyboard = engine::Key::UpArrow;
    engine::Key _BrakeKeyboard = engine::Key::DownArrow;
    engine::Key _HandBrakeKeyboard = engine::Key::Space;
    engine::Key _shiftKeyboard = engine::Key::LeftShift;
    engine::Ref<IngameDirectionController> _directionModule;
    engine::Ref<IngameMovementController> _movementModule;

    void ShowPause() override {}
    void HidePause() override {}
    void GameInitialized() override {}
    void GameFinished() override {}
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
