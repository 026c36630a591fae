/*
 * Drives a thruster's colour, emission and sound from one number, the glow share that Glow makes
 * of wheel speed and gear. OnEnable collects the car, the sound and the base colour once; Update
 * then replaces that colour's alpha and passes it on.
 */
#include "vehicle/ThrusterMaterialControl.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/Drivetrain.h"
#include "vehicle/CarController.h"
#include "vehicle/CarModelPart.h"

void ThrusterMaterialControl::Reflect(engine::TypeBuilder<ThrusterMaterialControl>& type) {
    type.Field("_material", &ThrusterMaterialControl::_material);
}

// The share has no upper bound: 25 gives 0.5 and 75 gives 1.5. Only gear 0 silences it.
float ThrusterMaterialControl::Glow(float speed, int gear) { return gear != 0 ? speed / kFullSpeed : 0.0f; }

void ThrusterMaterialControl::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    _car = GetComponentInParent<CarController>(true);
    _audio = GetComponent<engine::AudioSource>();
    if (CarModelPart* part = _material.Get()) _color = part->_color;
}

void ThrusterMaterialControl::Update() {
    const CarController* car = _car.Get();
    const engine::Drivetrain* drivetrain = car ? car->getDrivetrain() : nullptr;
    // Without a drivetrain the last glow and volume stay as they are.
    if (drivetrain == nullptr) return;
    const float x = Glow(std::fabs(drivetrain->wheelTireVelocity()), drivetrain->gear);
    _color.a = x;
    // Sound is set before the renderer check, so a thruster without a glowing piece still hums.
    if (engine::AudioSource* audio = _audio.Get()) {
        audio->volume = x;
        audio->pitch = 1.0f + x;
    }
    CarModelPart* part = _material.Get();
    engine::MeshRenderer* renderer = part ? part->renderer() : nullptr;
    if (renderer == nullptr) return;
    engine::Material& material = renderer->material();
    material.color = {_color.r, _color.g, _color.b, _color.a};
    // The glow is emitted light: it fades with the alpha instead of staying lit behind it.
    material.emission = glm::vec3(_color.r, _color.g, _color.b) * std::clamp(x, 0.0f, 1.0f);
    // The alpha set above shows only on a material that is drawn blended.
    material.transparent = true;
}
