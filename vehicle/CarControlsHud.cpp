/*
 * Polls the unflip button's own active flag in Update and gives the camera button the opposite
 * state, calling SetActive just when the two disagree; with either reference unset it changes
 * nothing.
 */
#include "vehicle/CarControlsHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

void CarControlsHud::Reflect(engine::TypeBuilder<CarControlsHud>& type) {
    type.Field("rotateCar", &CarControlsHud::rotateCar).Field("rotateCam", &CarControlsHud::rotateCam);
}

void CarControlsHud::Update() {
    engine::GameObject* unflip = rotateCar.Get();
    engine::GameObject* camera = rotateCam.Get();
    if (unflip == nullptr || camera == nullptr) return;
    const bool show = !unflip->activeSelf();
    if (camera->activeSelf() != show) camera->SetActive(show);
}
