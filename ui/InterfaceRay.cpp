/*
 * Turns a screen point into a physics ray and returns the object it strikes, with null for every
 * kind of miss.
 */
#include "ui/InterfaceRay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"

engine::GameObject* InterfaceRay::Cast(const engine::Camera* camera, const engine::Vector3& screenPoint,
                                       std::uint32_t layerMask) {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!camera || !physics) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    const auto hit = physics->Raycast(ray.origin, ray.direction, kLength, layerMask, engine::QueryTriggers::Collide);
    if (!hit || !hit->collider) return nullptr;
    engine::GameObject* object = hit->collider->gameObject();
    // A nearest object already due for destruction yields null; the ray is not cast again, so
    // whatever stands behind it goes unreported.
    return object && !object->IsDestroyRequested() ? object : nullptr;
}
