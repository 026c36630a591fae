/*
 * Drives the player car's throttle and brake from on-screen buttons and, with the manual gearbox,
 * turns drags of a lever into gear shifts. CarInitialized binds the car, the lever's parent and
 * the button events, after which Update refreshes the rotate button, moves the lever and writes
 * the pedals each frame. Another input source can suspend that writing through MovementForward or
 * MovementBackward, and ReturnToTouch hands the pedals back. The lever's travel is measured in
 * UpdateControls, and both shifting and the hint animation depend on it.
 */
#include "vehicle/IngameMovementController.h"

#include <algorithm>
#include <cmath>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/Drivetrain.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"

namespace {
// Runs 0 .. length .. 0 with period 2 * length.
float PingPong(float t, float length) {
    // A zero length would make the fmod below divide by zero and yield NaN, which would then end
    // up in the knob's position.
    if (length <= 0.0f) return 0.0f;
    const float m = std::fmod(std::fabs(t), length * 2.0f);
    // With length 3, t = 4 gives m = 4 and 3 - |4 - 3| = 2, on the way back down; t = 6 wraps to m
    // = 0 and gives 0.
    return length - std::fabs(m - length);
}
}  // namespace

void IngameMovementController::Reflect(engine::TypeBuilder<IngameMovementController>& type) {
    type.Field("_throttleButton", &IngameMovementController::_throttleButton)
        .Field("_brakeButton", &IngameMovementController::_brakeButton)
        .Field("_rotateButton", &IngameMovementController::_rotateButton)
        .Field("_gearLever", &IngameMovementController::_gearLever)
        .Field("_baseLever", &IngameMovementController::_baseLever)
        .Field("_glow", &IngameMovementController::_glow)
        .Field("_speedCenter", &IngameMovementController::_speedCenter);
}

void IngameMovementController::OnEnable() {
    // Resumes after a disable only if a car was bound before; the first start is left to
    // CarInitialized.
    if (_carController) _initialized = true;
}

void IngameMovementController::OnDisable() { _initialized = false; }

void IngameMovementController::OnDestroy() { Unsubscribe(); }

void IngameMovementController::CarInitialized() {
    // If no player car is found, the previously bound one is kept.
    if (CarController* car = HudGame::PlayerCar()) _carController = engine::Ref<CarController>(car);
    _pivotTransform = engine::RectTransform::Of(gameObject());
    // UpdateControls hides this parent rather than the lever alone, so whatever else sits under it
    // goes away with the lever in automatic mode.
    if (_gearLever && _gearLever->transform()->parent() != nullptr)
        _parentLever = engine::Ref<engine::GameObject>(_gearLever->transform()->parent()->gameObject());
    Subscribe();
    if (_glow) _glow->SetActive(false);
    UpdateControls();
    _initialized = true;
}

void IngameMovementController::Subscribe() {
    // CarInitialized can run again for another car, and without this each touch would then call
    // its handlers twice.
    Unsubscribe();
    for (const auto& button : {_throttleButton, _brakeButton, _gearLever, _rotateButton}) {
        BaseButtonInputIngame* b = button.Get();
        if (b == nullptr) continue;
        Subscription s;
        s.button = button;
        // Any touch on the module takes the pedals back from the keyboard.
        s.begin.push_back(b->OnBeginTouch.AddListener([this] { TouchInputReceived(); }));
        // The rotate button carries two begin listeners, which is why a subscription holds lists
        // of handles. The car's `rotate` flag is set on press and stays set until the release
        // clears it.
        if (button == _rotateButton) {
            s.begin.push_back(b->OnBeginTouch.AddListener([this] { RotateCar(); }));
            s.end.push_back(b->OnEndTouch.AddListener([this] { StopRotate(); }));
        }
        _subscriptions.push_back(std::move(s));
    }
}

void IngameMovementController::Unsubscribe() {
    for (const Subscription& s : _subscriptions) {
        BaseButtonInputIngame* b = s.button.Get();
        if (b == nullptr) continue;
        for (auto h : s.begin) b->OnBeginTouch.RemoveListener(h);
        for (auto h : s.end) b->OnEndTouch.RemoveListener(h);
    }
    _subscriptions.clear();
}

