/*
 * Turns touches on the in-game controls into the car's input and shows the car's state on the
 * dashboard. SetUp waits for the player's car, binds its drivetrain and controls record, and lays
 * the buttons out from the saved settings. From then on Update rebuilds the input each frame: it
 * clears the held values, casts a ray for each touch, turns the wheel, moves the gear selector and
 * writes the result to the controls record. Those steps share the member fields and depend on that
 * order. The dashboard only needs a bound car, so it keeps running while the input part is paused.
 */
#include "vehicle/GuiJoystick.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/vehicle/Drivetrain.h"
#include "garage/MyStore.h"
#include "platform/AnalyticsManager.h"
#include "ui/CameraMenu.h"
#include "ui/GuiManager.h"
#include "vehicle/CameraRetrovisor.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"
#include "vehicle/IngameDirectionController.h"

namespace {
// GearLights pairs these names with its lights by index, so both lists must keep the same order.
const char* const kGearNames[] = {"P", "R", "N", "D"};

// An angle read in 0..360.
float Positive(float degrees) {
    // fmod keeps the sign of its input, so negative angles need the extra turn: -30 stays -30 and
    // becomes 330, while 370 becomes 10.
    float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}
}  // namespace

// Registers the members under the names the engine's type data uses. The strings are separate from
// the identifiers, so renaming a member here does not rename its entry.
void GuiJoystick::Reflect(engine::TypeBuilder<GuiJoystick>& type) {
    type.Field("_LayerMask", &GuiJoystick::_LayerMask)
        .Field("_root", &GuiJoystick::_root)
        .Field("_contenedor", &GuiJoystick::_contenedor)
        .Field("_dashboard", &GuiJoystick::_dashboard)
        .Field("_spDashboardTruckBottom", &GuiJoystick::_spDashboardTruckBottom)
        .Field("_spDashboardGenericBottom", &GuiJoystick::_spDashboardGenericBottom)
        .Field("_spDashboardRacingBottom", &GuiJoystick::_spDashboardRacingBottom)
        .Field("_spDashboardClassicBottom", &GuiJoystick::_spDashboardClassicBottom)
        .Field("_spDashboardSportBottom", &GuiJoystick::_spDashboardSportBottom)
        .Field("_spDashboardCybertruckBottom", &GuiJoystick::_spDashboardCybertruckBottom)
        .Field("_btnPause", &GuiJoystick::_btnPause)
        .Field("_btnCamera", &GuiJoystick::_btnCamera)
        .Field("_btnSpecial", &GuiJoystick::_btnSpecial)
        .Field("_SteeringWheelButton", &GuiJoystick::_SteeringWheelButton)
        .Field("_steeringDisabled", &GuiJoystick::_steeringDisabled)
        .Field("_colliderSteering", &GuiJoystick::_colliderSteering)
        .Field("_angleLimit", &GuiJoystick::_angleLimit)
        .Field("_releaseVelocity", &GuiJoystick::_releaseVelocity)
        .Field("_steerFactor", &GuiJoystick::_steerFactor)
        .Field("_BrakeButton", &GuiJoystick::_BrakeButton)
        .Field("_HandBrakeButton", &GuiJoystick::_HandBrakeButton)
        .Field("_ThrottleButton", &GuiJoystick::_ThrottleButton)
        .Field("_ClutchButton", &GuiJoystick::_ClutchButton)
        .Field("_StartEngineButton", &GuiJoystick::_StartEngineButton)
        .Field("Slider", &GuiJoystick::Slider)
        .Field("_ThrottleSlider", &GuiJoystick::_ThrottleSlider)
        .Field("_ThrottleSliderMax", &GuiJoystick::_ThrottleSliderMax)
        .Field("_ThrottleSliderMin", &GuiJoystick::_ThrottleSliderMin)
        .Field("_shifter", &GuiJoystick::_shifter)
        .Field("_shifterArea", &GuiJoystick::_shifterArea)
        .Field("_GearContainer", &GuiJoystick::_GearContainer)
        .Field("_gearUp", &GuiJoystick::_gearUp)
        .Field("_gearDown", &GuiJoystick::_gearDown)
        .Field("_gearPositions", &GuiJoystick::_gearPositions)
        .Field("_P", &GuiJoystick::_P)
        .Field("_R", &GuiJoystick::_R)
        .Field("_N", &GuiJoystick::_N)
        .Field("_D", &GuiJoystick::_D)
        .Field("_espejo", &GuiJoystick::_espejo)
        .Field("_left", &GuiJoystick::_left)
        .Field("_right", &GuiJoystick::_right)
        .Field("_pedalesLeft", &GuiJoystick::_pedalesLeft)
        .Field("_pedalesRight", &GuiJoystick::_pedalesRight)
        .Field("_leftArrow", &GuiJoystick::_leftArrow)
        .Field("_rightArrow", &GuiJoystick::_rightArrow)
        .Field("_pedales", &GuiJoystick::_pedales)
        .Field("_arrows", &GuiJoystick::_arrows)
        .Field("_btnRotate", &GuiJoystick::_btnRotate)
        .Field("_boxMoney", &GuiJoystick::_boxMoney)
        .Field("_textMoney", &GuiJoystick::_textMoney)
        .Field("_txtVelocidad", &GuiJoystick::_txtVelocidad)
        .Field("_txtCambio", &GuiJoystick::_txtCambio)
        .Field("velocimetro", &GuiJoystick::velocimetro)
        .Field("_tacometroMask", &GuiJoystick::_tacometroMask)
        .Field("_arrowTacometro", &GuiJoystick::_arrowTacometro)
        .Field("_shiftGearUp", &GuiJoystick::_shiftGearUp)
        .Field("_shiftGearDown", &GuiJoystick::_shiftGearDown)
        .Field("_velocimetroMask", &GuiJoystick::_velocimetroMask)
        .Field("_bgTimer", &GuiJoystick::_bgTimer)
        .Field("brakeButtonAnimator", &GuiJoystick::brakeButtonAnimator)
        .Field("throttleButtonAnimator", &GuiJoystick::throttleButtonAnimator)
        .Field("_shiftGearDownUp", &GuiJoystick::_shiftGearDownUp)
        .Field("_shiftGearPointer", &GuiJoystick::_shiftGearPointer)
        .Field("_palanca", &GuiJoystick::_palanca)
        .Field("_maxYPos", &GuiJoystick::_maxYPos)
        .Field("_minYPos", &GuiJoystick::_minYPos);
    // These four take no arguments and are registered as methods that can be found by name, so a
    // search for C++ callers alone does not show every use.
    type.Method("upGear", &GuiJoystick::upGear)
        .Method("downGear", &GuiJoystick::downGear)
        .Method("changeCamera", &GuiJoystick::changeCamera)
        .Method("goPause", &GuiJoystick::goPause);
}

