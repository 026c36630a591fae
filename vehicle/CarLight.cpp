#include "vehicle/CarLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "vehicle/CarController.h"

void CarLight::Reflect(engine::TypeBuilder<CarLight>& type) {
    type.Field("_Backlights", &CarLight::_Backlights).Field("_car", &CarLight::_car);
}

void CarLight::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    if (!_car) _car = GetComponentInParent<CarController>(true);
    // Marked lit, so the first frame puts lamps that start switched on in step with the brake.
    _active = true;
}

void CarLight::Update() {
    const CarController* car = _car.Get();
    if (car == nullptr) return;
    const bool on = car->brake > 0.0f;
    if (on == _active) return;
    _active = on;
    if (engine::GameObject* lamps = _Backlights.Get()) lamps->SetActive(on);
}