void IngameMovementController::UpdateControls() {
    automatic = Configuration::Instance().isAutomatic();
    if (_throttleButton) _throttleButton->gameObject()->SetActive(automatic);
    if (_parentLever) _parentLever->SetActive(!automatic);
    // The knob may travel a seventh of the base's height each way: a base 210 high gives 30 up and
    // 30 down.
    if (_baseLever) _offsetLever = _baseLever->rect().height / 7.0f;
    _sideType = Configuration::Instance().getControlSide();
    engine::RectTransform* pivot = _pivotTransform ? _pivotTransform.Get() : engine::RectTransform::Of(gameObject());
    // The pedals go to the corner opposite the steering.
    if (_sideType == eControlSide::Left || _sideType == eControlSide::Right) {
        const glm::vec2 corner = _sideType == eControlSide::Left ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f, 0.0f);
        pivot->pivot = pivot->anchorMin = pivot->anchorMax = corner;
        pivot->anchoredPosition = glm::vec2(0.0f);
    }
    if (CarController* car = _carController.Get(); car != nullptr && car->Controls()) car->Controls()->Reset();
}

void IngameMovementController::ControlsInitialized() {
    if (CarController* car = _carController.Get(); car != nullptr && car->Controls()) car->Controls()->Reset();
    UpdateControls();
}

void IngameMovementController::HidePause() {
    UpdateControls();
    if (auto* b = _throttleButton.Get()) b->ResetButton();
    if (auto* b = _brakeButton.Get()) b->ResetButton();
}

void IngameMovementController::GameFinished() {
    if (auto* b = _throttleButton.Get()) b->ResetButton();
    if (auto* b = _brakeButton.Get()) b->ResetButton();
}

// Passing true for `suspend` stops Update from overwriting `value`, so it holds until touch takes
// over again. The flag is shared with MovementBackward, so the later of the two calls decides.
void IngameMovementController::MovementForward(float value, bool suspend) {
    _disableInput = suspend;
    if (CarController* car = _carController.Get(); car != nullptr && car->Controls()) car->Controls()->throttleInput = value;
}

void IngameMovementController::MovementBackward(float value, bool suspend) {
    _disableInput = suspend;
    if (CarController* car = _carController.Get(); car != nullptr && car->Controls()) car->Controls()->brakeInput = value;
}

void IngameMovementController::RotateCar() {
    if (CarController* car = _carController.Get(); car != nullptr && car->Controls()) car->Controls()->rotate = true;
}

void IngameMovementController::StopRotate() {
    if (CarController* car = _carController.Get(); car != nullptr && car->Controls()) car->Controls()->rotate = false;
}

float IngameMovementController::KnobY() const {
    return _gearLever ? engine::RectTransform::Of(_gearLever->gameObject())->anchoredPosition.y : 0.0f;
}

// Forcing x to 0 keeps the knob on its vertical track whatever sideways offset it had.
void IngameMovementController::SetKnobY(float y) {
    if (_gearLever) engine::RectTransform::Of(_gearLever->gameObject())->anchoredPosition = {0.0f, y};
}

bool IngameMovementController::ThrottleHeld() const { return _throttleButton && _throttleButton->Pressed(); }

bool IngameMovementController::BrakeHeld() const { return _brakeButton && _brakeButton->Pressed(); }

bool IngameMovementController::AnyPedalHeld() const {
    return ThrottleHeld() || BrakeHeld() || (_gearLever && _gearLever->Pressed());
}

void IngameMovementController::ReturnToTouch() {
    _disableInput = false;
    // Writing at once replaces the value left by the other input source now instead of at the next
    // Update.
    if (CarController* car = _carController.Get(); car != nullptr && _initialized) WritePedals(*car);
}

void IngameMovementController::Update() {
    if (!_initialized) return;
    CarController* car = _carController.Get();
    if (car == nullptr) return;
    // Done before the suspension check so that the button still appears and disappears while
    // another source drives the pedals.
    if (_rotateButton) _rotateButton->gameObject()->SetActive(car->CanRotate());
    if (_disableInput) return;
    if (!automatic) {
        MoveLever();
        SpringBack(engine::Time::deltaTime());
    }
    WritePedals(*car);
}

