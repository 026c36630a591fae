#pragma once
#include "city/CityRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/ui/UiReflection.h"
#include "garage/GarageComponents.h"
#include "garage/menu/GarageMenuComponents.h"
#include "missions/MissionsComponents.h"
#include "rewards/screens/RewardsScreensComponents.h"
#include "ui/LocalisationTypes.h"
#include "vehicle/VehicleComponents.h"

namespace testsupport {

/// The component types the packaged scenes name beyond the screens' own (the in-game scene carries
/// the HUD canvas, whose parts live with the car and the missions, and the city's sun; the menu
/// scene the coin store, the car-selection menu and its coin offers): tests that load the real
/// scene documents register them, as the program does at start-up.
inline void RegisterPackagedSceneTypes() {
    engine::PhysicsRegistration::Register();
    engine::RegisterUiTypes();
    LocalisationTypes::Register();
    RegisterCityComponents();
    VehicleComponents::Register();
    MissionsComponents::Register();
    GarageComponents::Register();
    GarageMenuComponents::Register();
    RewardsScreensComponents::Register();
}

}  // namespace testsupport
