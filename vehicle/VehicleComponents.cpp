#include "vehicle/VehicleComponents.h"

#include "engine/core/TypeRegistry.h"
#include "vehicle/AICarDetector.h"
#include "vehicle/CameraRetrovisor.h"
#include "vehicle/CameraShaker.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarBody.h"
#include "vehicle/CarCameras.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"
#include "vehicle/CarModelPart.h"
#include "vehicle/CarStoreSource.h"
#include "vehicle/CarUpgrades.h"
#include "vehicle/ControlsManager.h"

void VehicleComponents::Register() {
    // The body first: a template's later components find the vehicle package it builds.
    engine::TypeRegistry::Register<CarBody>("CarBody");
    engine::TypeRegistry::Register<CarModelPart>("CarModelPart");
    engine::TypeRegistry::Register<CarController>("CarController");
    engine::TypeRegistry::Register<CarUpgrades>("CarUpgrades");
    engine::TypeRegistry::Register<CarAccesories>("CarAccesories");
    engine::TypeRegistry::Register<CameraRetrovisor>("CameraRetrovisor");
    engine::TypeRegistry::Register<CameraShaker>("CameraShaker");
    engine::TypeRegistry::Register<CarCameras>("CarCameras");
    engine::TypeRegistry::Register<CarCamerasController>("CarCamerasController");
    engine::TypeRegistry::Register<CarCollision>("CarCollision");
    engine::TypeRegistry::Register<AICarDetector>("AICarDetector");
    engine::TypeRegistry::Register<ControlsManager>("ControlsManager");
    engine::TypeRegistry::Register<cControls>("cControls");
    // The coin store lists what the car templates offer.
    CarStoreSource::Install();
}
