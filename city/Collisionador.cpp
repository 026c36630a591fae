/*
 * Looks for other traffic cars overlapping this one and wrecks its own car through AICarScript
 * when it meets a new one. OnEnable takes the box's dimensions, Overlapping uses them to collect
 * the neighbours, and Update decides whether a neighbour starts a crash or joins _excused. The
 * timer that ends the rest also sets _afterPause, so the next check excuses whatever still
 * overlaps.
 */
#include "city/Collisionador.h"

#include <algorithm>
#include <cmath>

#include "city/AICarScript.h"
#include "city/CityLayers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"

void Collisionador::Reflect(engine::TypeBuilder<Collisionador>& type) { type.Field("_aiCar", &Collisionador::_aiCar); }

void Collisionador::OnEnable() {
    if (_sized) return;
    _sized = true;
    if (!_aiCar.Get()) _aiCar = GetComponent<AICarScript>();
    if (auto* box = GetComponent<engine::BoxCollider>()) {
        _collider = box;
        zSize = box->size().z + 0.35f;
        xSize = box->size().x + 0.05f;
    }
}

void Collisionador::setCollision(const engine::Vector3& position, float force) {
    if (auto* car = _aiCar.Get()) car->setCollision(position, force);
}

bool Collisionador::Excuses(const engine::GameObject* car) const {
    for (const auto& ref : _excused)
        if (ref.Get() == car) return true;
    return false;
}

// The sphere makes a coarse pick and the sideways offset narrows it. With a box 2 wide and 4 long,
// zSize is 4.35 and xSize 2.05: the sphere's radius is 2.175, and a neighbour whose centre lies
// 2.1 to the side is dropped. Without a box zSize stays 0 and nothing is found.
std::vector<engine::GameObject*> Collisionador::Overlapping() const {
    std::vector<engine::GameObject*> found;
    auto* physics = engine::PhysicsSystem::Current();
    if (!physics || zSize <= 0.0f) return found;
    const engine::Transform* t = transform();
    for (engine::Collider* c : physics->OverlapSphere(t->position(), zSize * 0.5f)) {
        engine::GameObject* go = c->gameObject();
        if (go == gameObject() || c->isTrigger() || !go->CompareTag(CityTags::kAI)) continue;
        if (std::abs(t->InverseTransformPoint(go->transform()->position()).x) < xSize) found.push_back(go);
    }
    return found;
}

void Collisionador::Update() {
    const float dt = engine::Time::deltaTime();
    // Far mode runs this timer too, so a far spell beyond 3.5 s also ends with its overlapping
    // cars excused.
    if (crash || _isFarCar) {
        crashTimer += dt;
        if (crashTimer > 3.5f) {
            crash = false;
            crashTimer = 0.0f;
            _afterPause = true;
        }
        return;
    }
    check += dt;
    if (check <= 0.02f) return;
    check = 0.0f;
    const std::vector<engine::GameObject*> overlapping = Overlapping();
    // An excused car stays excused only while it is still inside the box.
    std::erase_if(_excused, [&](const engine::Ref<engine::GameObject>& ref) {
        return std::find(overlapping.begin(), overlapping.end(), ref.Get()) == overlapping.end();
    });
    const AICarScript* car = _aiCar.Get();
    // Whatever lies on the car as its rest ends lay there while it was a wreck.
    const bool wreck = (car && car->InCollision) || _afterPause;
    // Used up by one check: a car that arrives later can start a crash again.
    _afterPause = false;
    for (engine::GameObject* go : overlapping) {
        if (Excuses(go)) continue;
        if (wreck) {
            // Lying in a heap with it: not a new crash once both drive on.
            _excused.emplace_back(go);
            continue;
        }
        setCollision(transform()->position(), 0.0f);
        crash = true;
        return;
    }
}
