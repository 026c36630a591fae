/*
 * Looks the record up on demand and keeps the first one found; from then on the car argument no
 * longer matters, and Special reads its flag through the same lookup.
 */
#include "vehicle/CarRecordLink.h"

#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"

CarControls* CarRecordLink::Get(const CarController* car) {
    if (_controls || car == nullptr) return _controls.get();
    if (ControlsManager* registry = ControlsManager::Instance()) _controls = registry->GetControls(car->Id());
    if (!_controls) _controls = car->Controls();
    return _controls.get();
}

bool CarRecordLink::Special(const CarController* car) {
    const CarControls* controls = Get(car);
    return controls != nullptr && controls->special;
}
