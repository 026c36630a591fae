#include "vehicle/ThrottleButton.h"

#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"

void ThrottleButton::Update() {
    CarController* car = HudGame::PlayerCar();
    if (car == nullptr) return;
    if (const auto& controls = car->Controls()) controls->throttleInput = Pressed() ? 1.0f : 0.0f;
}
