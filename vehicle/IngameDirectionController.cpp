/*
 * Turns finger input on a wheel or two arrows into one steering angle and writes the resulting
 * value to the player's car every frame. CarInitialized must run first: it finds the car's
 * accessories, hooks the button events and applies the stored layout, and until then Update does
 * nothing. Held arrows and the wheel drag change the angle, and releasing a button starts a return
 * to centre that the next touch stops. `_angle` and `_AccumRot` are set together at each change,
 * the first being worked on and the second steered with and shown.
 */
#include "vehicle/IngameDirectionController.h"

#include <algorithm>
#include <cmath>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"

void IngameDirectionController::Reflect(engine::TypeBuilder<IngameDirectionController>& type) {
    type.Field("_leftArrow", &IngameDirectionController::_leftArrow)
        .Field("_rightArrow", &IngameDirectionController::_rightArrow)
        .Field("_steerWheel", &IngameDirectionController::_steerWheel)
        .Field("_steerFactor", &IngameDirectionController::_steerFactor)
        .Field("_angleLimit", &IngameDirectionController::_angleLimit)
        .Field("_releaseVelocity", &IngameDirectionController::_releaseVelocity);
}

void IngameDirectionController::OnEnable() {
    if (!_enabledOnce) {
        _enabledOnce = true;
        // Drag races are driven without steering.
        if (HudGame::MissionType() == eMission::DragRace) {
            gameObject()->SetActive(false);
            return;
        }
    }
    // OnDisable clears the flag, so a module that was bound to a car earlier resumes here without
    // a second CarInitialized. Before the first binding both references are empty and Update stays
    // idle.
    if (_carAccesories || _pivotTransform) _initialized = true;
}

void IngameDirectionController::OnDisable() { _initialized = false; }

void IngameDirectionController::OnDestroy() { Unsubscribe(); }

void IngameDirectionController::CarInitialized() {
    _pivotTransform = engine::RectTransform::Of(gameObject());
    if (CarController* car = HudGame::PlayerCar())
        _carAccesories = car->gameObject()->GetComponentInChildren<CarAccesories>(true);
    // A grab or a pending return left from an earlier car must not act on the new one. The angle
    // itself is kept here; RedirectWheels is what zeroes it.
    _drag.Release();
    _steerReposition = false;
    Subscribe();
    UpdateControls();
    _initialized = true;
}

void IngameDirectionController::Subscribe() {
    // A second car of the same run must not double the handlers.
    Unsubscribe();
    for (const auto& button : {_rightArrow, _leftArrow, _steerWheel}) {
        BaseButtonInputIngame* b = button.Get();
        if (b == nullptr) continue;
        Subscription s;
        s.button = button;
        // The handles are stored beside their button because Unsubscribe needs both to take
        // exactly these two listeners off again.
        s.begin = b->OnBeginTouch.AddListener([this] { BeginTouch(); });
        s.end = b->OnEndTouch.AddListener([this] { EndTouch(); });
        _subscriptions.push_back(s);
    }
}

void IngameDirectionController::Unsubscribe() {
    for (const Subscription& s : _subscriptions) {
        // The button can be gone by the time the module is destroyed, so its reference is resolved
        // again before the listeners are removed.
        if (BaseButtonInputIngame* b = s.button.Get()) {
            b->OnBeginTouch.RemoveListener(s.begin);
            b->OnEndTouch.RemoveListener(s.end);
        }
    }
    _subscriptions.clear();
}

// Cancelling the return matters as much as the grab: otherwise ReturnToCentre would pull the wheel
// back under the finger in the same frames.
void IngameDirectionController::BeginTouch() {
    _drag.Grab();
    _steerReposition = false;
}

void IngameDirectionController::HidePause() {
    UpdateControls();
    if (auto* b = _leftArrow.Get()) b->ResetButton();
    if (auto* b = _rightArrow.Get()) b->ResetButton();
}

void IngameDirectionController::GameFinished() {
    if (auto* b = _leftArrow.Get()) b->ResetButton();
    if (auto* b = _rightArrow.Get()) b->ResetButton();
}

void IngameDirectionController::UpdateControls() {
    const Configuration& settings = Configuration::Instance();
    _directionType = settings.getControls();
    auto show = [](const engine::Ref<BaseButtonInputIngame>& b, bool on) {
        if (b) b->gameObject()->SetActive(on);
    };
    // Stays null without a wheel, which makes `wheel` false below and skips the wheel's own
    // placement.
    engine::RectTransform* wheelRect = _steerWheel ? engine::RectTransform::Of(_steerWheel->gameObject()) : nullptr;
    if (_directionType == eControls::SteeringWheel) {
        show(_leftArrow, false);
        show(_rightArrow, false);
        show(_steerWheel, true);
        // The car's own picture replaces the current one only if the car names one and it loads;
        // otherwise the wheel keeps the sprite it has.
        if (_steerWheel && _carAccesories && !_carAccesories->SteeringWheel().empty()) {
            auto* image = _steerWheel->GetComponent<engine::UiImage>();
            if (auto texture = _carAccesories->SteeringWheel().Load(); image != nullptr && texture)
                image->sprite = engine::Sprite::FromTexture(std::move(texture));
        }
    } else if (_directionType == eControls::Arrows) {
        show(_leftArrow, true);
        show(_rightArrow, true);
        show(_steerWheel, false);
    }
    _sideType = settings.getControlSide();
    // ControlsInitialized can lead here before CarInitialized has stored the pivot, so the
    // module's own rectangle is looked up as a fallback.
    engine::RectTransform* pivot = _pivotTransform ? _pivotTransform.Get() : engine::RectTransform::Of(gameObject());
    const bool wheel = _directionType == eControls::SteeringWheel && wheelRect != nullptr;
    if (_sideType == eControlSide::Left || _sideType == eControlSide::Right) {
        const glm::vec2 corner = _sideType == eControlSide::Left ? glm::vec2(0.0f, 0.0f) : glm::vec2(1.0f, 0.0f);
        // Pivot and both anchors share one corner, so the zero offset on the next line puts the
        // module flush into that corner at any canvas size.
        pivot->pivot = pivot->anchorMin = pivot->anchorMax = corner;
        pivot->anchoredPosition = glm::vec2(0.0f);
        if (wheel) {
            wheelRect->anchorMin = wheelRect->anchorMax = corner;
            // The wheel sits inwards from the corner it hangs on.
            const float x = std::fabs(wheelRect->anchoredPosition.x);
            // Working from the magnitude makes repeated calls and side changes harmless: an offset
            // of 120 becomes -120 on the right and 120 again back on the left.
            wheelRect->anchoredPosition.x = _sideType == eControlSide::Left ? x : -x;
        }
    }
}

