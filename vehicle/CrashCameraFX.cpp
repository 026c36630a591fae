/*
 * Watches the bound car's collision state each frame and turns the start of a crash into an image
 * opacity. The opacity then decays over the following frames. InitializeCrashFX has to run first,
 * since Update does nothing until a car is bound.
 */
#include "vehicle/CrashCameraFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiImage.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"

namespace {
constexpr float kOpacityPerDamage = 5.0f;
constexpr float kFadeRate = 10.0f;
constexpr float kVisible = 0.01f;
}  // namespace

void CrashCameraFX::Reflect(engine::TypeBuilder<CrashCameraFX>& type) {
    type.Field("_imageCrash", &CrashCameraFX::_imageCrash);
}

float CrashCameraFX::StartOpacity(float lastCollisionFactor) {
    // A factor of 0.1 gives 0.5; from 0.2 upwards the flash is fully opaque.
    return engine::Mathf::Clamp01(lastCollisionFactor * kOpacityPerDamage);
}

void CrashCameraFX::InitializeCrashFX() {
    CarController* car = HudGame::PlayerCar();
    _car = car ? car->GetComponent<CarCollision>() : nullptr;
    _carCollided = false;
    _alphaEfectoChoque = 0.0f;
    SetAlpha(0.0f);
    _initialized = true;
}

void CrashCameraFX::ActiveCrashFX(bool active) {
    if (active) return;
    SetAlpha(0.0f);
    _car = nullptr;
}

void CrashCameraFX::SetAlpha(float alpha) {
    if (engine::UiImage* image = _imageCrash.Get()) image->color.a = alpha;
}

void CrashCameraFX::Update() {
    if (!_initialized) return;
    CarCollision* car = _car.Get();
    if (!car) return;
    // Re-arms once the contact ends, so one long contact flashes a single time.
    if (_carCollided && !car->InCollision()) _carCollided = false;
    if (!_carCollided && car->InCollision()) {
        _carCollided = true;
        _alphaEfectoChoque = StartOpacity(car->LastCollisionFactor());
        return;
    }
    // At 0.02 s a frame, a fifth of the opacity goes; the clamp keeps a long frame from
    // overshooting zero.
    _alphaEfectoChoque += (0.0f - _alphaEfectoChoque) * engine::Mathf::Clamp01(engine::Time::deltaTime() * kFadeRate);
    if (_alphaEfectoChoque > kVisible) SetAlpha(_alphaEfectoChoque);
}
