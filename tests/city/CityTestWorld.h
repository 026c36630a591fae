#pragma once
// A world for the city tests: physics on, the city's components registered, the traffic's view of
// the run reset, and helpers to place a player car, waypoints and traffic cars.
#include <gtest/gtest.h>

#include "city/AICarScript.h"
#include "city/CityLayers.h"
#include "city/CityRegistration.h"
#include "city/Collisionador.h"
#include "city/TrafficContext.h"
#include "city/WayPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/support/GameWorldFixture.h"

namespace citytest {

class CityWorld : public testsupport::GameWorldFixture {
protected:
    CityWorld() {
        physics = &world->EmplaceSystem<engine::PhysicsSystem>(0);
        RegisterCityComponents();
        TrafficContext::Reset();
        engine::Random::Global().InitState(1234);
    }
    ~CityWorld() override { TrafficContext::Reset(); }

    /// A player car: a box tagged "Car" on the player's layer, at `at` facing `yaw`.
    engine::GameObject* MakePlayer(engine::Vector3 at, float yaw = 0.0f) {
        auto* car = engine::GameObject::Create("PlayerCar");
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
        auto* go = engine::GameObject::Create("IaCar");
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
};

}  // namespace citytest
