#include "city/Collisionador.h"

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

void Collisionador::Update() {
    const float dt = engine::Time::deltaTime();
    if (crash || _isFarCar) {
        crashTimer += dt;
        if (crashTimer > 3.5f) {
            crash = false;
            crashTimer = 0.0f;
        }
        return;
    }
    check += dt;
    if (check <= 0.02f) return;
    check = 0.0f;
    auto* physics = engine::PhysicsSystem::Current();
    if (!physics || zSize <= 0.0f) return;
    engine::Transform* t = transform();
    for (engine::Collider* c : physics->OverlapSphere(t->position(), zSize * 0.5f)) {
        engine::GameObject* go = c->gameObject();
        if (go == gameObject() || c->isTrigger() || !go->CompareTag(CityTags::kAI)) continue;
        if (std::abs(t->InverseTransformPoint(go->transform()->position()).x) < xSize) {
            setCollision(t->position(), 0.0f);
            crash = true;
            return;
        }
    }
}
