#include "city/CityRegistration.h"

#include "city/AICarScript.h"
#include "city/ActivableObjects.h"
#include "city/CarReposition.h"
#include "city/CardinalPoints.h"
#include "city/GPSWaypoint.h"
#include "city/CityLoader.h"
#include "city/Collisionador.h"
#include "city/IaCarList.h"
#include "city/IaSpawnPoint.h"
#include "city/TrafficLights.h"
#include "city/TrafficLightsHandler.h"
#include "city/WayPoint.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderComponents.h"

void RegisterCityComponents() {
    // The city's documents draw with the engine's renderers.
    engine::RenderComponents::Register();
    using engine::TypeRegistry;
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
}
