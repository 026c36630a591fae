#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class FixedJoint;
template <class T> class TypeBuilder;
}  // namespace engine

/// The tow truck's hook: a trigger that catches a traffic car it touches. The car becomes a
/// physics body held by one fixed joint on the truck's body; touching another car moves the joint
/// to it, and a joint whose car is gone is removed.
class TowController : public engine::Component {
public:
    /// The joint holding the towed car, or null.
    engine::FixedJoint* Joint() const;

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::FixedJoint> _joint;
};
