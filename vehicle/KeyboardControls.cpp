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

void KeyboardControls::Reflect(engine::TypeBuilder<KeyboardControls>& type) {
    type.Field("_leftKeyboard", &KeyboardControls::_leftKeyboard)
        .Field("_rightKeyboard", &KeyboardControls::_rightKeyboard)
        .Field("_ThrottleKeyboard", &KeyboardControls::_ThrottleKeyboard)
        .Field("_BrakeKeyboard", &KeyboardControls::_BrakeKeyboard)
        .Field("_HandBrakeKeyboard", &KeyboardControls::_HandBrakeKeyboard)
        .Field("_shiftKeyboard", &KeyboardControls::_shiftKeyboard)
        .Field("_directionModule", &KeyboardControls::_directionModule)
        .Field("_movementModule", &KeyboardControls::_movementModule);
}

void KeyboardControls::OnEnable() {
    if (_carController) _initialized = true;
}

void KeyboardControls::CarInitialized() {
    if (CarController* car = HudGame::PlayerCar()) _carController = car;
    _initialized = true;
    // Leaves at the end of this frame, so its keys act in this frame at most.
    Destroy(this);
}

void KeyboardControls::Update() {
    if (_initialized) Step(engine::InputModule::Active(), engine::Time::deltaTime());
}

void KeyboardControls::Step(const engine::Input& input, float dt) {
    CarController* car = _carController.Get();
    CarControls* controls = car != nullptr ? car->Controls().get() : nullptr;
    IngameMovementController* movement = _movementModule.Get();
    IngameDirectionController* direction = _directionModule.Get();
    enum class Action { None, Left, Right, Centre } action = Action::None;
    if (input.GetKey(_leftKeyboard)) action = Action::Left;
    else if (input.GetKey(_rightKeyboard)) action = Action::Right;
    // Every pedal key keeps the touch module from writing the pedals until it is touched again.
    constexpr bool suspend = true;
    if (movement != nullptr) {
        if (input.GetKey(_ThrottleKeyboard)) movement->MovementForward(1.0f, suspend);
        if (input.GetKey(_BrakeKeyboard)) movement->MovementBackward(1.0f, suspend);
        if (input.GetKeyUp(_ThrottleKeyboard)) movement->MovementForward(0.0f, suspend);
        if (input.GetKeyUp(_BrakeKeyboard)) movement->MovementBackward(0.0f, suspend);
    }
    if (controls != nullptr) {
        if (input.GetKey(_HandBrakeKeyboard)) controls->handbrakeInput = 1.0f;
        if (input.GetKeyUp(_HandBrakeKeyboard)) controls->handbrakeInput = 0.0f;
        if (input.GetKeyUp(_shiftKeyboard)) controls->gearInput = controls->gearInput == "D" ? "R" : "D";
    }
    // A release replaces a chosen turn, so the wheel comes back.
    if (input.GetKeyUp(_leftKeyboard) || input.GetKeyUp(_rightKeyboard)) action = Action::Centre;
    if (action == Action::None || direction == nullptr) return;
    direction->SetSteerReposition(true);
    if (action == Action::Left || action == Action::Right) {
        direction->TurnByArrow(action == Action::Left, dt);
        direction->SetSteerReposition(false);
    }
}
