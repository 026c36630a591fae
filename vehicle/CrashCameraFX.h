#pragma once
#include "engine/core/Ref.h"
#include "vehicle/BaseIngameUIComponent.h"

namespace engine {
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine
class CarCollision;

/// The HUD's crash flash: a full-screen image that lights up on each crash of the player's car,
/// as strongly as the crash was hard (five times its damage share, at most opaque), and fades out.
class CrashCameraFX : public BaseIngameUIComponent {
public:
    static void Reflect(engine::TypeBuilder<CrashCameraFX>& type);

    /// Binds the player car's crash detection, makes the image transparent and starts the flashes.
    void InitializeCrashFX();
    /// False makes the image transparent and unbinds the car (the flashes stop); true does nothing.
    void ActiveCrashFX(bool active);
    /// The flash opacity a crash of `lastCollisionFactor` starts at.
    static float StartOpacity(float lastCollisionFactor);
    float Opacity() const { return _alphaEfectoChoque; }

    void ShowPause() override {}
    void HidePause() override {}
    void GameInitialized() override {}
    void GameFinished() override {}
    void CarInitialized() override { InitializeCrashFX(); }
    void ControlsInitialized() override {}

    engine::Ref<engine::UiImage> _imageCrash;

protected:
    void Update() override;

private:
    void SetAlpha(float alpha);

    engine::Ref<CarCollision> _car;
    bool _carCollided = false;
    float _alphaEfectoChoque = 0.0f;
    bool _initialized = false;
};
