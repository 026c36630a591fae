/*
 * Shows the player car's speed, revs and gear on the HUD and switches the shift-up hints,
 * refreshed every frame from the bound car. CarInitialized binds the car and starts the updates;
 * disabling stops them, and enabling resumes them by itself only if the bound car already has a
 * drivetrain.
 */
#include "vehicle/IngameSpeedometer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/vehicle/Drivetrain.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"
#include "vehicle/HudText.h"

void IngameSpeedometer::Reflect(engine::TypeBuilder<IngameSpeedometer>& type) {
    type.Field("_textTacometro", &IngameSpeedometer::_textTacometro)
        .Field("_textGear", &IngameSpeedometer::_textGear)
        .Field("_shiftFeedback", &IngameSpeedometer::_shiftFeedback)
        .Field("_leverGlow", &IngameSpeedometer::_leverGlow)
        .Field("_tachometer", &IngameSpeedometer::_tachometer)
        .Field("_rpmMeter", &IngameSpeedometer::_rpmMeter);
}

std::string IngameSpeedometer::SetGearOnScreen(int gear) {
    if (gear == 0) return "R";
    if (gear == 1) return "N";
    return std::to_string(gear - 1);
}

void IngameSpeedometer::OnEnable() {
    if (_carController && _carController->getDrivetrain() != nullptr) _initialized = true;
}

void IngameSpeedometer::CarInitialized() {
    _carController = HudGame::PlayerCar();
    _initialized = true;
}

void IngameSpeedometer::Update() {
    if (!_initialized) return;
    CarController* car = _carController.Get();
    if (car == nullptr) return;
    if (_textTacometro) _textTacometro->text = std::to_string(HudText::RoundHalfEven(car->veloKmh));
    // The drivetrain is bound at the car's first frame, which may come after the HUD's.
    if (const engine::Drivetrain* drivetrain = car->getDrivetrain()) {
        const float r = drivetrain->maxRPM > 0.0f ? drivetrain->rpm() / drivetrain->maxRPM : 0.0f;
        // At 6300 of 7000 rpm r is 0.9, so the hint lights, except in top gear, where no upshift
        // is left.
        _activeFeedback = r > 0.8f && drivetrain->gear < drivetrain->topGear();
        if (_shiftFeedback) _shiftFeedback->gameObject()->SetActive(_activeFeedback);
        if (_leverGlow) _leverGlow->gameObject()->SetActive(_activeFeedback);
        if (_tachometer) _tachometer->fillAmount = r;
        const float maxSpeed = car->GetMaxSpeed();
        // This gauge follows road speed, not revs, and top speed fills half the image: 100 of 200
        // km/h gives 0.25.
        if (_rpmMeter) _rpmMeter->fillAmount = maxSpeed > 0.0f ? car->veloKmh / maxSpeed * 0.5f : 0.0f;
    }
    // Taken from the car, not the drivetrain, so the gear shows even before the drivetrain is
    // bound.
    if (_textGear) _textGear->text = SetGearOnScreen(car->targetGear);
}
