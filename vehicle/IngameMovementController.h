#pragma once
#include "core/SettingsTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "vehicle/BaseIngameUIComponent.h"

namespace engine {
class Drivetrain;
class GameObject;
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine
class BaseButtonInputIngame;
class CarController;

/// The HUD's pedals: throttle and brake with the automatic gearbox, a spring-loaded gear lever with
/// the manual one, and the unflip button. Every frame it writes the player car's pedals, unless the
/// keyboard has taken them over (`DisableInput`) until one of its buttons is touched again.
class IngameMovementController : public BaseIngameUIComponent {
public:
    static void Reflect(engine::TypeBuilder<IngameMovementController>& type);

    engine::Ref<BaseButtonInputIngame> _throttleButton, _brakeButton, _rotateButton, _gearLever;
    engine::Ref<engine::RectTransform> _baseLever;
    engine::Ref<engine::GameObject> _glow;
    float _speedCenter = 2.0f;

    void ShowPause() override {}
    void HidePause() override;
    void GameInitialized() override {}
    void GameFinished() override;
    void CarInitialized() override;
    void ControlsInitialized() override;

    /// Re-reads gearbox and side, lays the module out and clears the car's inputs.
    void UpdateControls();
    /// Pedal writes from outside (the keyboard passes suspend = true).
    void MovementForward(float value, bool suspend);
    void MovementBackward(float value, bool suspend);
    void TouchInputReceived() { _disableInput = false; }
    /// Whether a finger holds the throttle, the brake or the lever knob.
    bool ThrottleHeld() const;
    bool BrakeHeld() const;
    bool AnyPedalHeld() const;
    /// Ends the keyboard's hold on the pedals and writes what the fingers hold now.
    void ReturnToTouch();
    void RotateCar();
    void StopRotate();
    /// The drag-race hint on the lever: glow, and the knob swinging towards the upshift end.
    void StartGlowAndAnimation(float speed);
    void StopGlowAndAnimation();

    bool DisableInput() const { return _disableInput; }
    void SetDisableInput(bool value) { _disableInput = value; }
    bool Automatic() const { return automatic; }
    bool Initialized() const { return _initialized; }
    float OffsetLever() const { return _offsetLever; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Subscribe();
    void Unsubscribe();
    void WritePedals(CarController& car);
    void MoveLever();
    void SpringBack(float dt);
    float KnobY() const;
    void SetKnobY(float y);

    float _offsetLever = 0.0f;
    bool _centerLever = false;
    float _timeCenter = 0.0f;
    engine::Ref<engine::GameObject> _parentLever;
    engine::Ref<engine::RectTransform> _pivotTransform;
    eControlSide _sideType = eControlSide::Left;
    engine::Ref<CarController> _carController;
    bool _disableInput = false;
    bool automatic = true;
    bool _initialized = false;
    struct Subscription {
        engine::Ref<BaseButtonInputIngame> button;
        std::vector<engine::UiEvent<>::Handle> begin, end;
    };
    std::vector<Subscription> _subscriptions;
};
