#include "vehicle/VehicleComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderComponents.h"
#include "vehicle/AICarDetector.h"
#include "vehicle/CameraRetrovisor.h"
#include "vehicle/CameraShaker.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarBody.h"
#include "vehicle/CarCameras.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CrashCameraFX.h"
#include "vehicle/GlassEffect.h"
#include "vehicle/GlassesInputCheck.h"
#include "vehicle/CarController.h"
#include "vehicle/CarModelPart.h"
#include "vehicle/CarStoreSource.h"
#include "vehicle/CarUpgrades.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/GuiControlSelection.h"
#include "vehicle/BaseButtonInputIngame.h"
#include "vehicle/IngameDirectionController.h"
#include "vehicle/IngameMovementController.h"
#include "vehicle/IngameSpeedometer.h"
#include "vehicle/KeyboardControls.h"
#include "vehicle/ArrowRotAndPos.h"
#include "vehicle/RearViewController.h"
#include "vehicle/ShowInfoIngame.h"

void VehicleComponents::Register() {
    // The car templates carry the engine's renderers too (the ground shadow's sprite).
    engine::RenderComponents::Register();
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
    engine::TypeRegistry::Register<CrashCameraFX>("CrashCameraFX");
    engine::TypeRegistry::Register<GlassEffect>("GlassEffect");
    engine::TypeRegistry::Register<GlassesInputCheck>("GlassesInputCheck");
    engine::TypeRegistry::Register<ControlsManager>("ControlsManager");
    engine::TypeRegistry::Register<cControls>("cControls");
    // The HUD's car-side controls and gauges.
    engine::TypeRegistry::Register<BaseButtonInputIngame>("BaseButtonInputIngame");
    engine::TypeRegistry::Register<IngameDirectionController>("IngameDirectionController");
    engine::TypeRegistry::Register<IngameMovementController>("IngameMovementController");
    engine::TypeRegistry::Register<KeyboardControls>("KeyboardControls");
    engine::TypeRegistry::Register<IngameSpeedometer>("IngameSpeedometer");
    engine::TypeRegistry::Register<RearViewController>("RearViewController");
    engine::TypeRegistry::Register<ArrowRotAndPos>("ArrowRotAndPos");
    engine::TypeRegistry::Register<ShowInfoIngame>("ShowInfoIngame");
    engine::TypeRegistry::Register<GuiControlSelection>("GuiControlSelection");
    // The coin store lists what the car templates offer.
    CarStoreSource::Install();
}
