#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnimatorToRagdoll;
class Waypoints;
namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

/// The older pedestrian: walks from path node to path node (`Waypoints`), now and then taking a
/// node's side link, steps aside for other pedestrians and falls when a car touches it or a
/// traffic car is right in front. No scene of the game holds one.
class Pedestrian : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Pedestrian>& type);

    engine::Ref<Waypoints> currentNode;
    std::uint32_t _layer = 0;
    float accel = 0.8f;
    float inertia = 0.9f;
    float speedLimit = 10.0f;
    float minSpeed = 1.0f;
    float stopTime = 1.0f;
    float rotationDamping = 6.0f;
    float currentSpeed = 0.0f;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CapsuleCollider> _cCollider;
    engine::Ref<AnimatorToRagdoll> _atr;

    /// One physics step of `dt` seconds (FixedUpdate passes the fixed step).
    void Step(float dt);
    /// Whether it has fallen.
    bool fallen() const { return _fallen; }

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Walk(float dt);
    void Fall();
    bool _firstEnabled = true;
    bool _fallen = false;
};
