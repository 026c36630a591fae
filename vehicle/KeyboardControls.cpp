#include "vehicle/KeyboardControls.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"
#include "vehicle/IngameDirectionController.h"
#include "vehicle/IngameMovementController.h"

namespace {
// A key of the pair is held.
bool Held(const engine::Input& input, engine::Key a, engine::Key b) { return input.GetKey(a) || input.GetKey(b); }
// A key of the pair went up this frame and neither is held now.
bool Released(const engine::Input& input, engine::Key a, engine::Key b) {
    return (input.GetKeyUp(a) || input.GetKeyUp(b)) && !Held(input, a, b);
}
}  // namespace

void KeyboardControls::Reflect(engine::TypeBuilder<KeyboardControls>& type) {
    type.Field("_leftKeyboard", &KeyboardControls::_leftKeyboard)
        .Field("_rightKeyboard", &KeyboardControls::_rightKeyboard)
        .Field("_ThrottleKeyboard", &KeyboardControls::_ThrottleKeyboard)
        .Field("_BrakeKeyboard", &KeyboardControls::_BrakeKeyboard)
        .Field("_HandBrakeKeyboard", &KeyboardControls::_HandBrakeKeyboard)
        .Field("_shiftKeyboard", &KeyboardControls::_shiftKeyboard)
        .Field("_leftKeyboardAlt", &KeyboardControls::_leftKeyboardAlt)
        .Field("_rightKeyboardAlt", &KeyboardControls::_rightKeyboardAlt)
        .Field("_ThrottleKeyboardAlt", &KeyboardControls::_ThrottleKeyboardAlt)
        .Field("_BrakeKeyboardAlt", &KeyboardControls::_BrakeKeyboardAlt)
        .Field("_HandBrakeKeyboardAlt", &KeyboardControls::_HandBrakeKeyboardAlt)
        .Field("_shiftKeyboardAlt", &KeyboardControls::_shiftKeyboardAlt)
        .Field("_directionModule", &KeyboardControls::_directionModule)
        .Field("_movementModule", &KeyboardControls::_movementModule);
}

void KeyboardControls::OnEnable() {
    if (_carController) _initialized = true;
}

void KeyboardControls::CarInitialized() {
    if (CarController* car = HudGame::PlayerCar()) _carController = car;
    _initialized = true;
}

void KeyboardControls::Update() {
    if (_initialized) Step(engine::InputModule::Active(), engine::Time::deltaTime());
}

void KeyboardControls::Step(const engine::Input& input, float dt) {
    CarController* car = _carController.Get();
    CarControls* controls = car != nullptr ? car->Controls().get() : nullptr;
    IngameMovementController* movement = _movementModule.Get();
    IngameDirectionController* direction = _directionModule.Get();

    // Pedals. While a pedal key is held the keyboard writes both pedals and keeps the touch module
    // from writing them; a pedal a finger holds still counts, so neither input cancels the other.
    const bool throttleKey = Held(input, _ThrottleKeyboard, _ThrottleKeyboardAlt);
    const bool brakeKey = Held(input, _BrakeKeyboard, _BrakeKeyboardAlt);
    constexpr bool suspend = true;
    if (movement != nullptr) {
        if (throttleKey || brakeKey) {
            movement->MovementForward(throttleKey || movement->ThrottleHeld() ? 1.0f : 0.0f, suspend);
            movement->MovementBackward(brakeKey || movement->BrakeHeld() ? 1.0f : 0.0f, suspend);
        } else if (Released(input, _ThrottleKeyboard, _ThrottleKeyboardAlt) || Released(input, _BrakeKeyboard, _BrakeKeyboardAlt)) {
            // The last pedal key is let go: a finger on a pedal gets the pedals back at once; with
            // no finger on one, the keys keep them (at rest) until a button is touched.
            if (movement->AnyPedalHeld()) {
                movement->ReturnToTouch();
            } else {
                movement->MovementForward(0.0f, suspend);
                movement->MovementBackward(0.0f, suspend);
            }
        }
    }
    if (controls != nullptr) {
        if (Held(input, _HandBrakeKeyboard, _HandBrakeKeyboardAlt)) controls->handbrakeInput = 1.0f;
        if (Released(input, _HandBrakeKeyboard, _HandBrakeKeyboardAlt)) controls->handbrakeInput = 0.0f;
        if (input.GetKeyUp(_shiftKeyboard) || input.GetKeyUp(_shiftKeyboardAlt))
            controls->gearInput = controls->gearInput == "D" ? "R" : "D";
    }

    // Steering, like the arrows. A finger on the wheel or an arrow owns the steering meanwhile.
    if (direction == nullptr || direction->TouchHeld()) return;
    enum class Action { None, Left, Right, Centre } action = Action::None;
    if (Held(input, _leftKeyboard, _leftKeyboardAlt)) action = Action::Left;
    else if (Held(input, _rightKeyboard, _rightKeyboardAlt)) action = Action::Right;
    // A release replaces a chosen turn, so the wheel comes back.
    if (Released(input, _leftKeyboard, _leftKeyboardAlt) || Released(input, _rightKeyboard, _rightKeyboardAlt))
        action = Action::Centre;
    if (action == Action::None) return;
    direction->SetSteerReposition(true);
    if (action == Action::Left || action == Action::Right) {
        direction->TurnByArrow(action == Action::Left, dt);
        direction->SetSteerReposition(false);
    }
}
