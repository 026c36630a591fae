/*
 * Keeps four of the eight compass points level with a followed transform and reports where all
 * eight stand. GetCarPosition stores the transform and sets the flag without which Update moves
 * nothing; the getters read the points' current positions. One component is shared through a
 * file-level pointer, claimed in OnEnable and released in OnDestroy.
 */
#include "city/CardinalPoints.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace {
CardinalPoints* gInstance = nullptr;

// An unset point reads as the world origin.
engine::Vector3 At(const engine::Ref<engine::Transform>& point) {
    const engine::Transform* t = point.Get();
    return t ? t->position() : engine::Vector3(0.0f);
}
}  // namespace

void CardinalPoints::Reflect(engine::TypeBuilder<CardinalPoints>& type) {
    // CityBuilder forms these keys as a compass name plus "Point", so the strings must match
    // there.
    type.Field("northPoint", &CardinalPoints::northPoint)
        .Field("northEastPoint", &CardinalPoints::northEastPoint)
        .Field("northWestPoint", &CardinalPoints::northWestPoint)
        .Field("eastPoint", &CardinalPoints::eastPoint)
        .Field("southPoint", &CardinalPoints::southPoint)
        .Field("southEastPoint", &CardinalPoints::southEastPoint)
        .Field("southWestPoint", &CardinalPoints::southWestPoint)
        .Field("westPoint", &CardinalPoints::westPoint);
}

CardinalPoints* CardinalPoints::Instance() { return gInstance; }

void CardinalPoints::OnEnable() {
    if (!gInstance) gInstance = this;
}

void CardinalPoints::OnDestroy() {
    // Destroying a second compass leaves the holder's claim alone.
    if (gInstance == this) gInstance = nullptr;
}

void CardinalPoints::GetCarPosition(engine::Transform* reference) {
    carPosition = reference;
    startGettingPos = true;
    // Placed at once: the arrow reads the points in the same frame it sets its reference.
    Update();
}

void CardinalPoints::Update() {
    if (!startGettingPos) return;
    const engine::Transform* ref = carPosition.Get();
    // Without a reference the points keep their last places.
    if (!ref) return;
    const engine::Vector3 car = ref->position();
    // With the car at x 120, z -40, a north point at (0, 5, 900) moves to (120, 5, 900).
    for (engine::Transform* t : {northPoint.Get(), southPoint.Get()})
        if (t) t->SetPosition({car.x, t->position().y, t->position().z});
    for (engine::Transform* t : {eastPoint.Get(), westPoint.Get()})
        if (t) t->SetPosition({t->position().x, t->position().y, car.z});
}

engine::Vector3 CardinalPoints::GetNorth() const { return At(northPoint); }
engine::Vector3 CardinalPoints::GetNorthEast() const { return At(northEastPoint); }
engine::Vector3 CardinalPoints::GetNorthWest() const { return At(northWestPoint); }
engine::Vector3 CardinalPoints::GetEast() const { return At(eastPoint); }
engine::Vector3 CardinalPoints::GetSouth() const { return At(southPoint); }
engine::Vector3 CardinalPoints::GetSouthEast() const { return At(southEastPoint); }
engine::Vector3 CardinalPoints::GetSouthWest() const { return At(southWestPoint); }
engine::Vector3 CardinalPoints::GetWest() const { return At(westPoint); }
