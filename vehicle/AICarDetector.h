#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class GameObject;
class Collider;
class Rigidbody;
template <class T> class TypeBuilder;
}  // namespace engine

/// A trigger box at the front of the player's car. Traffic cars drive without a physics body, so
/// the detector gives one to each traffic car the car is about to hit (inside the box, or on the
/// rays cast as far ahead as the car travels this frame); and every traffic car that leaves the box
/// without having been hit counts as an overtake.
class AICarDetector : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AICarDetector>& type);

    /// Gives `car` (a car built from its template) its detector, unless it has one: a trigger as
    /// wide as the car's own lane (the car's width at least) and half a body longer than the car,
    /// on the car-sensors layer. Wider, it turned cars passing in the next lane into wrecks; on the
    /// car's layer, the traffic's rays took it for the car itself.
    static AICarDetector* AttachTo(engine::GameObject& car);

    /// Who hears the overtakes (the run controller installs itself; null removes it).
    static void SetOvertakeListener(std::function<void()> listener);

    /// Layers of the traffic cars for the rays ahead.
    std::uint32_t _aiCarsLayer = 1u << 8;

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    /// A solid collider of a traffic car makes that car a physics body.
    static void BodyRule(engine::Collider& other);

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::BoxCollider> _collider;
};
