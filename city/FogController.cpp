/*
 * Writes this trigger's `fog` into the global render settings; leaving changes nothing, so the
 * value holds until something else sets it.
 */
#include "city/FogController.h"

#include "city/CityLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"

void FogController::Reflect(engine::TypeBuilder<FogController>& type) { type.Field("fog", &FogController::fog); }

void FogController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag(CityTags::kCar)) engine::RenderSettings::fog = fog;
}
