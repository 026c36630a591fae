/*
 * Calls the registration function of each engine and game module in turn, then installs the bridge
 * between the mission screens and the run controller. GameStartup::Wire runs this as its first
 * step, ahead of the links and the scene builders.
 */
#include "app/GameTypes.h"

#include "app/MissionScreensBridge.h"

#include "city/CityRegistration.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/ui/UiReflection.h"
#include "garage/GarageComponents.h"
#include "garage/menu/GarageMenuComponents.h"
#include "missions/MissionsComponents.h"
#include "platform/PlatformComponents.h"
#include "core/CoreComponents.h"
#include "core/cloud/CloudComponents.h"
#include "core/startup/StartupComponents.h"
#include "core/run/RunComponents.h"
#include "multiplayer/MultiplayerComponents.h"
#include "rewards/screens/RewardsScreensComponents.h"
#include "ui/LocalisationTypes.h"
#include "ui/ScreenTypes.h"
#include "vehicle/VehicleComponents.h"

// A new module with components needs its own call here: the explicit call is also the reference
// that makes the linker keep the module's registration code.
void RegisterGameTypes() {
    // The engine's physics, audio and UI types go in ahead of the game's own.
    engine::PhysicsRegistration::Register();
    engine::RegisterAudioTypes();
    engine::RegisterUiTypes();
    PlatformComponents::Register();
    GarageComponents::Register();
    CoreComponents::Register();
    StartupComponents::Register();
    LocalisationTypes::Register();
    ScreenTypes::Register();
    VehicleComponents::Register();
    GarageMenuComponents::Register();
    MissionsComponents::Register();
    RegisterCityComponents();
    MultiplayerComponents::Register();
    RunComponents::Register();
    CloudComponents::Register();
    RewardsScreensComponents::Register();
    // The mission screens reach the run controller through this bridge (it lives above them).
    MissionScreensBridge::Install();
}
