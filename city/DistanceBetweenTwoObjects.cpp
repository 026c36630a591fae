/*
 * Measures how far `obj` is from this component's object and switches `objectToHide` by the
 * result, with FindCar as a way to fill `obj` from the traffic's context.
 */
#include "city/DistanceBetweenTwoObjects.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "city/TrafficContext.h"

void DistanceBetweenTwoObjects::Reflect(engine::TypeBuilder<DistanceBetweenTwoObjects>& type) {
    type.Field("obj", &DistanceBetweenTwoObjects::obj)
        .Field("maxDistance", &DistanceBetweenTwoObjects::maxDistance)
        .Field("objectToHide", &DistanceBetweenTwoObjects::objectToHide)
        .Field("loadTime", &DistanceBetweenTwoObjects::loadTime)
        .Method("RefreshDistance", &DistanceBetweenTwoObjects::RefreshDistance)
        .Method("FindCar", &DistanceBetweenTwoObjects::FindCar);
}

void DistanceBetweenTwoObjects::RefreshDistance() {
    engine::GameObject* other = obj.Get();
    // Without a target the last measured distance and the hidden object's state stay as they were.
    if (!other) return;
    distanceBetweenObjects = glm::length(other->transform()->position() - transform()->position());
    // The limit itself still counts as near: with 125, an object at 125.0 is shown and one at
    // 125.1 hidden.
    if (engine::GameObject* hidden = objectToHide.Get()) hidden->SetActive(distanceBetweenObjects <= maxDistance);
}

void DistanceBetweenTwoObjects::FindCar() {
    // The city knows the player's car through the traffic's view of the run.
    if (engine::Transform* car = TrafficContext::PlayerCar()) obj = car->gameObject();
}