// ---- Rules ----

float GuiJoystick::SteerValue() const { return SteeringWheelDrag::SteerValue(_AccumRot, _angleLimit, _steerFactor); }

// Gives the needle's z angle: 90 at rest, falling to 0 at top speed, in steps of 5 degrees. A
// speed above maxSpeed gives an angle below zero, as the result is not clamped.
float GuiJoystick::SpeedNeedleAngle(float kmh, float maxSpeed) {
    // A car whose top speed reads 0 would divide by zero: its needle stays at rest.
    if (!(maxSpeed > 0.0f)) return 90.0f;
    // The angle is held in tens of degrees, so that the whole part and the first decimal can be
    // split. At 50 km/h with a top speed of 200 it is 67.5 degrees, so a is 6.75.
    const float a = (90.0f - kmh * 90.0f / maxSpeed) / 10.0f;
    const float w = std::trunc(a);
    const float d = std::trunc((a - w) * 10.0f);
    // The first decimal decides between the ten and the ten plus five: 6.75 has w = 6 and d = 7
    // and gives 65, while 6.2 gives 60. The angle is thus cut down to a step, not rounded to the
    // nearest.
    return d >= 5.0f && d <= 9.0f ? 10.0f * w + 5.0f : 10.0f * w;
}

// Rounds the share of maximum revs to one of kTachoSteps equal steps, so small changes in rpm
// leave the reading as it is. A maximum of zero or less reads 0 instead of dividing by it.
float GuiJoystick::TachoReading(float rpm, float maxRPM) {
    if (!(maxRPM > 0.0f)) return 0.0f;
    return std::nearbyint(rpm / maxRPM * static_cast<float>(kTachoSteps)) / static_cast<float>(kTachoSteps);
}

// Revs turn the needle the opposite way to the angle: a reading of 0 gives 178, 0.5 gives 90 and 1
// gives 2. The clamp stops it two degrees short of either end of the half circle, also for
// readings above 1.
float GuiJoystick::TachoTarget(float reading) { return std::clamp(180.0f - 180.0f * reading, 2.0f, 178.0f); }

// Uses two thresholds so the selector does not flicker around a single speed: between them the
// previous state, passed in as shown, is kept. The sign of the speed is dropped, so reversing
// counts the same as driving forward.
bool GuiJoystick::SelectorVisible(bool shown, float kmh) {
    const float speed = std::fabs(kmh);
    if (speed > kSelectorHideKmh) return false;
    if (speed < kSelectorShowKmh) return true;
    return shown;
}

// Returns the index of the height closest to y, or -1 for an empty list. With heights 2, 1, 0 and
// y = 1.2 the distances are 0.8, 0.2 and 1.2, so the result is 1. On a tie the earlier entry wins,
// because only a strictly smaller distance replaces it.
int GuiJoystick::NearestGear(float y, const std::vector<float>& ys) {
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const float d = std::fabs(ys[i] - y);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

// Here gears are drivetrain indices, where 0 is reverse and 1 neutral, so the first forward gear
// is index 2 and reads "1".
std::string GuiJoystick::GearText(int gear) {
    if (gear == 0) return "R";
    if (gear == 1) return "N";
    return std::to_string(gear - 1);
}

// The sign is the change of gear, not the direction of the lever: pushed up past kLeverShift it
// gives -1, pulled down past it gives 1. In between, the lever counts as not moved and no shift
// follows.
int GuiJoystick::LeverShift(float y) {
    if (y > kLeverShift) return -1;
    if (y < -kLeverShift) return 1;
    return 0;
}

// ---- Operations ----

void GuiJoystick::Show(const engine::Ref<engine::GameObject>& object, bool show) const {
    // Unset references are skipped, and SetActive is called only on a change, so the per-frame
    // callers can ask for the same state again and again.
    if (engine::GameObject* o = object.Get(); o && o->activeSelf() != show) o->SetActive(show);
}

// Works with world positions, so object and anchor may have different parents. If either is
// missing, the object stays where it is.
void GuiJoystick::PlaceAt(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::GameObject>& anchor,
                          const engine::Vector3& offset) const {
    engine::GameObject* o = object.Get();
    engine::GameObject* a = anchor.Get();
    if (o && a) o->transform()->SetPosition(a->transform()->position() + offset);
}

// False also means that no drivetrain is bound yet, so layout code that depends on the gearbox has
// to run after SetUp has fetched it.
bool GuiJoystick::Manual() const { return _carDriveTrain != nullptr && !_carDriveTrain->automatic; }

// Does its work on the first enable only. It leaves the controls inactive and the wheel hidden;
// SetUp turns them on once there is a car.
void GuiJoystick::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    if (MyStore* store = MyStore::Instance())
        if (auto silver = store->FindCurrency(eCurrency::coin1)) _moneyCount = silver->stock();
    // The interface camera is taken here because CastRay, ToWorld and WheelDrag depend on it:
    // without it no touch finds a control.
    if (GuiManager* manager = GuiManager::Instance()) {
        _GuiCamera = manager->GuiCamera();
        // A world-space panel: it stands in front of the interface camera as the other screens do.
        manager->SetGuiPosition(transform());
    }
    if (engine::Camera* camera = _GuiCamera.Get()) _menuCamera = camera->GetComponent<CameraMenu>();
    if (!_menuCamera) _menuCamera = engine::GameObject::FindObjectOfType<CameraMenu>();
    Show(_HandBrakeButton, false);
    SetSteeringActive(false);
    _active = false;
    _mission = HudGame::MissionType();
    if (CameraMenu* menu = _menuCamera.Get()) menu->activeBlocks(false);
}

