/*
 * Keeps a crowd around the player's car by moving a fixed set of copies instead of making new
 * ones. CreatePedestrians places them and calls Move, which then schedules itself again and again.
 */
#include "city/PedestrianManager.h"

#include "city/CityLifeRandom.h"

#include "city/TrafficContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void PedestrianManager::Reflect(engine::TypeBuilder<PedestrianManager>& type) {
    type.Field("_pedestrianPrefab", &PedestrianManager::_pedestrianPrefab);
}

void PedestrianManager::CreatePedestrians() {
    _pedestrians.clear();
    _car = TrafficContext::PlayerCar();
    auto tmpl = _pedestrianPrefab.path.empty() ? nullptr : engine::Template::Load(_pedestrianPrefab.path);
    if (!_car.Get() || !tmpl) return;
    engine::Random& random = CityLifeRandom::Source();
    const engine::Vector3 car = _car->position();
    for (int i = 0; i < 200; ++i) {
        // Whole metres from -100 to 99 on each axis, in a square centred on the car.
        const float x = static_cast<float>(random.Range(0, 200) - 100), z = static_cast<float>(random.Range(0, 200) - 100);
        // One of four headings: 0, 90, 180 or 270 degrees.
        const float yaw = 90.0f * static_cast<float>(random.Range(0, 4));
        engine::GameObject* copy = tmpl->Instantiate(car + engine::Vector3(x, 0.0f, z), engine::Quat::Euler(0.0f, yaw, 0.0f));
        _pedestrians.emplace_back(copy->transform());
    }
    Move();
}

void PedestrianManager::Move() {
    if (_car.Get()) {
        engine::Random& random = CityLifeRandom::Source();
        const engine::Vector3 car = _car->position(), forward = _car->forward();
        for (auto& ref : _pedestrians) {
            engine::Transform* p = ref.Get();
            if (!p || glm::distance(p->position(), car) <= 300.0f) continue;
            // The new square is centred 200 m ahead: a car at x = 50 facing along +x gives an x
            // from 150 to 349.
            const float x = car.x + forward.x * 200.0f + static_cast<float>(random.Range(0, 200) - 100);
            const float z = car.z + forward.z * 200.0f + static_cast<float>(random.Range(0, 200) - 100);
            p->SetPosition({x, 0.0f, z});
        }
    }
    // Scheduled even when the car is gone, so the round goes on.
    Invoke([this] { Move(); }, 10.0f, "Move");
}
