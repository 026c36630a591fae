#pragma once
// A world for the city tests: physics on, the city's components registered, the traffic's view of
// the run reset, and helpers to place a player car, waypoints and traffic cars.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "city/AICarScript.h"
#include "city/CityLayers.h"
#include "city/CityRegistration.h"
#include "city/Collisionador.h"
#include "city/TrafficContext.h"
#include "city/WayPoint.h"
#include "core/PrefabsList.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/support/GameWorldFixture.h"
#include "vehicle/AICarDetector.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/VehicleComponents.h"

namespace citytest {

class CityWorld : public testsupport::GameWorldFixture {
protected:
    CityWorld() {
        physics = &world->EmplaceSystem<engine::PhysicsSystem>(0);
        RegisterCityComponents();
        // The built city's parked cars and police cars are car models: their parts and the
        // packaged looks.
        VehicleComponents::Register();
        UsePackagedAssets();
        TrafficContext::Reset();
        engine::Random::Global().InitState(1234);
    }
    ~CityWorld() override {
        TrafficContext::Reset();
        world.reset();
        if (_assetsSet) {
            engine::Resources::UnloadUnusedAssets();
            engine::Resources::SetRoot(_previousRoot);
        }
    }

    /// The template registry holding the shipped pedestrians, as the game's has them.
    PrefabsList* ShippedPedestrians() {
        auto* list = engine::GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
        auto doc = engine::Resources::LoadJson("prefabs/PrefabsList.json");
        if (doc)
            for (const auto& p : doc->at("components").at(0).at("fields").value("_Peoples", nlohmann::json::array()))
                list->_Peoples.push_back({p.get<std::string>()});
        EXPECT_FALSE(list->_Peoples.empty());
        return list;
    }

    /// Loads templates from the packaged assets (the previous root comes back at the end).
    void UsePackagedAssets() {
        if (_assetsSet) return;
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        _assetsSet = true;
    }

    /// The object that parents the spawned cars, at the origin as in the game.
    engine::GameObject* CarsRoot() {
        if (engine::GameObject* cars = engine::GameObject::Find("Cars")) return cars;
        return engine::GameObject::Create("Cars");
    }
    /// The object that parents the traffic cars, at the origin as the city's pool is.
    engine::GameObject* PoolRoot() {
        if (engine::GameObject* pool = engine::GameObject::Find("TrafficPool")) return pool;
        return engine::GameObject::Create("TrafficPool");
    }

    /// The player's car as the run spawns it: the starter car's template under "Cars", with its
    /// input record and traffic detector; layer and tag are the template's own.
    CarController* MakeDrivablePlayer(engine::Vector3 at, float yaw = 0.0f, const char* name = "carGolf") {
        UsePackagedAssets();
        if (!_controls) _controls = engine::GameObject::Create("Controls")->AddComponent<ControlsManager>();
        std::string error;
        auto t = engine::Template::Load(std::string("cars/") + name + ".json", &error);
        EXPECT_TRUE(t) << error;
        if (!t) return nullptr;
        engine::GameObject* car = t->Instantiate(at, engine::Quat::Euler(0.0f, yaw, 0.0f));
        car->transform()->SetParent(CarsRoot()->transform(), true);
        auto* controller = car->GetComponent<CarController>();
        controller->SetId("0");
        controller->SetControls(_controls->CreateControl("0"));
        controller->setIsOpponentCar(false);
        AICarDetector::AttachTo(*car);
        return controller;
    }

    /// A stand-in player car: a box tagged "Car" on the player's layer under "Cars", at `at`
    /// facing `yaw`.
    engine::GameObject* MakePlayer(engine::Vector3 at, float yaw = 0.0f) {
        auto* car = engine::GameObject::Create("PlayerCar", CarsRoot()->transform());
        car->SetTag("Car");
        car->SetLayer(CityLayers::kPlayerCar);
        car->transform()->SetPosition(at);
        car->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
        car->AddComponent<engine::BoxCollider>()->SetSize({1.9f, 1.4f, 4.4f});
        return car;
    }

    /// A chain of waypoints through `points`, each leading to the next; the last leads to `loopTo`
    /// (an index into the chain) when given.
    std::vector<WayPoint*> MakeRoute(const std::vector<engine::Vector3>& points, int loopTo = -1) {
        auto* route = engine::GameObject::Create("Route");
        std::vector<WayPoint*> nodes;
        for (const auto& p : points) {
            auto* go = engine::GameObject::Create("WayPoint", route->transform());
            go->transform()->SetPosition(p);
            nodes.push_back(go->AddComponent<WayPoint>());
        }
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) nodes[i]->_PossibleNexts.emplace_back(nodes[i + 1]);
        if (loopTo >= 0) nodes.back()->_PossibleNexts.emplace_back(nodes[static_cast<std::size_t>(loopTo)]);
        return nodes;
    }

    /// A traffic car as the pool's templates make it: box, car script and overlap checker.
    AICarScript* MakeTrafficCar(engine::Vector3 at, float yaw = 0.0f, float length = 4.4f) {
        engine::World::ConstructionScope scope(*world);
        auto* go = engine::GameObject::Create("IaCar", PoolRoot()->transform());
        go->SetTag("AI");
        go->SetLayer(CityLayers::kTrafficCars);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({1.8f, 1.4f, length});
        box->SetCenter({0.0f, 0.7f, 0.0f});
        auto* car = go->AddComponent<AICarScript>();
        car->TrafficLightsLayer = CityLayers::kTrafficSensing;
        auto* checker = go->AddComponent<Collisionador>();
        checker->_aiCar = car;
        car->_collisionador = checker;
        return car;
    }

    engine::PhysicsSystem* physics = nullptr;

private:
    ControlsManager* _controls = nullptr;
    bool _assetsSet = false;
    std::filesystem::path _previousRoot;
};

}  // namespace citytest
