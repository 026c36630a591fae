#include "city/LimitsController.h"

#include "city/CityLayers.h"
#include "city/TrafficContext.h"
#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

void LimitsController::Reflect(engine::TypeBuilder<LimitsController>& type) { (void)type; }

void LimitsController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(CityTags::kCar)) return;
    // The run answers whether this starts a fall; one already under way is the same fall.
    if (!TrafficContext::FallIntoWater()) return;
    Configuration::Instance().IsFallInWater = true;
    GameMessenger::Broadcast(GameMessageType::swimmingCar);
}
