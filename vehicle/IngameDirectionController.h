#pragma once
#include <glm/glm.hpp>

#include "core/SettingsTypes.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "vehicle/BaseIngameUIComponent.h"
#include "vehicle/SteeringWheelDrag.h"

namespace engine {
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine
class BaseButtonInputIngame;
class CarAccesories;

/// The HUD's steering: a wheel dragged round by a finger, or two arrow buttons, on the side of the
/// screen the settings choose. Every frame it writes the player car's `steerInput`.
///
/// Angles are degrees, positive counter-clockwise (to the left); the value written is
/// -x * curve(|x|) with x = angle / limit, so turning left is negative.
class IngameDirectionController : public BaseIngameUIComponent {
public:
    static void Reflect(engine::TypeBuilder<IngameDirectionController>& type);
    /// How fast a held arrow turns the wheel, degrees per second, and how far it may turn it.
    static constexpr float kArrowSpeed = 360.0f * 1.5f;
    static constexpr float kArrowLimit = 358.0f;

    engine::Ref<BaseButtonInputIngame> _leftArrow, _rightArrow, _steerWheel;
    engine::AnimationCurve _steerFactor;
    float _angleLimit = 180.0f;
    float _releaseVelocity = 10.0f;

    void ShowPause() override {}
    void HidePause() override;
    void GameInitialized() override {}
    void GameFinished() override;
    void CarInitialized() override;
    void ControlsInitialized() override { UpdateControls(); }

    /// Applies the stored layout and side to the module.
    void UpdateControls();
    /// Centres the wheel (every run set-up).
    void RedirectWheels() { _angle = _AccumRot = 0.0f; }
    /// The value written to the car: -x * curve(|x|), x = angle / limit.
    float SteerValue() const;
    /// One frame of the released wheel's return: the angle after `dt` at the car's speed in km/h.
    static float ReturnStep(float angle, float dt, float releaseVelocity, float carKmh);
    /// One frame of a held arrow (`left` true turns counter-clockwise); the keyboard turns the same way.
    void TurnByArrow(bool left, float dt);
    /// True while a finger holds the wheel or an arrow: the steering is the finger's then.
    bool TouchHeld() const;

    void BeginTouch();
    void EndTouch() { _steerReposition = true; }
    bool SteerReposition() const { return _steerReposition; }
    void SetSteerReposition(bool value) { _steerReposition = value; }
    float Angle() const { return _angle; }
    float AccumRot() const { return _AccumRot; }
    bool Initialized() const { return _initialized; }
    float CarVelocity() const { return _carVelocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Subscribe();
    void Unsubscribe();
    void WheelDrag();
    void ReturnToCentre(float dt);
    void ShowWheelAngle();
    bool WheelScreenCentre(glm::vec2 screenPoint, glm::vec2& p) const;

    engine::Ref<engine::RectTransform> _pivotTransform;
    engine::Ref<CarAccesories> _carAccesories;
    eControls _directionType = eControls::SteeringWheel;
    eControlSide _sideType = eControlSide::Left;
    bool _initialized = false;
    bool _enabledOnce = false;
    float _angle = 0.0f;
    float _AccumRot = 0.0f;
    SteeringWheelDrag _drag;
    float _carVelocity = 11.0f;
    bool _steerReposition = false;
    struct Subscription {
        engine::Ref<BaseButtonInputIngame> button;
        engine::UiEvent<>::Handle begin{}, end{};
    };
    std::vector<Subscription> _subscriptions;
};
