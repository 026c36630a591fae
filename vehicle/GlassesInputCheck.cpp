/*
 * Collects presses on a car's side windows and breaks one window when two presses fall within the
 * time limit. Presses come from touches in the menu scene and from the car's input record
 * elsewhere. Both go through Press, which starts a routine that waits for the second one. The
 * routine calls Shatter when the pair is complete and then resets the count. Once a window has
 * shattered, no further presses are taken.
 */
#include "vehicle/GlassesInputCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/GlassEffect.h"

namespace {
constexpr float kTouchRayLength = 20.0f;
constexpr int kLeft = 0;
constexpr int kRight = 1;
}  // namespace

void GlassesInputCheck::Reflect(engine::TypeBuilder<GlassesInputCheck>& type) {
    type.Field("_particles", &GlassesInputCheck::_particles)
        .Field("_carController", &GlassesInputCheck::_carController)
        .Field("_glasses", &GlassesInputCheck::_glasses)
        .Field("_shatteredGlassesLeft", &GlassesInputCheck::_shatteredGlassesLeft)
        .Field("_shatteredGlassesRight", &GlassesInputCheck::_shatteredGlassesRight)
        .Field("_blockObject", &GlassesInputCheck::_blockObject)
        .Field("_timeDoubleTap", &GlassesInputCheck::_timeDoubleTap)
        .Field("_LayerMask", &GlassesInputCheck::_LayerMask)
        .Field("_GuiCamera", &GlassesInputCheck::_GuiCamera);
}

void GlassesInputCheck::OnEnable() {
    // Binding happens on the first enable only; later enables keep the references and the scene
    // choice.
    if (_bound) return;
    _bound = true;
    if (!_carController) _carController = GetComponentInParent<CarController>(true);
    if (CarController* car = _carController.Get())
        if (ControlsManager* registry = ControlsManager::Instance()) _controls = registry->GetControls(car->Id());
    _isInGame = engine::SceneManager::Instance().GetActiveScene().name() != "SceneMenu";
    if (!_GuiCamera) {
        // The loop has no early exit, so the last camera tagged MainCamera wins if there are
        // several.
        for (engine::Camera* camera : engine::Camera::allCameras())
            if (camera->CompareTag("MainCamera")) _GuiCamera = camera;
    }
}

void GlassesInputCheck::Update() {
    if (_isShattered) return;
    if (!_isInGame) {
        ReadTouches();
        return;
    }
    // The record may be created after this car woke (the run creates it at spawn).
    if (!_controls)
        if (CarController* car = _carController.Get(); car && car->Controls()) _controls = car->Controls();
    if (_controls && _controls->special) Press(kLeft);
}

void GlassesInputCheck::Press(int side) {
    if (_isShattered) return;
    // The latest press decides the side: left, then right within the limit, shatters the right
    // window.
    _sideGlass = side;
    // Only a press that finds the count at zero starts a routine, so one wait covers the pair.
    if (_count == 0) StartRoutine(DoubleTapCheck());
    ++_count;
}

engine::GameObject* GlassesInputCheck::TouchedObject(const engine::Vector3& screen) const {
    engine::Camera* camera = _GuiCamera.Get();
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!camera || !physics) return nullptr;
    const auto ray = camera->ScreenPointToRay(screen);
    // The windows' touch targets are triggers, so they take no part in the car's collisions.
    auto hit = physics->Raycast(ray.origin, ray.direction, kTouchRayLength, _LayerMask, engine::QueryTriggers::Collide);
    // A ray that hits nothing gives null, which ReadTouches treats as no window.
    return hit && hit->collider ? hit->collider->gameObject() : nullptr;
}

void GlassesInputCheck::ReadTouches() {
    const engine::Input& input = engine::InputModule::Active();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        const engine::Vector3 screen(touch.position, 0.0f);
        if (touch.phase == engine::TouchPhase::Began) {
            // Remembered until the release, so a finger that slides from one window to the other
            // makes no press.
            _btnPressed = TouchedObject(screen);
        } else if (touch.phase == engine::TouchPhase::Ended) {
            engine::GameObject* released = TouchedObject(screen);
            engine::GameObject* pressed = _btnPressed.Get();
            if (released && released == pressed) {
                if (released == _shatteredGlassesLeft.Get()) Press(kLeft);
                else if (released == _shatteredGlassesRight.Get()) Press(kRight);
            }
            _btnPressed = nullptr;
        }
    }
}

engine::Routine GlassesInputCheck::DoubleTapCheck() {
    float elapsed = 0.0f;
    // Ends at the second press or at the time limit. With a limit of 0.4 s and frames of 0.15 s, a
    // lone press is given up on the third frame.
    while (elapsed < _timeDoubleTap && _count < 2) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (_count >= 2) Shatter();
    // After a lone press this lets the next one start a new pair.
    _count = 0;
}

void GlassesInputCheck::Shatter() {
    // Set before the effect is looked up, so input stops even if the window has none.
    _isShattered = true;
    engine::GameObject* window = _sideGlass == kRight ? _shatteredGlassesRight.Get() : _shatteredGlassesLeft.Get();
    if (auto* effect = window ? window->GetComponent<GlassEffect>() : nullptr) effect->GlassCrashEffect(_carController.Get());
}