// Returns at once; the binding goes on in the SetUp routine over the following frames, so the
// controls may not be ready when this call ends.
void GuiJoystick::Activate() { StartRoutine(SetUp()); }

engine::Routine GuiJoystick::SetUp() {
    while (HudGame::PlayerCar() == nullptr) co_await engine::NextFrame();
    // A car set up again in place is a new car: the screen binds it as it bound the first.
    if (!_controls || !_car) {
        // Everything read from the car is refreshed together, so that no drivetrain, top speed or
        // gearbox mode of an earlier car stays behind.
        CarController* car = HudGame::PlayerCar();
        _car = car;
        _carDriveTrain = car->getDrivetrain();
        _maxSpeed = car->GetMaxSpeed();
        _autoReverse = car->AutoReverse();
        _controls = car->Controls();
        co_await engine::NextFrame();
    }
    // The car is read again because a frame has passed since it was bound and it may be gone by
    // now.
    CarController* car = _car.Get();
    if (car == nullptr) co_return;
    // A drivetrain or top speed that was not there at binding gets a second chance here. Without
    // the drivetrain, LayOutButtons below would treat the car as automatic.
    if (_carDriveTrain == nullptr) _carDriveTrain = car->getDrivetrain();
    if (_maxSpeed <= 0.0f) _maxSpeed = car->GetMaxSpeed();
    // From here on Update runs the dashboard, even in frames in which the touch controls are
    // paused.
    _bound = true;
    // The mirror's camera: the rear-view camera the car's mirror mount drives, or the mount.
    if (auto* mirror = car->gameObject()->GetComponentInChildren<CameraRetrovisor>(true)) {
        engine::Transform* rear = mirror->RearCamera();
        _cameraRetrovisor = rear ? rear->gameObject() : mirror->gameObject();
    }
    Show(_espejo, false);
    Show(_cameraRetrovisor, false);
    _active = true;
    // changeSteer shows the wheel whatever the layout is. It is hidden again a few lines below,
    // and LayOutButtons then decides whether it is shown.
    changeSteer();
    ResetButtons();
    Show(_HandBrakeButton, false);
    SetSteeringActive(false);
    InitGearSelector();
    // Button and slider are two forms of the same throttle, and Slider picks which one goes.
    // LayOutButtons keeps the button hidden when the slider is in use.
    if (Slider) Show(_ThrottleButton, false);
    else Show(_ThrottleSlider, false);
    // The gear is set together with the knob that InitGearSelector has just put at "D", so the
    // lights, the knob and the first record written to the car agree.
    _gear = "D";
    GearLights();
    // Clears both angles and the drag state, so a turn left over from an earlier setup does not
    // steer this car.
    _angle = _AccumRot = 0.0f;
    _drag.Reset();
    LayOutButtons();
    Show(_contenedor, true);
    // The counter is settled on the current score before the text is first written, so the first
    // figure already includes it.
    _coins.Settle(static_cast<float>(HudGame::TotalScore()));
    if (engine::TextMesh* text = _textMoney.Get())
        text->SetText(Configuration::NumberToString(_moneyCount + _coins.Shown(), 0));
}

// The flag does more than record visibility: Update applies full throttle to a manual car only
// while it is set. Hiding the dashboard therefore also ends that automatic throttle.
void GuiJoystick::ShowTacometro(bool show) {
    _dashboardShown = show;
    Show(velocimetro, show);
    if (_carDriveTrain != nullptr) Show(_shiftGearDownUp, show && Manual());
}

// The disabled picture is hidden whether the wheel is shown or not, and the touch radius is set
// again on each call, so a radius changed elsewhere does not last.
void GuiJoystick::SetSteeringActive(bool show) {
    Show(_SteeringWheelButton, show);
    if (engine::SphereCollider* collider = _colliderSteering.Get()) collider->SetRadius(2.5f);
    Show(_steeringDisabled, false);
}

