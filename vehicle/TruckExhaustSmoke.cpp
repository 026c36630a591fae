/*
 * Puffs smoke from up to eight particle systems, depending on the scene and the throttle. The
 * first OnEnable looks up the car and decides whether this is the show room; Update asks Emits
 * each frame and, on a yes, feeds every exhaust that is linked.
 */
#include "vehicle/TruckExhaustSmoke.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vehicle/Drivetrain.h"
#include "vehicle/CarController.h"

void TruckExhaustSmoke::Reflect(engine::TypeBuilder<TruckExhaustSmoke>& type) {
    type.Field("_exhaust1", &TruckExhaustSmoke::_exhaust1)
        .Field("_exhaust2", &TruckExhaustSmoke::_exhaust2)
        .Field("_exhaust3", &TruckExhaustSmoke::_exhaust3)
        .Field("_exhaust4", &TruckExhaustSmoke::_exhaust4)
        .Field("_exhaust5", &TruckExhaustSmoke::_exhaust5)
        .Field("_exhaust6", &TruckExhaustSmoke::_exhaust6)
        .Field("_exhaust7", &TruckExhaustSmoke::_exhaust7)
        .Field("_exhaust8", &TruckExhaustSmoke::_exhaust8);
}

// The comparison is strict: a throttle of exactly 0.5 makes no smoke.
bool TruckExhaustSmoke::Emits(bool inMenu, float throttle) { return inMenu || throttle > kThrottle; }

void TruckExhaustSmoke::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    _car = GetComponentInParent<CarController>(true);
    // The show room is the scene with the car-selection screen.
    _inMenu = engine::GameObject::Find("GuiCarSelection") != nullptr;
}

// Unlinked exhausts come back as null, so callers must check each entry.
std::array<engine::ParticleSystem*, 8> TruckExhaustSmoke::Exhausts() const {
    return {_exhaust1.Get(), _exhaust2.Get(), _exhaust3.Get(), _exhaust4.Get(),
            _exhaust5.Get(), _exhaust6.Get(), _exhaust7.Get(), _exhaust8.Get()};
}

void TruckExhaustSmoke::Update() {
    const CarController* car = _car.Get();
    const engine::Drivetrain* drivetrain = car ? car->getDrivetrain() : nullptr;
    // No drivetrain counts as zero throttle, which still lets a show room truck smoke.
    const float throttle = drivetrain ? drivetrain->throttle : 0.0f;
    if (!Emits(_inMenu, throttle)) return;
    // Emission is per frame and not scaled by time, so smoke thickens with the frame rate.
    for (engine::ParticleSystem* exhaust : Exhausts())
        if (exhaust != nullptr) exhaust->Emit(kPuffsPerFrame);
}