void IngameMovementController::WritePedals(CarController& car) {
    const bool throttle = ThrottleHeld();
    const bool brake = BrakeHeld();
    if (automatic) {
        // The two pedals are independent here, so both can be 1 in the same frame; in the manual
        // branches below exactly one of them is.
        MovementForward(throttle ? 1.0f : 0.0f, false);
        MovementBackward(brake ? 1.0f : 0.0f, false);
        return;
    }
    // With the manual gearbox the car always drives unless the brake is held; in reverse the brake
    // pedal is what the controller turns into reverse throttle.
    if (brake) {
        car.isBrakeWithManual = true;
        MovementBackward(1.0f, false);
        MovementForward(0.0f, false);
        return;
    }
    car.isBrakeWithManual = false;
    const engine::Drivetrain* drivetrain = car.getDrivetrain();
    // A missing drivetrain counts as not in reverse, so the car gets throttle.
    const bool reverse = drivetrain != nullptr && drivetrain->gear == engine::Drivetrain::firstReverse;
    MovementBackward(reverse ? 1.0f : 0.0f, false);
    MovementForward(reverse ? 0.0f : 1.0f, false);
}

// Update must have checked the car first, since the shifts below use `_carController` without a
// test of their own.
void IngameMovementController::MoveLever() {
    if (!_gearLever || !_gearLever->Pressed()) return;
    // A new press interrupts a spring-back still under way, which would otherwise work against the
    // finger.
    _centerLever = false;
    // The shift test uses this clamped reading, not the stretched position written next. With
    // travel 30 and `_speedCenter` 2, a knob at 5 that nothing else moves goes to 10, 20 and 40;
    // the following frame reads 40 as 30 and shifts.
    const float y = std::clamp(KnobY(), -_offsetLever, _offsetLever);
    // The knob's offset doubles each frame until it reaches the end of its travel.
    SetKnobY(y * _speedCenter);
    bool shifted = false;
    // With no travel, y would be 0 and equal to the limit, so without the first test every press
    // would shift down.
    if (_offsetLever > 0.0f && y >= _offsetLever) {
        _carController->downGear();  // push up to shift down
        shifted = true;
    } else if (_offsetLever > 0.0f && y <= -_offsetLever) {
        _carController->upGear();  // pull down to shift up
        shifted = true;
    }
    if (shifted) {
        // A further shift needs a new press, even while the finger stays down.
        _gearLever->SetPressed(false);
        // The spring-back counts from zero for each shift, and since Update calls SpringBack right
        // after this method, it starts in the same frame.
        _timeCenter = 0.0f;
        _centerLever = true;
    }
}

void IngameMovementController::SpringBack(float dt) {
    if (!_centerLever) return;
    if (_timeCenter < 1.0f) {
        // `_timeCenter` is the share of the remaining offset removed, and it grows each frame.
        // With dt 0.02 and `_speedCenter` 2 the shares are 0.04, then 0.08, taking a knob from 30
        // to 28.8 and then about 26.5. The step that reaches 1 puts it exactly on 0, and the frame
        // after that ends the movement.
        _timeCenter += dt * _speedCenter;
        const float y = KnobY();
        SetKnobY(y + (0.0f - y) * std::clamp(_timeCenter, 0.0f, 1.0f));
    } else {
        _centerLever = false;
        _timeCenter = 0.0f;
    }
}

void IngameMovementController::StartGlowAndAnimation(float speed) {
    if (_glow) _glow->SetActive(true);
    // The lambda takes `self` and `speed` as parameters because those are copied into the
    // coroutine's frame. Captures would live in the temporary lambda, which is gone by the time
    // the routine resumes after its first wait.
    StartRoutine([](IngameMovementController* self, float speed) -> engine::Routine {
        co_await engine::WaitForSeconds(0.1f);
        for (;;) {
            // The minus sign makes the knob swing only downwards, the direction that shifts up.
            // With travel 30 it moves between 0 and -20, short of the shift point at -30.
            self->SetKnobY(-PingPong(engine::Time::time() * speed, self->_offsetLever / 1.5f));
            co_await engine::WaitForSeconds(0.1f);
        }
    }(this, speed));
}

void IngameMovementController::StopGlowAndAnimation() {
    if (_glow) _glow->SetActive(false);
    // The swing loop has no exit of its own, so this call is what ends it. It stops every routine
    // started on this component, which also affects any added later.
    StopAllRoutines();
}