// Puts the car's own steering wheel picture on both wheel objects. If the car has no accessories,
// names no picture or it fails to load, the wheel is still shown with the picture it had.
void GuiJoystick::changeSteer() {
    SetSteeringActive(true);
    CarController* car = _car.Get();
    const CarAccesories* accesories = car ? car->gameObject()->GetComponentInChildren<CarAccesories>(true) : nullptr;
    if (accesories == nullptr || accesories->SteeringWheel().empty()) return;
    auto texture = accesories->SteeringWheel().Load();
    if (!texture) return;
    for (const auto& picture : {_SteeringWheelButton, _steeringDisabled})
        if (engine::GameObject* o = picture.Get())
            if (auto* sprite = o->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->SetSprite(texture);
}

// Moves to the next camera unless the controller is in parking mode, and stores the new index in
// the settings. The wheel is shown again afterwards, except with the arrow layout.
void GuiJoystick::changeCamera() {
    auto* cameras = engine::GameObject::FindObjectOfType<CarCamerasController>();
    if (cameras == nullptr) return;
    if (!cameras->Parking()) {
        cameras->ChangeNextCamera();
        Configuration::Instance().Car.setCamera(cameras->Index());
        engine::Log::Debug(fmt::format("Game.Instance.CarCamerasController.Index: {}", cameras->Index()));
        SetSteeringActive(Configuration::Instance().getControls() != eControls::Arrows);
    }
    static constexpr const char* kNames[] = {"Close", "Medium", "Inside"};
    const int index = cameras->Index();
    // Only indices that have a name are reported, which also guards the array access. The report
    // is sent in parking mode too, with the index unchanged.
    if (index >= 0 && index < 3)
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SetUserProperty("Camera_Selection", kNames[index]);
}

void GuiJoystick::setGear(int gear) {
    if (CarController* car = _car.Get()) car->setGear(gear);
}

void GuiJoystick::upGear() {
    if (CarController* car = _car.Get()) car->upGear();
}

void GuiJoystick::downGear() {
    if (CarController* car = _car.Get()) car->downGear();
}

void GuiJoystick::ShowBgTimer(bool show) { Show(_bgTimer, show); }

void GuiJoystick::ActiveRoot(bool show) { Show(_root, show); }

// Moves the steering controls to the right anchor and the pedals to the left, as LayOutButtons
// does for the right side. It changes positions only and writes nothing to the settings.
void GuiJoystick::saveButtonsPosition() {
    PlaceAt(_SteeringWheelButton, _right);
    PlaceAt(_steeringDisabled, _right);
    PlaceAt(_arrows, _right);
    PlaceAt(_pedales, _left);
}

// The shift is relative to the current position, so repeated calls add up; moving back takes a
// call with the opposite sign.
void GuiJoystick::ChangeYVelocimeter(float dy) {
    if (engine::GameObject* dash = velocimetro.Get()) dash->transform()->Translate({0.0f, dy, 0.0f}, true);
}

// One call turns by one frame's share of kArrowSpeed, so a steady turn needs a call each frame.
// Left is the positive direction, and _AccumRot follows _angle because SteerValue reads it.
void GuiJoystick::Turn(bool left) {
    const float dt = engine::Time::deltaTime();
    _angle = std::clamp(_angle + dt * (left ? kArrowSpeed : -kArrowSpeed), -kArrowLimit, kArrowLimit);
    _AccumRot = _angle;
    _WantRotate = true;
}

// Waits until the car has a drivetrain, since only that tells a manual gearbox from an automatic
// one, and then swaps the gear controls to suit.
engine::Routine GuiJoystick::setShiftGearEnabled() {
    while (_carDriveTrain == nullptr) {
        if (CarController* car = _car.Get()) _carDriveTrain = car->getDrivetrain();
        if (_carDriveTrain == nullptr) co_await engine::NextFrame();
    }
    Show(_GearContainer, false);
    // A manual car needs no throttle button, because Update applies the throttle for it while the
    // dashboard is shown.
    if (Manual()) Show(_ThrottleButton, false);
    Show(_shiftGearDownUp, Manual());
}

// The throttle button is left for an automatic car without the slider; a manual car gets the shift
// lever in its place.
void GuiJoystick::ShowManualButtons(bool manual) {
    Show(_ThrottleButton, !manual && !Slider);
    Show(_shiftGearDownUp, manual);
}

// Places the controls from the saved layout and side. The side names where the steering goes, and
// the pedals take the opposite one. It reads the gearbox through Manual(), so the drivetrain must
// be bound first.
void GuiJoystick::LayOutButtons() {
    const Configuration& settings = Configuration::Instance();
    const eControls layout = settings.getControls();
    Show(_arrows, layout == eControls::Arrows);
    SetSteeringActive(layout != eControls::Arrows);
    Show(_pedales, true);
    const bool manual = Manual();
    auto localOf = [](const engine::Ref<engine::GameObject>& anchor) {
        // A missing anchor gives the local origin, so the control is still placed rather than left
        // where it was.
        return anchor ? anchor->transform()->localPosition() : engine::Vector3(0.0f);
    };
    auto setLocal = [](const engine::Ref<engine::GameObject>& object, const engine::Vector3& p) {
        if (object) object->transform()->SetLocalPosition(p);
    };
    if (settings.getControlSide() == eControlSide::Right) {
        PlaceAt(_SteeringWheelButton, _right);
        PlaceAt(_steeringDisabled, _right);
        PlaceAt(_arrows, _right);
        PlaceAt(_pedales, _left);
        engine::Log::Debug("CreateButtons side == eControlSide.Right");
        // Set for an automatic car as well, which does no harm to the layout: ShowManualButtons
        // hides the lever at the end. The offset moves it half a unit outward and up from the
        // pedal anchor.
        setLocal(_shiftGearDownUp, localOf(_pedalesRight) + engine::Vector3(0.5f, 0.5f, 0.0f));
        setLocal(_BrakeButton, localOf(_pedalesLeft));
    } else {
        PlaceAt(_SteeringWheelButton, _left);
        PlaceAt(_steeringDisabled, _left);
        PlaceAt(_arrows, _left);
        PlaceAt(_pedales, _right);
        engine::Log::Debug("CreateButtons side == eControlSide.Left");
        // With the steering on the left, a manual car has its brake at the right pedal anchor and
        // the lever at the left one. An automatic car keeps the brake on the left, beside its
        // throttle.
        if (!manual) {
            setLocal(_BrakeButton, localOf(_pedalesLeft));
        } else {
            setLocal(_BrakeButton, localOf(_pedalesRight));
            setLocal(_shiftGearDownUp, localOf(_pedalesLeft) + engine::Vector3(-0.5f, 0.5f, 0.0f));
        }
    }
    if (_mission != eMission::Freeride) Show(_boxMoney, false);
    ShowManualButtons(manual);
}

// Finds the range the knob may travel and puts it at "D" at once, without the glide that
// GearSelector uses later.
void GuiJoystick::InitGearSelector() {
    bool any = false;
    for (const auto& position : _gearPositions) {
        const engine::GameObject* o = position.Get();
        if (o == nullptr) continue;
        const float y = o->transform()->position().y;
        // The first position found replaces both limits instead of being compared with them, so
        // values from an earlier setup cannot widen the range. Heights 3, 2, 1, 0 give an upper
        // limit of 3 and a lower one of 0.
        _shifterUpLimit = any ? std::max(_shifterUpLimit, y) : y;
        _shifterDownLimit = any ? std::min(_shifterDownLimit, y) : y;
        any = true;
        if (o->name() == "D") {
            _nearGearPos = y;
            _shifterMousePos = o->transform()->position();
            if (engine::GameObject* knob = _shifter.Get()) {
                const engine::Vector3 p = knob->transform()->position();
                knob->transform()->SetPosition({p.x, y, p.z});
            }
        }
    }
    _shifterTarget = _nearGearPos;
    // Marks the knob as already settled, so GearSelector does not look for a nearest gear until
    // the player has moved it.
    _nearGearFinded = true;
}

bool GuiJoystick::MirrorShown() const { return _espejo && _espejo->activeSelf(); }

bool GuiJoystick::SelectorShown() const { return _shifterArea && _shifterArea->activeSelf(); }

// ---- Each frame ----

void GuiJoystick::Update() {
    const float dt = engine::Time::deltaTime();
    if (_active && isPopUpChangeControlsInactive) {
        // Held values live for one frame: they are cleared here and set again by ReadTouches for
        // each finger still down. Reading the touches first would wipe the input before it is
        // used.
        ResetButtons();
        if (_controls) _controls->Reset();
        ReadTouches();
        // A manual car drives on by itself under the dashboard unless the brake is held.
        if (Manual() && _dashboardShown && _Brake != 1.0f) _Throttle = 1.0f;
        // Steer and GearSelector use _carVelocity, which WriteRecord stores further down, so both
        // work with the speed of the previous active frame.
        Steer(dt);
        GearSelector(dt);
        WriteRecord();
        GearLights();
        if (_boxMoney && _boxMoney->activeSelf()) CoinCounter();
        Mirror();
    }
    // Outside the condition above, so speed and revs stay current while the controls popup is
    // open.
    if (_bound) Dashboard(dt);
}

// The animators get the pressed state of the frame that is ending, so this loop must come before
// the values are cleared.
void GuiJoystick::ResetButtons() {
    for (auto [animator, pressed] : {std::pair{brakeButtonAnimator, _Brake != 0.0f}, std::pair{throttleButtonAnimator, _Throttle != 0.0f}})
        if (engine::Animator* a = animator.Get()) a->SetBool("Press", pressed);
    // A missing animator is looked up on its button, inactive children included, and is driven
    // from the next call on.
    if (!brakeButtonAnimator && _BrakeButton) brakeButtonAnimator = _BrakeButton->GetComponentInChildren<engine::Animator>(true);
    if (!throttleButtonAnimator && _ThrottleButton)
        throttleButtonAnimator = _ThrottleButton->GetComponentInChildren<engine::Animator>(true);
    // _StartEngine is not cleared with these, because it is a toggle and not a held value.
    _Brake = _Throttle = _HandBrake = _Clutch = 0.0f;
    _shifterPressed = false;
    _WantRotate = false;
    if (CarController* car = _car.Get()) Show(_btnRotate, car->CanRotate());
}

// Each finger is handled on its own, so one can hold the wheel while another holds a pedal. A
// resting finger is handled like a moving one, because its control has to be pressed anew each
// frame.
void GuiJoystick::ReadTouches() {
    const engine::Input& input = engine::InputModule::Active();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        const engine::Vector3 screen(touch.position, 0.0f);
        switch (touch.phase) {
        case engine::TouchPhase::Began: PointerDown(screen, touch.fingerId); break;
        case engine::TouchPhase::Ended: PointerUp(screen, touch.fingerId); break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: PointerMove(screen, touch.fingerId); break;
        default: break;
        }
    }
}

