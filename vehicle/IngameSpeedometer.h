#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "vehicle/BaseIngameUIComponent.h"

namespace engine {
class GameObject;
class Text;
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// The HUD's speed and gear read-out with the tachometer and the shift-up hint.
class IngameSpeedometer : public BaseIngameUIComponent {
public:
    static void Reflect(engine::TypeBuilder<IngameSpeedometer>& type);

    engine::Ref<engine::Text> _textTacometro, _textGear;
    engine::Ref<engine::UiImage> _shiftFeedback, _leverGlow, _tachometer, _rpmMeter;

    void ShowPause() override {}
    void HidePause() override {}
    void GameInitialized() override {}
    void GameFinished() override {}
    void CarInitialized() override;
    void ControlsInitialized() override {}

    /// "R" for gear 0, "N" for 1, otherwise the forward gear's number (gear - 1).
    static std::string SetGearOnScreen(int gear);
    bool ActiveFeedback() const { return _activeFeedback; }

protected:
    void OnEnable() override;
    void OnDisable() override { _initialized = false; }
    void Update() override;

private:
    engine::Ref<CarController> _carController;
    bool _activeFeedback = false;
    bool _initialized = false;
};
