#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

/// The water at the world's limits: the player's car ("Car") falling into it raises `swimmingCar`,
/// marks the fall into the water and ends the run with the white screen, after which the run
/// starts again at a water spawn. Several colliders of one car, or a car still sinking, are one fall.
class LimitsController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LimitsController>& type);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
