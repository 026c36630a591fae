/*
 * Runs a touch steering wheel whose angle feeds the player car. Each frame either Drag turns the
 * wheel with the finger or ReturnStep eases it towards zero; the result is shown as a z rotation
 * and then written to the car through SteerValue. `_angle` and `_AccumRot` are kept equal, the
 * first being worked on and the second shown and steered by.
 */
#include "vehicle/SteerRotationController.h"

#include <algorithm>
#include <cmath>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"

void SteerRotationController::Reflect(engine::TypeBuilder<SteerRotationController>& type) {
    type.Inherit<BaseButtonInputIngame>()
        .Field("_steerFactor", &SteerRotationController::_steerFactor)
        .Field("_angleLimit", &SteerRotationController::_angleLimit)
        .Field("_releaseVelocity", &SteerRotationController::_releaseVelocity);
}

void SteerRotationController::OnEnable() {
    BaseButtonInputIngame::OnEnable();
    // The layout is checked on the first enable only, so a wheel that is switched on again later
    // stays on.
    if (_checkedLayout) return;
    _checkedLayout = true;
    if (Configuration::Instance().getControls() != eControls::SteeringWheel) gameObject()->SetActive(false);
}

float SteerRotationController::SteerValue() const { return SteeringWheelDrag::SteerValue(_AccumRot, _angleLimit, _steerFactor); }

float SteerRotationController::ReturnStep(float angle, float dt, float releaseVelocity) {
    float read = std::fmod(angle, 360.0f);
    if (read < 0.0f) read += 360.0f;
    if (read < 1.0f) return angle;
    // With dt = 0.02 and a velocity of 10 the share is 0.044, so 90 degrees becomes 86.04. The
    // clamp keeps a long frame from carrying the wheel past centre.
    return angle + (0.0f - angle) * std::clamp(dt * releaseVelocity * 0.22f, 0.0f, 1.0f);
}

void SteerRotationController::SetAngle(float degrees) {
    _angle = _AccumRot = degrees;
    ShowAngle();
}

void SteerRotationController::Update() {
    if (Pressed()) {
        // Grab belongs to the first pressed frame only: repeated each frame, it would reset the
        // reference every time and the wheel would never turn.
        if (!_wasPressed) _drag.Grab();
        Drag();
    } else {
        _angle = ReturnStep(_angle, engine::Time::deltaTime(), _releaseVelocity);
        _AccumRot = _angle;
        ShowAngle();
    }
    _wasPressed = Pressed();
    // Written on released frames too, so the car follows the wheel back to centre.
    if (CarController* car = HudGame::PlayerCar())
        if (const auto& controls = car->Controls()) controls->steerInput = SteerValue();
}

void SteerRotationController::Drag() {
    const engine::PointerEventData* data = Data();
    auto* rect = engine::RectTransform::Of(gameObject());
    engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    glm::vec2 finger{0.0f};
    // Without a usable finger position the wheel holds its angle, and a pending grab waits for the
    // next good one.
    if (data == nullptr || canvas == nullptr || !canvas->ScreenToCanvas(data->position, finger)) return;
    const engine::UiRect r = rect->canvasRect();
    _angle = _drag.Turn(_angle, finger - glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f), _angleLimit);
    _AccumRot = _angle;
    ShowAngle();
}

void SteerRotationController::ShowAngle() { transform()->SetLocalEulerAngles({0.0f, 0.0f, _AccumRot}); }
