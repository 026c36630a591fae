/*
 * Mirrors one ramp's stored flag onto its deck and spends the ramp on the first car contact. With
 * no ramp store set in `TrafficContext` the flag reads false, so the deck is hidden and the
 * trigger does nothing.
 */
#include "city/RampController.h"

#include "city/CityLayers.h"
#include "city/TrafficContext.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

void RampController::Reflect(engine::TypeBuilder<RampController>& type) {
    type.Field("_id", &RampController::_id).Field("_ramp", &RampController::_ramp).Method("Init", &RampController::Init);
}

void RampController::OnEnable() {
    // Later enables keep the state in hand; only a direct `Init` call reads the store again.
    if (_enabledOnce) return;
    _enabledOnce = true;
    Init();
}

void RampController::Init() {
    _active = TrafficContext::RampActive(_id);
    if (_ramp) _ramp->SetActive(_active);
}

void RampController::OnTriggerEnter(engine::Collider& other) {
    if (!_active || !other.gameObject()->CompareTag(CityTags::kCar)) return;
    // Spent and stored before the event, so a listener that fails cannot leave it live.
    _active = false;
    if (_ramp) _ramp->SetActive(false);
    TrafficContext::SetRampActive(_id, false);
    GameMessenger::Broadcast(GameMessageType::ramp, 1);
}
