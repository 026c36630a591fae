/*
 * Enters the vehicle components in the engine's type registry, each under a string that repeats
 * its class name, and then installs the car store's source. The engine's own render, physics and
 * audio types go in first, because car templates carry those as well. After them come the car's
 * body and parts, the special vehicles' behaviours, the HUD controls and finally the touch
 * widgets. A new vehicle component needs both its include and its line in Register.
 */
#include "vehicle/VehicleComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsRegistration.h"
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
#include "vehicle/GuiJoystick.h"
#include "vehicle/SteerRotationController.h"
#include "vehicle/ThrottleButton.h"
#include "vehicle/ShiftGear.h"
#include "vehicle/ShiftGearPosition.h"
#include "vehicle/TransmisionPointer.h"
#include "vehicle/ButtonRotCamera.h"
#include "vehicle/CarControlsHud.h"
#include "vehicle/CarLight.h"
#include "vehicle/CarShadow.h"
#include "vehicle/EffectController.h"
#include "vehicle/Mezcladora.h"
#include "vehicle/PoliceLights.h"
#include "vehicle/ScudMissile.h"
#include "vehicle/ThrusterMaterialControl.h"
#include "vehicle/TowController.h"
#include "vehicle/TruckExhaustSmoke.h"
#include "vehicle/FlyController.h"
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

// The strings are the names the types are registered under, so renaming a class here does not
// rename it in data that refers to the old string.
void VehicleComponents::Register() {
    // The car templates carry the engine's renderers too (the ground shadow's sprite).
    engine::RenderComponents::Register();
    // ... and colliders (the tow hook's trigger) and sounds (the thrusters' hum).
    engine::PhysicsRegistration::Register();
    // ThrusterMaterialControl looks for an AudioSource on its own object and runs silently when
    // there is none.
    engine::RegisterAudioTypes();
    // The body first: a template's later components find the vehicle package it builds.
    engine::TypeRegistry::Register<CarBody>("CarBody");
    // ThrusterMaterialControl's `_material` refers to one of these and takes its base colour and
    // renderer from it.
    engine::TypeRegistry::Register<CarModelPart>("CarModelPart");
    // Thrusters and exhausts search their parents for this component on their first enable and
    // keep what they find, so they belong below it in the hierarchy.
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
    // Lights, shadow and the special vehicles' behaviours.
    engine::TypeRegistry::Register<CarLight>("CarLight");
    engine::TypeRegistry::Register<CarShadow>("CarShadow");
    engine::TypeRegistry::Register<EffectController>("EffectController");
    engine::TypeRegistry::Register<Mezcladora>("Mezcladora");
    engine::TypeRegistry::Register<PoliceLights>("PoliceLights");
    engine::TypeRegistry::Register<ScudMissile>("ScudMissile");
    engine::TypeRegistry::Register<ThrusterMaterialControl>("ThrusterMaterialControl");
    // Declares no Reflect of its own: the hook has no fields to fill, and it adds its joint to the
    // truck's body at run time.
    engine::TypeRegistry::Register<TowController>("TowController");
    // Expects its particle systems as linked fields, and any of the eight may stay empty.
    engine::TypeRegistry::Register<TruckExhaustSmoke>("TruckExhaustSmoke");
    engine::TypeRegistry::Register<FlyController>("FlyController");
    engine::TypeRegistry::Register<ControlsManager>("ControlsManager");
    // The string keeps the class's lower-case first letter.
    engine::TypeRegistry::Register<cControls>("cControls");
    // The HUD's car-side controls and gauges.
    engine::TypeRegistry::Register<BaseButtonInputIngame>("BaseButtonInputIngame");
    engine::TypeRegistry::Register<IngameDirectionController>("IngameDirectionController");
    engine::TypeRegistry::Register<IngameMovementController>("IngameMovementController");
    engine::TypeRegistry::Register<KeyboardControls>("KeyboardControls");
    engine::TypeRegistry::Register<IngameSpeedometer>("IngameSpeedometer");
    engine::TypeRegistry::Register<RearViewController>("RearViewController");
    engine::TypeRegistry::Register<ArrowRotAndPos>("ArrowRotAndPos");
    // Usable by itself as well as being a base class; something still has to call EnableFade
    // before it moves.
    engine::TypeRegistry::Register<ShowInfoIngame>("ShowInfoIngame");
    // The touch driving screen and the stand-alone control widgets.
    engine::TypeRegistry::Register<GuiJoystick>("GuiJoystick");
    // This wheel and the throttle pedal below take over the reflected fields of
    // BaseButtonInputIngame, and both write to the player car's controls every frame.
    engine::TypeRegistry::Register<SteerRotationController>("SteerRotationController");
    engine::TypeRegistry::Register<ThrottleButton>("ThrottleButton");
    // The shifter works as a set with the two types after it: it holds references to its gates and
    // its knob, and the knob reports the gates it touches.
    engine::TypeRegistry::Register<ShiftGear>("ShiftGear");
    engine::TypeRegistry::Register<ShiftGearPosition>("ShiftGearPosition");
    // The knob's link to its shifter is not a data field; ShiftGear sets it when first enabled.
    engine::TypeRegistry::Register<TransmisionPointer>("TransmisionPointer");
    engine::TypeRegistry::Register<ButtonRotCamera>("ButtonRotCamera");
    engine::TypeRegistry::Register<CarControlsHud>("CarControlsHud");
    engine::TypeRegistry::Register<GuiControlSelection>("GuiControlSelection");
    // The coin store lists what the car templates offer.
    CarStoreSource::Install();
}
