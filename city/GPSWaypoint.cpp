/*
 * Tells hooked listeners when the player's car enters the corner and when the arrow should go.
 * OnTriggerEnter arms inCollision; Update and OnTriggerExit both end in RaiseDeactivate, which
 * disarms it, so whichever comes first silences the other.
 */
#include "city/GPSWaypoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

void GPSWaypoint::Reflect(engine::TypeBuilder<GPSWaypoint>& type) {
    type.Field("_Conections", &GPSWaypoint::_Conections)
        .Field("_ConectionColor", &GPSWaypoint::_ConectionColor)
        .Field("_DebugDraw", &GPSWaypoint::_DebugDraw)
        .Field("_visited", &GPSWaypoint::_visited);
}

void GPSWaypoint::Hook(const void* owner, std::function<void(GPSWaypoint*)> onCornerArrows, std::function<void()> onDeactivateArrows) {
    Unhook(owner);
    _hooks.push_back({owner, std::move(onCornerArrows), std::move(onDeactivateArrows)});
}

void GPSWaypoint::Unhook(const void* owner) {
    _hooks.erase(std::remove_if(_hooks.begin(), _hooks.end(), [owner](const HookEntry& h) { return h.owner == owner; }), _hooks.end());
}

void GPSWaypoint::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* car = other.gameObject();
    if (!car || !car->CompareTag("Car")) return;
    // State is set before the handlers run, so one that asks InCollision() already gets true.
    _vehicle = car;
    inCollision = true;
    // A copy: a handler may hook or unhook while the list is walked.
    const std::vector<HookEntry> hooks = _hooks;
    for (const HookEntry& h : hooks)
        if (h.enter) h.enter(this);
}

void GPSWaypoint::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* car = other.gameObject();
    if (!car || !car->CompareTag("Car") || !inCollision) return;
    RaiseDeactivate();
}

void GPSWaypoint::Update() {
    if (!inCollision) return;
    engine::GameObject* car = _vehicle.Get();
    if (!car) return;
    // Measured along the car's own forward axis: a corner 12 m ahead keeps the arrow, one 4.9 m
    // ahead drops it, and one already passed has a negative z and drops it too.
    if (car->transform()->InverseTransformPoint(transform()->position()).z < kHideAhead) RaiseDeactivate();
}

void GPSWaypoint::RaiseDeactivate() {
    inCollision = false;
    // Walked as a copy, so a handler unhooked by an earlier one is still called this time.
    const std::vector<HookEntry> hooks = _hooks;
    for (const HookEntry& h : hooks)
        if (h.deactivate) h.deactivate();
}