// Finds the control under a screen point. It returns null without a camera, a physics system or a
// hit, and writes point only when something was hit. Trigger colliders count as hits, and
// _LayerMask limits which layers are tested.
engine::GameObject* GuiJoystick::CastRay(const engine::Vector3& screen, engine::Vector3& point) const {
    engine::Camera* camera = _GuiCamera.Get();
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!camera || !physics) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    const auto hit = physics->Raycast(ray.origin, ray.direction, kRayLength, _LayerMask, engine::QueryTriggers::Collide);
    if (!hit || !hit->collider) return nullptr;
    point = hit->point;
    return hit->collider->gameObject();
}

// ScreenToWorldPoint needs a distance from the camera, so the depth is measured along its view
// direction to the object, or to this panel if none is given. With the camera at z = -10 looking
// along +z and the object at z = 0, the depth is 10. Without a camera the result is the origin.
engine::Vector3 GuiJoystick::ToWorld(const engine::Vector3& screen, const engine::GameObject* at) const {
    engine::Camera* camera = _GuiCamera.Get();
    if (!camera) return engine::Vector3(0.0f);
    const engine::Transform* eye = camera->transform();
    const engine::Vector3 target = at ? at->transform()->position() : transform()->position();
    const float depth = glm::dot(target - eye->position(), eye->forward());
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

// Applies one finger to one control. It runs on the first touch and again each frame the finger
// stays, and down is true only the first time, so grabbing the wheel and toggling the engine
// happen once per touch. Callers pass a hit that is not null, so an unset control never matches.
void GuiJoystick::HoldControl(engine::GameObject* hit, const engine::Vector3& screen, const engine::Vector3& point, bool down) {
    const float dt = engine::Time::deltaTime();
    if (hit == _SteeringWheelButton.Get()) {
        _MouseReference = screen;
        _WantRotate = true;
        if (down) _drag.Grab();
    } else if (hit == _ThrottleButton.Get()) {
        _Throttle = 1.0f;
    } else if (hit == _ThrottleSlider.Get()) {
        const float low = _ThrottleSliderMin ? _ThrottleSliderMin->transform()->position().y : 0.0f;
        const float high = _ThrottleSliderMax ? _ThrottleSliderMax->transform()->position().y : 1.0f;
        // The height of the touch between the two markers is the throttle: with low = 1 and high =
        // 3, a touch at 2.5 gives 0.75. Markers at the same height would divide by zero, so they
        // give full throttle.
        _Throttle = high != low ? std::clamp((point.y - low) / (high - low), 0.0f, 1.0f) : 1.0f;
    } else if (hit == _BrakeButton.Get()) {
        _Brake = 1.0f;
    } else if (hit == _HandBrakeButton.Get()) {
        _HandBrake = 1.0f;
    } else if (hit == _StartEngineButton.Get()) {
        if (down) _StartEngine = !_StartEngine;
    } else if (hit == _ClutchButton.Get()) {
        _Clutch = 1.0f;
    } else if (hit == _shifterArea.Get()) {
        // With automatic reverse the car picks the gear itself, so touches on the selector are
        // ignored.
        if (!_autoReverse) {
            _shifterMousePos = point;
            _shifterPressed = true;
        }
    } else if (hit == _leftArrow.Get() || hit == _rightArrow.Get()) {
        const bool left = hit == _leftArrow.Get();
        // Scaled by the frame time, so a held arrow turns equally fast at any frame rate until it
        // reaches kArrowLimit.
        _angle = std::clamp(_angle + dt * (left ? kArrowSpeed : -kArrowSpeed), -kArrowLimit, kArrowLimit);
        _AccumRot = _angle;
        _WantRotate = true;
        _MouseReference = screen;
        if (down) _drag.Grab();
    } else if (hit == _btnRotate.Get()) {
        if (_controls) _controls->rotate = true;
    }
}

void GuiJoystick::PointerDown(const engine::Vector3& screen, int fingerId) {
    engine::Vector3 point(0.0f);
    engine::GameObject* hit = CastRay(screen, point);
    if (hit == nullptr) return;
    // The lever is dragged rather than held, so it remembers which finger took it; later moves and
    // the release are matched against that id.
    if (hit == _shiftGearPointer.Get()) {
        _canMoveShiftGearPointer = true;
        _pointerId = fingerId;
        return;
    }
    HoldControl(hit, screen, point, true);
}

// The ray is cast again on each move, so a finger that slides from one control to another releases
// the first and presses the second.
void GuiJoystick::PointerMove(const engine::Vector3& screen, int fingerId) {
    engine::Vector3 point(0.0f);
    if (engine::GameObject* hit = CastRay(screen, point); hit && hit != _StartEngineButton.Get())
        HoldControl(hit, screen, point, false);
    // The lever follows only the finger that took it, and goes on following it after the finger
    // has left the knob.
    if (!_canMoveShiftGearPointer || fingerId != _pointerId) return;
    engine::GameObject* group = _shiftGearDownUp.Get();
    engine::GameObject* knob = _shiftGearPointer.Get();
    if (group == nullptr || knob == nullptr) return;
    const float y = std::clamp(ToWorld(screen, group).y - group->transform()->position().y, _minYPos, _maxYPos);
    knob->transform()->SetLocalPosition({0.0f, y, -0.4f});
    // The arm tilts with the knob, 27 degrees per unit of height: y = 0.5 gives -13.5 degrees.
    if (engine::GameObject* arm = _palanca.Get()) arm->transform()->SetLocalEulerAngles({-27.0f * y, 0.0f, 0.0f});
}

// The camera, special and gear buttons act on release and only if the finger is still over them,
// so sliding off cancels the press.
void GuiJoystick::PointerUp(const engine::Vector3& screen, int fingerId) {
    _drag.Release();
    _WantRotate = false;
    engine::Vector3 point(0.0f);
    engine::GameObject* hit = CastRay(screen, point);
    if (hit != nullptr) {
        if (hit == _btnCamera.Get()) {
            changeCamera();
        } else if (hit == _btnSpecial.Get()) {
            if (_controls) _controls->special = true;
        } else if (_carDriveTrain != nullptr && (hit == _gearUp.Get() || hit == _gearDown.Get())) {
            const int gear = _carDriveTrain->gear + (hit == _gearUp.Get() ? 1 : -1);
            // Keeps the gear a valid index into gearRatios: with 7 ratios 0 to 6 are accepted, and
            // a step past either end is ignored.
            if (gear >= 0 && gear < static_cast<int>(_carDriveTrain->gearRatios.size())) setGear(gear);
            engine::Log::Debug(fmt::format("_carDriveTrain.gear: {}", _carDriveTrain->gear));
        }
    }
    if (_canMoveShiftGearPointer && fingerId == _pointerId) {
        _canMoveShiftGearPointer = false;
        _pointerId = -1;
        // The height is read before ReturnLever starts, since that routine moves the knob back
        // toward zero and the shift would be lost.
        const float y = _shiftGearPointer ? _shiftGearPointer->transform()->localPosition().y : 0.0f;
        StartRoutine(ReturnLever());
        const int shift = LeverShift(y);
        if (shift < 0) downGear();
        else if (shift > 0) upGear();
    }
}

// Brings the shift lever back to rest over several frames, first the knob together with its arm,
// then what is left of the arm's tilt. It ends early if the knob is gone.
engine::Routine GuiJoystick::ReturnLever() {
    constexpr float kArmSpeed = 51.0f;
    while (true) {
        engine::GameObject* knob = _shiftGearPointer.Get();
        if (knob == nullptr) co_return;
        const float y = knob->transform()->localPosition().y;
        // The knob moves 0.15 per frame, whatever the frame time, and stops once less than a step
        // remains, so it cannot swing past zero. From 0.5 it goes to 0.35, 0.2 and 0.05, where the
        // loop ends.
        if (std::fabs(y) <= 0.15f) break;
        knob->transform()->SetLocalPosition({0.0f, y - std::copysign(0.15f, y), -0.4f});
        if (engine::GameObject* arm = _palanca.Get()) {
            const float x = arm->transform()->localEulerAngles().x;
            const float step = kArmSpeed * engine::Time::deltaTime();
            // A tilt of -20 may be read back as 340, so the half of the circle tells which way is
            // upright: above 180 the angle grows toward 360, otherwise it falls toward 0.
            arm->transform()->SetLocalEulerAngles({Positive(x) > 180.0f ? x + step : x - step, 0.0f, 0.0f});
        }
        co_await engine::NextFrame();
    }
    while (engine::GameObject* arm = _palanca.Get()) {
        const float x = Positive(arm->transform()->localEulerAngles().x);
        // Within 3 degrees of upright the rest is not animated; the line after the loop sets it to
        // zero.
        if (x <= 3.0f) break;
        const float step = kArmSpeed * engine::Time::deltaTime();
        // Above 300 the arm leans the other way: turning up brings it to 360, that is upright.
        arm->transform()->SetLocalEulerAngles({x > 300.0f ? std::min(x + step, 360.0f) : std::max(x - step, 0.0f), 0.0f, 0.0f});
        // Ends here instead of reading the angle again, because 360 and 0 are the same rotation
        // and the value read back could be either.
        if (x > 300.0f && x + step >= 360.0f) break;
        co_await engine::NextFrame();
    }
    if (engine::GameObject* arm = _palanca.Get()) arm->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // Also takes the knob back from the dragging depth of -0.4 to its resting depth of -1.
    if (engine::GameObject* knob = _shiftGearPointer.Get()) knob->transform()->SetLocalPosition({0.0f, 0.0f, -1.0f});
}

void GuiJoystick::Steer(float dt) {
    engine::GameObject* wheel = _SteeringWheelButton.Get();
    if (_WantRotate) {
        // While the wheel is held its angle comes from the finger, and the return to centre below
        // is skipped, so the two do not work against each other.
        WheelDrag();
    } else if (wheel == nullptr || Positive(wheel->transform()->localEulerAngles().z) >= 1.0f) {
        // Back to centre, faster the faster the car goes, until the wheel reads under a degree.
        _angle = IngameDirectionController::ReturnStep(_angle, dt, _releaseVelocity, _carVelocity);
        _AccumRot = _angle;
    }
    // Both wheel pictures get the same angle, so they match whichever one is shown.
    if (wheel != nullptr) wheel->transform()->SetLocalEulerAngles({0.0f, 0.0f, _AccumRot});
    if (engine::GameObject* off = _steeringDisabled.Get()) off->transform()->SetLocalEulerAngles({0.0f, 0.0f, _AccumRot});
}

void GuiJoystick::WheelDrag() {
    engine::GameObject* wheel = _SteeringWheelButton.Get();
    if (wheel == nullptr || !_GuiCamera) return;
    // Finger and wheel compared in world space, on the wheel's plane.
    const engine::Vector3 w = ToWorld(_MouseReference, wheel) - wheel->transform()->position();
    // The drag gets the finger's offset from the wheel's centre and the current angle, and its
    // result replaces the angle. The offset is relative, so the wheel may stand at either side of
    // the screen.
    _angle = _drag.Turn(_angle, glm::vec2(w.x, w.y), _angleLimit);
    _AccumRot = _angle;
}

// Decides the gear and the knob's height in one of three ways: from the finger while it is
// pressed, from the car with automatic reverse, or by snapping to the nearest position once after
// release.
void GuiJoystick::GearSelector(float dt) {
    engine::GameObject* area = _shifterArea.Get();
    CarController* car = _car.Get();
    if (area != nullptr) {
        const bool show = car != nullptr && !_autoReverse && SelectorVisible(area->activeSelf(), _carVelocity);
        if (area->activeSelf() != show) area->SetActive(show);
    }
    std::vector<float> ys;
    // An empty slot gets a height far out of reach instead of being skipped, so the indices in ys
    // still match _gearPositions.
    for (const auto& position : _gearPositions) ys.push_back(position ? position->transform()->position().y : 1e9f);
    auto nameAt = [&](int index) { return index >= 0 && _gearPositions[index] ? _gearPositions[index]->name() : std::string(); };
    const float a = _shifterMousePos.y;
    if (_shifterPressed) {
        _nearGearFinded = false;
        // The knob follows the finger freely while the gear is already the nearest one, so the
        // choice can change before release.
        _shifterTarget = a;
        if (const std::string name = nameAt(NearestGear(a, ys)); !name.empty()) _gear = name;
    } else if (_autoReverse && car != nullptr) {
        // Here _gear only reflects the car's target gear: 0 is "R", 1 is "N" and anything else
        // "D". WriteRecord does not send it back in this mode.
        _gear = car->TargetGear() == 0 ? "R" : (car->TargetGear() == 1 ? "N" : "D");
        for (std::size_t i = 0; i < _gearPositions.size(); ++i)
            if (nameAt(static_cast<int>(i)) == _gear) _shifterTarget = ys[i];
    } else if (!_nearGearFinded) {
        const int nearest = NearestGear(a, ys);
        if (nearest >= 0) {
            _shifterTarget = ys[nearest];
            _gear = nameAt(nearest);
        }
        // Set even if no position was found, so the search runs once per release and not each
        // frame.
        _nearGearFinded = true;
    }
    if (!_gearPositions.empty()) _shifterTarget = std::clamp(_shifterTarget, _shifterDownLimit, _shifterUpLimit);
    if (engine::GameObject* knob = _shifter.Get()) {
        const engine::Vector3 p = knob->transform()->position();
        // Covers a share of the remaining distance each frame: at 0.02 s that is a fifth. The
        // clamp stops a long frame, above 0.1 s, from carrying the knob past its target.
        knob->transform()->SetPosition({p.x, p.y + (_shifterTarget - p.y) * std::clamp(dt * 10.0f, 0.0f, 1.0f), p.z});
    }
}

// Hands the frame's input to the car, so it must run after the touches, the steering and the
// selector have settled their values.
void GuiJoystick::WriteRecord() {
    CarController* car = _car.Get();
    if (!_controls || car == nullptr) return;
    _controls->throttleInput = _Throttle;
    _controls->brakeInput = _Brake;
    _controls->steerInput = SteerValue();
    _controls->handbrakeInput = _HandBrake;
    // With automatic reverse _gear was derived from the car, so writing it back would feed the car
    // its own state as a request.
    if (!_autoReverse) _controls->gearInput = _gear;
    _carVelocity = car->veloKmh;
}

void GuiJoystick::GearLights() {
    const engine::Ref<engine::GameObject>* lights[] = {&_P, &_R, &_N, &_D};
    // All lights go off before one goes on, so a change of gear leaves no old light burning. A
    // gear without a matching name leaves all four dark.
    for (const auto* light : lights) Show(*light, false);
    for (int i = 0; i < 4; ++i)
        if (_gear == kGearNames[i]) Show(*lights[i], true);
}

void GuiJoystick::CoinCounter() {
    // The counter is given the total score, not the gain since the last frame. The text adds it to
    // the money read when the screen was first enabled.
    const int shown = _coins.Step(static_cast<float>(HudGame::TotalScore()));
    if (engine::TextMesh* text = _textMoney.Get())
        text->SetText(Configuration::NumberToString(_moneyCount + static_cast<float>(shown), 0));
}

void GuiJoystick::Mirror() {
    engine::GameObject* camera = _cameraRetrovisor.Get();
    // The mirror is shown in reverse only, and only while the drivetrain reports that it can
    // shift.
    const bool show = _gear == "R" && _carDriveTrain != nullptr && _carDriveTrain->canShift && _active;
    // The camera's own state is the reference when there is one, and the mirror picture's
    // otherwise. Both are switched together, and only on a change.
    const bool current = camera ? camera->activeSelf() : MirrorShown();
    if (current == show) return;
    if (camera) camera->SetActive(show);
    Show(_espejo, show);
}

void GuiJoystick::Dashboard(float dt) {
    CarController* car = _car.Get();
    if (car == nullptr) return;
    if (engine::TextMesh* speed = _txtVelocidad.Get()) speed->SetText(Configuration::NumberToString(car->veloKmh, 0));
    if (_carDriveTrain != nullptr) {
        const float r = TachoReading(_carDriveTrain->rpm(), _carDriveTrain->maxRPM);
        // In the highest gear there is nothing to shift up to: with 6 ratios gear 5 is the last
        // index, so the two upshift signs stay off however high the revs are.
        const bool notTop = _carDriveTrain->gear < static_cast<int>(_carDriveTrain->gearRatios.size()) - 1;
        Show(_arrowTacometro, r > 0.8f && notTop);
        Show(_shiftGearUp, r > 0.8f && notTop);
        Show(_shiftGearDown, r < 0.45f);
        if (engine::GameObject* needle = _tacometroMask.Get()) {
            float current = Positive(needle->transform()->localEulerAngles().z);
            const float target = TachoTarget(r);
            // Moves a share of the gap equal to the frame time, so at 0.02 s the needle covers 2
            // percent per frame and trails the revs smoothly. The speed needle below is set
            // directly.
            current += (target - current) * std::clamp(dt, 0.0f, 1.0f);
            needle->transform()->SetLocalEulerAngles({0.0f, 0.0f, current});
        }
    }
    if (engine::GameObject* needle = _velocimetroMask.Get())
        needle->transform()->SetLocalEulerAngles({0.0f, 0.0f, SpeedNeedleAngle(car->veloKmh, _maxSpeed)});
    // Shows the gear the car is heading for, which the text can reach before the drivetrain's
    // current gear does.
    if (engine::TextMesh* gear = _txtCambio.Get()) gear->SetText(GearText(car->TargetGear()));
}
