#include "city/Ships.h"

#include <glm/glm.hpp>

#include "city/ShipsWaypoints.h"
#include "engine/core/Quat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void Ships::Reflect(engine::TypeBuilder<Ships>& type) { type.Field("_velocity", &Ships::_velocity); }

void Ships::StartAt(ShipsWaypoints& node) {
    transform()->SetLocalPosition(node.transform()->localPosition());
    _nextWaypoint = node.getNextWaypoint();
    if (ShipsWaypoints* next = _nextWaypoint.Get()) {
        engine::Vector3 ahead = next->transform()->position() - transform()->position();
        ahead.y = 0.0f;
        if (glm::length(ahead) > 1e-3f) transform()->SetRotation(engine::Quat::LookRotation(glm::normalize(ahead)));
    }
    _isActive = true;
    _sailing = true;
}

void Ships::OnEnable() {
    // Switched on again (the culling, a scene change): it sails on from where it is.
    if (_isActive) _sailing = true;
}

void Ships::Update() {
    if (!_sailing) return;
    ShipsWaypoints* next = _nextWaypoint.Get();
    if (!next) {
        _sailing = false;
        return;
    }
    engine::Transform* t = transform();
    // Where the node lies in the boats' parent space, as the local rotation is.
    const engine::Transform* parent = t->parent();
    const engine::Vector3 target = parent ? parent->InverseTransformPoint(next->transform()->position()) : next->transform()->position();
    const engine::Vector3 toward = target - t->localPosition();
    const float dt = engine::Time::deltaTime();
    if (glm::length(toward) > 1e-3f) {
        const engine::Quaternion aim = engine::Quat::LookRotation(glm::normalize(toward));
        const engine::Quaternion turned = engine::Quat::Slerp(t->localRotation(), aim, dt * _velocity * 0.1f);
        // Level keel: the pitch goes, the heading and the roll stay.
        engine::Vector3 euler = engine::Quat::EulerAngles(turned);
        euler.x = 0.0f;
        t->SetLocalRotation(engine::Quat::Euler(euler));
    }
    t->Translate(engine::Vector3(0.0f, 0.0f, _velocity * dt));
    engine::Vector3 gap = next->transform()->position() - t->position();
    if (glm::length(gap) < kSwitchDistance) _nextWaypoint = next->getNextWaypoint();
}
