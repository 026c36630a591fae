/*
 * Shows the mirror panel in reverse and hides it in any other gear, polling the car's target gear
 * each frame. The panel's resulting state is also published through a static flag that hides the
 * guidance arrow.
 */
#include "vehicle/RearViewController.h"

#include "engine/core/GameObject.h"
#include "vehicle/ArrowRotAndPos.h"
#include "engine/core/TypeBuilder.h"
#include "vehicle/CarController.h"
#include "vehicle/HudGame.h"

void RearViewController::Reflect(engine::TypeBuilder<RearViewController>& type) {
    type.Field("_espejo", &RearViewController::_espejo);
}

void RearViewController::OnEnable() {
    if (_carController) _initialized = true;
}

void RearViewController::CarInitialized() {
    _carController = HudGame::PlayerCar();
    _enabled = _espejo && _espejo->activeSelf();
    _initialized = true;
}

void RearViewController::Update() {
    if (!_initialized || !_espejo) return;
    CarController* car = _carController.Get();
    if (car == nullptr) return;
    const bool shown = _espejo->activeSelf();
    // Showing requires that the car can shift, hiding does not; gear 1, neutral, already counts as
    // leaving reverse.
    if (car->targetGear == 0 && car->GetCanShift() && !shown) _espejo->SetActive(true);
    else if (car->targetGear > 0 && shown) _espejo->SetActive(false);
    _enabled = _espejo->activeSelf();
    // The guidance arrow would stand in the mirror's picture.
    ArrowRotAndPos::hiddenArrow = _enabled;
}
