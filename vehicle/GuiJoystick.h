#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "core/MissionTypes.h"
#include "vehicle/CoinRollUp.h"
#include "vehicle/SteeringWheelDrag.h"

namespace engine {
class Animator;
class Camera;
class Drivetrain;
class GameObject;
class SphereCollider;
class TextMesh;
class Texture;
template <class T> class TypeBuilder;
}  // namespace engine
class CameraMenu;
class CarController;
class CarControls;

/// The all-in-one touch driving screen: a world-space panel in front of the interface camera that
/// reads the raw touches itself, ray-casts each against its controls' colliders and rebuilds the
/// player car's inputs from nothing every frame: a steering wheel or two arrows, brake, throttle
/// (button or slider) and handbrake, a P/R/N/D selector for cars that shift by letter, manual gear
/// buttons and lever, the dashboard's needles and texts, coins, the mirror, the camera, special and
/// unflip buttons. The run controller binds it (`Activate`, `ShowTacometro`) when its scene has one.
///
/// Angles are degrees, positive counter-clockwise; the value written is -x * curve(|x|) with
/// x = angle / `_angleLimit`, so turning left is negative.
class GuiJoystick : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GuiJoystick>& type);

    static constexpr float kRayLength = 40.0f;
    static constexpr float kArrowSpeed = 360.0f * 1.5f;
    static constexpr float kArrowLimit = 358.0f;
    static constexpr float kSelectorHideKmh = 12.0f;
    static constexpr float kSelectorShowKmh = 8.0f;
    static constexpr float kLeverShift = 0.2f;
    static constexpr int kTachoSteps = 30;

    // Ray cast and panels.
    std::uint32_t _LayerMask = 0xFFFFFFFFu;
    engine::Ref<engine::GameObject> _root, _contenedor, _dashboard;
    /// One bottom picture per dashboard class (Truck, Generic, Racing, Classic, Sport, Cybertruck);
    /// kept for the scenes, not applied by this screen.
    engine::AssetRef<engine::Texture> _spDashboardTruckBottom, _spDashboardGenericBottom, _spDashboardRacingBottom,
        _spDashboardClassicBottom, _spDashboardSportBottom, _spDashboardCybertruckBottom;
    // Buttons.
    engine::Ref<engine::GameObject> _btnPause, _btnCamera, _btnSpecial;
    // Steering.
    engine::Ref<engine::GameObject> _SteeringWheelButton, _steeringDisabled;
    engine::Ref<engine::SphereCollider> _colliderSteering;
    float _angleLimit = 539.0f;
    float _releaseVelocity = 1.0f;
    engine::AnimationCurve _steerFactor;
    // Pedals.
    engine::Ref<engine::GameObject> _BrakeButton, _HandBrakeButton, _ThrottleButton, _ClutchButton, _StartEngineButton;
    bool Slider = false;
    engine::Ref<engine::GameObject> _ThrottleSlider, _ThrottleSliderMax, _ThrottleSliderMin;
    // Gear selector.
    engine::Ref<engine::GameObject> _shifter, _shifterArea, _GearContainer, _gearUp, _gearDown;
    std::vector<engine::Ref<engine::GameObject>> _gearPositions;
    engine::Ref<engine::GameObject> _P, _R, _N, _D;
    // Mirror.
    engine::Ref<engine::GameObject> _espejo;
    // Layout anchors.
    engine::Ref<engine::GameObject> _left, _right, _pedalesLeft, _pedalesRight, _leftArrow, _rightArrow, _pedales,
        _arrows, _btnRotate;
    // Dashboard.
    engine::Ref<engine::GameObject> _boxMoney;
    engine::Ref<engine::TextMesh> _textMoney, _txtVelocidad, _txtCambio;
    engine::Ref<engine::GameObject> velocimetro, _tacometroMask, _arrowTacometro, _shiftGearUp, _shiftGearDown,
        _velocimetroMask, _bgTimer;
    // Pedal animations (bool parameter "Press").
    engine::Ref<engine::Animator> brakeButtonAnimator, throttleButtonAnimator;
    // Manual lever.
    engine::Ref<engine::GameObject> _shiftGearDownUp, _shiftGearPointer, _palanca;
    float _maxYPos = 0.6f;
    float _minYPos = -0.6f;

    /// Starts the set-up routine: waits for the player's car, binds it and shows the controls.
    void Activate();
    /// Shows or hides the dashboard; with a bound car, the manual gear buttons show exactly when
    /// `show` and the gearbox is manual.
    void ShowTacometro(bool show);
    /// Shows or hides the wheel (its collider radius set to 2.5) and hides the disabled-wheel picture.
    void SetSteeringActive(bool show);
    /// Shows the wheel with the car's own steering-wheel picture.
    void changeSteer();
    /// Next camera view (unless parked), stored and reported to analytics.
    void changeCamera();
    /// Selects drivetrain gear `gear` at once (the H-pattern shifter calls it).
    void setGear(int gear);
    void upGear();
    void downGear();
    void ShowBgTimer(bool show);
    void ActiveRoot(bool show);
    void saveButtonsPosition();
    void ChangeYVelocimeter(float dy);
    /// Turns the wheel as a held arrow does, for one frame.
    void Turn(bool left);
    /// Waits for the drivetrain, then shows the controls of the gearbox mode.
    engine::Routine setShiftGearEnabled();
    void SetDashboard(int index) { (void)index; }
    void goPause() {}

    float GetSteer() const { return SteerValue(); }
    float GetBrake() const { return _Brake; }
    float GetThrottle() const { return _Throttle; }
    float GetHandBrake() const { return _HandBrake; }
    float GetClutch() const { return _Clutch; }
    const std::string& GetGear() const { return _gear; }
    bool GetStartEngine() const { return _StartEngine; }
    bool Active() const { return _active; }
    bool IsPopUpChangeControlsInactive() const { return isPopUpChangeControlsInactive; }
    void SetIsPopUpChangeControlsInactive(bool inactive) { isPopUpChangeControlsInactive = inactive; }
    float Angle() const { return _angle; }
    bool MirrorShown() const;
    bool SelectorShown() const;

    // The screen's rules as plain functions (the tests' tables).
    /// The steering value for a wheel angle.
    float SteerValue() const;
    /// The speed needle's angle: 90 at rest, 0 at `maxSpeed`, in steps of 5 degrees; at rest for a
    /// car whose top speed reads 0.
    static float SpeedNeedleAngle(float kmh, float maxSpeed);
    /// The tachometer's reading in 30 steps (halves to even).
    static float TachoReading(float rpm, float maxRPM);
    /// The tachometer needle's target angle for a reading.
    static float TachoTarget(float reading) ;
    /// Whether the selector area shows at `kmh` given whether it showed (hidden above 12, back
    /// below 8).
    static bool SelectorVisible(bool shown, float kmh);
    /// Gear letter of the nearest position to `y` among `ys` (ties keep the earlier one).
    static int NearestGear(float y, const std::vector<float>& ys);
    /// The gear text of a drivetrain gear: 0 "R", 1 "N", else the forward gear's number.
    static std::string GearText(int gear);
    /// The shift a released lever at local height `y` asks for: +1 up, -1 down, 0 none.
    static int LeverShift(float y);

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine SetUp();
    engine::Routine ReturnLever();
    void ResetButtons();
    void LayOutButtons();
    void InitGearSelector();
    void ReadTouches();
    void PointerDown(const engine::Vector3& screen, int fingerId);
    void PointerMove(const engine::Vector3& screen, int fingerId);
    void PointerUp(const engine::Vector3& screen, int fingerId);
    engine::GameObject* CastRay(const engine::Vector3& screen, engine::Vector3& point) const;
    engine::Vector3 ToWorld(const engine::Vector3& screen, const engine::GameObject* at) const;
    void HoldControl(engine::GameObject* hit, const engine::Vector3& screen, const engine::Vector3& point, bool down);
    void Steer(float dt);
    void WheelDrag();
    void GearSelector(float dt);
    void WriteRecord();
    void GearLights();
    void CoinCounter();
    void Mirror();
    void Dashboard(float dt);
    void ShowManualButtons(bool manual);
    bool Manual() const;
    void Show(const engine::Ref<engine::GameObject>& object, bool show) const;
    void PlaceAt(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::GameObject>& anchor,
                 const engine::Vector3& offset = engine::Vector3(0.0f)) const;

    engine::Ref<engine::Camera> _GuiCamera;
    engine::Ref<CameraMenu> _menuCamera;
    engine::Ref<CarController> _car;
    engine::Drivetrain* _carDriveTrain = nullptr;
    std::shared_ptr<CarControls> _controls;
    engine::Ref<engine::GameObject> _cameraRetrovisor;
    bool _autoReverse = false;
    float _maxSpeed = 0.0f;
    eMission _mission = eMission::Freeride;

    // Steering state.
    engine::Vector3 _MouseReference{0.0f};
    bool _WantRotate = false;
    float _AccumRot = 0.0f;
    SteeringWheelDrag _drag;
    float _angle = 0.0f;
    float _carVelocity = 11.0f;
    // Pedals of this frame.
    float _Brake = 0.0f, _HandBrake = 0.0f, _Throttle = 0.0f, _Clutch = 0.0f;
    bool _StartEngine = false;
    // Gear selector.
    bool _shifterPressed = false;
    engine::Vector3 _shifterMousePos{0.0f};
    float _shifterTarget = 0.0f;
    float _nearGearPos = 0.0f;
    bool _nearGearFinded = false;
    float _shifterUpLimit = 0.0f, _shifterDownLimit = 0.0f;
    bool _selectorShown = true;
    std::string _gear = "D";
    // Manual lever.
    bool _canMoveShiftGearPointer = false;
    int _pointerId = -1;
    // Coins.
    float _moneyCount = 0.0f;
    CoinRollUp _coins;
    // State.
    bool _active = true;
    bool isPopUpActive = false;
    bool isPopUpChangeControlsInactive = true;
    bool _dashboardShown = true;
    bool _enabledOnce = false;
    bool _bound = false;
};
