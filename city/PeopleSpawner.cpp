/*
 * Switches a group's pedestrian slots on and off around the player's car. Every second Update
 * moves each slot's world position into the car's frame and tests it against one box. The slot
 * list is filled once, by the city or on first enable, and the cached positions are matched to it
 * by index. While no car is known, Update only looks for one.
 */
#include "city/PeopleSpawner.h"

#include <cmath>

#include <glm/glm.hpp>

#include "city/People.h"
#include "city/TrafficContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void PeopleSpawner::Reflect(engine::TypeBuilder<PeopleSpawner>&) {}

bool PeopleSpawner::InWindow(const engine::Vector3& p) {
    return p.x > -70.0f && p.x < 70.0f && p.z > -50.0f && p.z < 150.0f;
}

void PeopleSpawner::CollectSlots() {
    if (_slotsCollected) return;
    _slotsCollected = true;
    for (People* slot : GetComponentsInChildren<People>(true)) _peopleList.emplace_back(slot);
}

void PeopleSpawner::OnEnable() {
    if (!_firstEnabled) return;
    _firstEnabled = false;
    CollectSlots();
    _car = TrafficContext::PlayerCar();
}

void PeopleSpawner::Update() {
    if (!_car.Get()) {
        _car = TrafficContext::PlayerCar();
        return;
    }
    _checkPeople = !_checkPeople;
    if (!_checkPeople) return;
    const engine::Transform& car = *_car;
    // Into the car's frame with one matrix for all the slots: asking the car for each slot walks
    // its parent chain once a slot. A car scaled flat has no inverse; it is asked point by point.
    const engine::Matrix4x4 carMatrix = car.localToWorldMatrix();
    const bool invertible = std::fabs(glm::determinant(carMatrix)) > 1e-12f;
    const engine::Matrix4x4 toCarMatrix = invertible ? glm::inverse(carMatrix) : engine::Matrix4x4(1.0f);
    const auto toCar = [&](const engine::Vector3& p) {
        return invertible ? engine::Vector3(toCarMatrix * glm::vec4(p, 1.0f)) : car.InverseTransformPoint(p);
    };
    // Entries keep their index from run to run, so a position read earlier is reused until the
    // slot's transform version changes.
    _places.resize(_peopleList.size());
    for (std::size_t i = 0; i < _peopleList.size(); ++i) {
        People* slot = _peopleList[i].Get();
        if (!slot) continue;
        const engine::Transform* t = slot->transform();
        Place& place = _places[i];
        if (place.version != t->worldVersion()) {
            place.version = t->worldVersion();
            place.position = t->position();
        }
        engine::GameObject* go = slot->gameObject();
        const bool inside = InWindow(toCar(place.position));
        // Only a change reaches SetActive: a slot going from z = 149 to z = 151 is switched off
        // once, then left alone.
        if (inside != go->activeSelf()) go->SetActive(inside);
    }
}
