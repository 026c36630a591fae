#pragma once
#include "engine/ui/UiReflection.h"
#include "missions/MissionsComponents.h"
#include "ui/LocalisationTypes.h"
#include "vehicle/VehicleComponents.h"

namespace testsupport {

/// The component types the packaged scenes name beyond the screens' own (the in-game scene carries
/// the HUD canvas, whose parts live with the car and the missions): tests that load the real scene
/// documents register them, as the program does at start-up.
inline void RegisterPackagedSceneTypes() {
    engine::RegisterUiTypes();
    LocalisationTypes::Register();
    VehicleComponents::Register();
    MissionsComponents::Register();
}

}  // namespace testsupport
