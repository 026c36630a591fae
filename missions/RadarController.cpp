/*
 * Runs one speed camera from a live flag stored under `_id`. Init copies that flag into `_active`,
 * Update swaps the two lamps while it is set, and a trigger entry by an object tagged "Car" hands
 * the car's speed to Pass. A paying Pass clears both the member and the stored flag, so later
 * passes return at once until Init reads a live flag again.
 */
#include "missions/RadarController.h"

#include "city/TrafficContext.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "garage/MyStore.h"
#include "missions/GuiMinimap.h"
#include "missions/GuiSpeedRadar.h"
#include "ui/FadeScreen.h"
#include "ui/GuiManager.h"
#include "vehicle/CarController.h"

namespace {
constexpr float kBlinkSeconds = 0.5f;
}

void RadarController::Reflect(engine::TypeBuilder<RadarController>& type) {
    type.Field("_id", &RadarController::_id)
        .Field("_reward", &RadarController::_reward)
        .Field("_lights", &RadarController::_lights)
        .Field("_red", &RadarController::_red)
        .Field("_blue", &RadarController::_blue)
        .Method("Init", &RadarController::Init);
}
CITYDRIVE_REGISTER_COMPONENT(RadarController)

void RadarController::OnEnable() {
    // Later enables keep the blink state as it was; only a direct call to Init reads the stored
    // flag again.
    if (_enabledOnce) return;
    _enabledOnce = true;
    Init();
    _flash = engine::GameObject::FindObjectOfType<FadeScreen>(true);
}

void RadarController::Init() {
    _active = TrafficContext::RadarActive(_id);
    ShowLights();
    _blinking = _active;
    _redStep = true;
    _blinkTime = 0.0f;
}

void RadarController::ShowLights() {
    if (_lights) _lights->SetActive(_active);
}

void RadarController::Update() {
    if (!_blinking) return;
    // Reached once after Pass has spent the camera: it ends the blinking, and later frames return
    // above.
    if (!_active) {
        _blinking = false;
        if (_lights) _lights->SetActive(false);
        return;
    }
    _blinkTime += engine::Time::deltaTime();
    // The timer restarts from zero without carrying the remainder, so with 0.2 s frames the lamps
    // swap every 0.6 s.
    if (_blinkTime <= kBlinkSeconds) return;
    if (_red) _red->SetActive(_redStep);
    if (_blue) _blue->SetActive(!_redStep);
    _redStep = !_redStep;
    _blinkTime = 0.0f;
}

void RadarController::OnTriggerEnter(engine::Collider& other) {
    if (!_active || !other.gameObject()->CompareTag("Car")) return;
    CarController* car = other.gameObject()->GetComponentInParent<CarController>();
    // A tagged object with no CarController above it counts as 0 km/h, which can only show the
    // popup.
    Pass(car ? car->VeloKmh() : 0.0f);
}

void RadarController::Pass(float kmh) {
    if (!_active) return;
    GuiManager* screens = GuiManager::Instance();
    engine::GameObject* popupObject = screens ? screens->AddGui("GuiNewSpeedRadar") : nullptr;
    GuiSpeedRadar* popup = popupObject ? popupObject->GetComponent<GuiSpeedRadar>() : nullptr;
    // Strictly above: exactly 200 does not pay, while 200.6 pays and the popup shows 200, since
    // the cast drops the fraction.
    if (kmh > kPayingSpeedKmh) {
        // Spent first and stored, so a crash further on can never pay the same camera twice.
        _active = false;
        TrafficContext::SetRadarActive(_id, false);
        GameMessenger::Broadcast(GameMessageType::radar, 1);
        if (popup) popup->setVelocity(static_cast<int>(kmh), _reward, true);
        // The flash, the store and the minimap are each optional: a run without one still pays.
        if (_flash) _flash->Flash();
        if (MyStore* store = MyStore::Instance()) store->GiveCoins(static_cast<float>(_reward), eCurrency::coin1);
        if (GuiMinimap* minimap = engine::GameObject::FindObjectOfType<GuiMinimap>()) minimap->removeRadar();
    } else if (popup) {
        popup->setVelocity(static_cast<int>(kmh), 0, false);
    }
    ShowLights();
}
