/*
 * Binds the city's component classes to the strings under which scene documents name them, after
 * the engine's render and physics registrations that the same documents rely on. There is no state
 * here: the one function makes a plain run of calls and the type registry keeps the result. It has
 * to run before a document naming one of these types is loaded, because the string is what leads
 * from the document to the class.
 */
#include "city/CityRegistration.h"

#include "city/AICarScript.h"
#include "city/ActivableObjects.h"
#include "city/AnimatorToRagdoll.h"
#include "city/CarReposition.h"
#include "city/CardinalPoints.h"
#include "city/GPSWaypoint.h"
#include "city/CityLoader.h"
#include "city/Collisionador.h"
#include "city/IaCarList.h"
#include "city/IaSpawnPoint.h"
#include "city/Peaton.h"
#include "city/People.h"
#include "city/PeopleController.h"
#include "city/PeopleSpawner.h"
#include "city/Pedestrian.h"
#include "city/PedestrianManager.h"
#include "city/PedestrianSpawner.h"
#include "city/Police.h"
#include "city/RampController.h"
#include "city/DayTime.h"
#include "city/Ships.h"
#include "city/ShipsWaypoints.h"
#include "city/ShipsController.h"
#include "city/AmbientSounds.h"
#include "city/FogController.h"
#include "city/DistanceBetweenTwoObjects.h"
#include "city/RotateCube.h"
#include "city/Rotation.h"
#include "city/SetRenderQueue.h"
#include "city/Semaforo.h"
#include "city/WheelAlignScript.h"
#include "city/BarrierController.h"
#include "city/LakeController.h"
#include "city/LampPostController.h"
#include "city/LimitsController.h"
#include "city/PlayerSpawnPoint.h"
#include "city/SecretGift.h"
#include "city/SecretsGiftsManager.h"
#include "city/Waypoints.h"
#include "city/TrafficLights.h"
#include "city/TrafficLightsHandler.h"
#include "city/WayPoint.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderComponents.h"

// A new city component needs two edits in this file: its header among the includes above and one
// line in this list. The two engine calls come first and cover types that the list itself does not
// name.
void RegisterCityComponents() {
    // The city's documents draw with the engine's renderers.
    engine::RenderComponents::Register();
    // Pedestrian bodies and the police cars carry colliders and bodies in their documents.
    engine::PhysicsRegistration::Register();
    using engine::TypeRegistry;
    // In this list the string repeats the class name letter for letter. Documents hold the string
    // and not the C++ name, so renaming a class is harmless to them as long as its string stays as
    // it was.
    TypeRegistry::Register<WayPoint>("WayPoint");
    TypeRegistry::Register<TrafficLights>("TrafficLights");
    TypeRegistry::Register<TrafficLightsHandler>("TrafficLightsHandler");
    TypeRegistry::Register<AICarScript>("AICarScript");
    TypeRegistry::Register<Collisionador>("Collisionador");
    TypeRegistry::Register<IaCarList>("IaCarList");
    TypeRegistry::Register<IaSpawnPoint>("IaSpawnPoint");
    TypeRegistry::Register<CarReposition>("CarReposition");
    TypeRegistry::Register<CityLoader>("CityLoader");
    TypeRegistry::Register<ActivableObjects>("ActivableObjects");
    TypeRegistry::Register<GPSWaypoint>("GPSWaypoint");
    TypeRegistry::Register<CardinalPoints>("CardinalPoints");
    TypeRegistry::Register<PeopleController>("PeopleController");
    TypeRegistry::Register<PeopleSpawner>("PeopleSpawner");
    TypeRegistry::Register<People>("People");
    TypeRegistry::Register<Peaton>("Peaton");
    TypeRegistry::Register<AnimatorToRagdoll>("AnimatorToRagdoll");
    TypeRegistry::Register<Police>("Police");
    TypeRegistry::Register<RampController>("RampController");
    TypeRegistry::Register<LampPostController>("LampPostController");
    TypeRegistry::Register<BarrierController>("BarrierController");
    TypeRegistry::Register<LakeController>("LakeController");
    TypeRegistry::Register<LimitsController>("LimitsController");
    TypeRegistry::Register<PlayerSpawnPoint>("PlayerSpawnPoint");
    TypeRegistry::Register<SecretGift>("SecretGift");
    TypeRegistry::Register<SecretsGiftsManager>("SecretsGiftsManager");
    // The ambient city.
    TypeRegistry::Register<DayTime>("DayTime");
    // The three ship types are registered one by one; registering one of them does not bring in
    // the others, so a document that names all three needs the three lines.
    TypeRegistry::Register<Ships>("Ships");
    TypeRegistry::Register<ShipsWaypoints>("ShipsWaypoints");
    TypeRegistry::Register<ShipsController>("ShipsController");
    TypeRegistry::Register<AmbientSounds>("AmbientSounds");
    TypeRegistry::Register<FogController>("FogController");
    TypeRegistry::Register<DistanceBetweenTwoObjects>("DistanceBetweenTwoObjects");
    TypeRegistry::Register<RotateCube>("RotateCube");
    TypeRegistry::Register<Rotation>("Rotation");
    TypeRegistry::Register<SetRenderQueue>("SetRenderQueue");
    TypeRegistry::Register<Semaforo>("Semaforo");
    TypeRegistry::Register<WheelAlignScript>("WheelAlignScript");
    // The older pedestrians: no scene holds them, but a scene may.
    TypeRegistry::Register<PedestrianManager>("PedestrianManager");
    TypeRegistry::Register<Pedestrian>("Pedestrian");
    TypeRegistry::Register<PedestrianSpawner>("PedestrianSpawner");
    // Not the same type as `WayPoint` at the head of the list: the two strings differ by a capital
    // letter and a plural, and mixing them up in a document picks the other class.
    TypeRegistry::Register<Waypoints>("Waypoints");
}