float IngameDirectionController::SteerValue() const {
    return SteeringWheelDrag::SteerValue(_AccumRot, _angleLimit, _steerFactor);
}

void IngameDirectionController::TurnByArrow(bool left, float dt) {
    // At 60 frames a second a held arrow adds 540 / 60 = 9 degrees a frame, so the stop at 358 is
    // reached from the centre in about two thirds of a second.
    _angle = std::clamp(_angle + dt * (left ? kArrowSpeed : -kArrowSpeed), -kArrowLimit, kArrowLimit);
    _AccumRot = _angle;
    ShowWheelAngle();
}

bool IngameDirectionController::TouchHeld() const {
    for (const auto& button : {_leftArrow, _rightArrow, _steerWheel}) {
        if (const BaseButtonInputIngame* b = button.Get(); b != nullptr && b->Pressed()) return true;
    }
    return false;
}

void IngameDirectionController::Update() {
    if (!_initialized) return;
    const float dt = engine::Time::deltaTime();
    // The arrows are applied one after the other, so holding both cancels out while the angle is
    // clear of the stops.
    if (_leftArrow && _leftArrow->Pressed()) TurnByArrow(true, dt);
    if (_rightArrow && _rightArrow->Pressed()) TurnByArrow(false, dt);
    if (_steerWheel && _steerWheel->Pressed()) WheelDrag();
    if (_steerReposition) ReturnToCentre(dt);
    // The write comes after all the turning, so the car gets this frame's angle. The speed is
    // stored last, so the return above works with the previous frame's speed, or with the initial
    // 11 km/h before a car has been read.
    if (CarController* car = HudGame::PlayerCar()) {
        if (const auto& controls = car->Controls()) controls->steerInput = SteerValue();
        _carVelocity = car->veloKmh;
    }
}

// Despite the name, `p` receives the finger's position relative to the wheel's centre, in canvas
// units. On false `p` is left untouched. The caller must have checked that `_steerWheel` is set.
bool IngameDirectionController::WheelScreenCentre(glm::vec2 screenPoint, glm::vec2& p) const {
    auto* rect = _steerWheel->gameObject()->GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
    glm::vec2 finger{0.0f};
    if (canvas == nullptr || !canvas->ScreenToCanvas(screenPoint, finger)) return false;
    const engine::UiRect r = rect->canvasRect();
    // Canvas units keep the screen's proportions, so the angle is the one the player sees.
    p = finger - glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    return true;
}

void IngameDirectionController::WheelDrag() {
    const engine::PointerEventData* data = _steerWheel->Data();
    glm::vec2 p{0.0f};
    // Without pointer data or a point on the canvas, the wheel holds its last angle for this
    // frame.
    if (data == nullptr || !WheelScreenCentre(data->position, p)) return;
    _angle = _drag.Turn(_angle, p, _angleLimit);
    _AccumRot = _angle;
    ShowWheelAngle();
}

// Removes a share of the remaining angle, so the wheel slows as it nears the centre. With angle
// 90, dt 0.02, release velocity 10 and 25 km/h, the speed factor is 0.5, the share 0.1 and the
// result 81. Limiting the share to 1 keeps a long frame from swinging past zero, and a negative
// speed counts as rest.
float IngameDirectionController::ReturnStep(float angle, float dt, float releaseVelocity, float carKmh) {
    // Faster the faster the car goes; a car at rest keeps its wheels where they were left.
    const float t = std::clamp(dt * releaseVelocity * std::clamp(carKmh / 50.0f, 0.0f, 100.0f), 0.0f, 1.0f);
    return angle + (0.0f - angle) * t;
}

void IngameDirectionController::ReturnToCentre(float dt) {
    _angle = ReturnStep(_angle, dt, _releaseVelocity, _carVelocity);
    _AccumRot = _angle;
    ShowWheelAngle();
}

// The picture is turned even while the arrow layout hides it, so it already shows the right angle
// when the wheel layout comes back.
void IngameDirectionController::ShowWheelAngle() {
    if (_steerWheel) _steerWheel->transform()->SetLocalEulerAngles({0.0f, 0.0f, _AccumRot});
}
