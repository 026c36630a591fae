/*
 * Feeds traffic into the streets around the player from the spawn points below this object. Update
 * counts frames while the player is within 300 units and calls Refresh every sixth one. Refresh
 * walks the points in list order and places at most one car from the shared IaCarList. A point's
 * used flag takes it out of later passes while it stays set.
 */
#include "city/CarReposition.h"

#include "city/AICarScript.h"
#include "city/CityLayers.h"
#include "city/IaCarList.h"
#include "city/IaSpawnPoint.h"
#include "city/TrafficContext.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

void CarReposition::Reflect(engine::TypeBuilder<CarReposition>& type) {
    type.Field("_iaCarList", &CarReposition::_iaCarList);
}

void CarReposition::OnEnable() {
    if (!_firstEnabled) return;
    _firstEnabled = false;
    _SpawnerPointList.clear();
    for (IaSpawnPoint* point : GetComponentsInChildren<IaSpawnPoint>(true)) _SpawnerPointList.emplace_back(point);
    if (!_iaCarList.Get()) _iaCarList = engine::GameObject::FindObjectOfType<IaCarList>();
    _difficult = TrafficContext::TrafficDensity();
}

void CarReposition::Update() {
    if (!_Car.Get()) {
        _Car = TrafficContext::PlayerCar();
        return;
    }
    if (!TrafficContext::CanSpawnIaCars()) return;
    ++_timer;
    _distance = glm::distance(transform()->position(), _Car->position());
    if (_distance < 300.0f) {
        // Coming back into range refreshes at once: even a count of 1 becomes 6, which is over 5.
        if (_allDesactive) _timer += 5;
        if (_timer > 5) {
            Refresh();
            _timer = 0;
        }
    } else {
        _allDesactive = true;
    }
}

void CarReposition::Refresh() {
    _allDesactive = false;
    // Read now, not once at start: the zone outlives a run set up again with another mission.
    _difficult = TrafficContext::TrafficDensity();
    engine::Transform* player = _Car.Get();
    auto* physics = engine::PhysicsSystem::Current();
    for (auto& ref : _SpawnerPointList) {
        IaSpawnPoint* point = ref.Get();
        if (!point || point->SpawnerUsed()) continue;
        const engine::Vector3 at = point->transform()->position();
        const engine::Vector3 p = player->InverseTransformPoint(at);
        // Measured in the player's own axes: local (20, 0, 150) passes, while (20, 0, 50) is too
        // near and fails.
        const bool inWindow = p.x > -70.0f && p.x < 70.0f && ((p.z > 100.0f && p.z < 275.0f) || p.z < -10.0f);
        if (!inWindow) continue;
        // With no earlier spawn, 51 stands in as a distance that passes the 50 test below.
        const float fromLast = _lastSpawn.Get() ? glm::distance(_lastSpawn->position(), at) : 51.0f;
        if (fromLast <= 50.0f) continue;
        bool occupied = false;
        if (physics)
            for (engine::Collider* c : physics->OverlapSphere(at, 7.0f)) {
                engine::GameObject* go = c->gameObject();
                if (go == gameObject() || c->isTrigger()) continue;
                if (go->CompareTag(CityTags::kAI) || go->CompareTag(CityTags::kCar)) {
                    occupied = true;
                    break;
                }
            }
        if (occupied) {
            point->SetSpawnerUsed(true);
            continue;
        }
        bool use = true;
        // Easy keeps one point in four, medium one in three, other settings all. A lost draw marks
        // the point used as well; redrawn on each refresh, an easy point would win within ten
        // tries about 94% of the time.
        if (_difficult == eDifficult::easy) use = engine::Random::Global().Range(0, 4) == 1;
        else if (_difficult == eDifficult::medium) use = engine::Random::Global().Range(0, 3) == 1;
        if (!use) {
            point->SetSpawnerUsed(true);
            continue;
        }
        _lastSpawn = point->transform();
        point->SetSpawnerUsed(true);
        AICarScript* car = _iaCarList.Get() ? _iaCarList->getIaCar() : nullptr;
        if (!car) return;
        // The position comes first because setWayPoint turns the car from where it stands towards
        // its target.
        car->transform()->SetPosition(at);
        car->restartCar();
        car->setWayPoint(point->getWaypoint());
        return;
    }
}
