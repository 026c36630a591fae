#include "vehicle/ThrottleButton.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"

// The pedal is a button of the HUD's kind: its highlight and press fields come from there.
void ThrottleButton::Reflect(engine::TypeBuilder<ThrottleButton>& type) { type.Inherit<BaseButtonInputIngame>(); }

void ThrottleButton::Update() {
    CarController* car = HudGame::PlayerCar();
    if (car == nullptr) return;
    if (const auto& controls = car->Controls()) controls->throttleInput = Pressed() ? 1.0f : 0.0f;
}
