#include "city/PeopleController.h"

#include "city/PeopleSpawner.h"
#include "city/TrafficContext.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void PeopleController::Reflect(engine::TypeBuilder<PeopleController>&) {}

void PeopleController::OnEnable() {
    if (!_firstEnabled) return;
    _firstEnabled = false;
    // Each group's slots are collected here too, in the scene's load: walking hundreds of slots
    // when the groups near the car first switch on made the first frame of a run a slow one.
    for (PeopleSpawner* group : GetComponentsInChildren<PeopleSpawner>(true)) {
        group->CollectSlots();
        _peopleSpawnersList.emplace_back(group);
    }
    _car = TrafficContext::PlayerCar();
    if (PrefabsList* list = PrefabsList::Instance(); list && !_peopleSpawnersList.empty()) {
        engine::GameObject* holder = engine::GameObject::Create("PeoplePool", transform());
        _pool.Fill(*holder->transform(), list->_Peoples, kKeptPerBody);
    }
}

void PeopleController::Update() {
    if (!_car.Get()) {
        _car = TrafficContext::PlayerCar();
        return;
    }
    const engine::Vector3 car = _car->position();
    for (auto& ref : _peopleSpawnersList) {
        PeopleSpawner* group = ref.Get();
        if (!group) continue;
        const bool near = glm::distance(group->transform()->position(), car) < kReach;
        if (near != group->gameObject()->activeSelf()) group->gameObject()->SetActive(near);
    }
}
