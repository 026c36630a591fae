#pragma once
#include "engine/core/TypeRegistry.h"
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class PhysicsBody;
class Rigidbody;

/// Holds this object's `Rigidbody` to another rigidbody (or to the world) in the pose they have
/// when joined. A joint whose connected body is destroyed lets go: `connectedBody()` reads null.
class FixedJoint : public Component {
public:
    /// Fields that templates and scenes may set.
    static void Reflect(TypeBuilder<FixedJoint>& type);

    /// The body held, or null (none, or it was destroyed).
    Rigidbody* connectedBody() const { return _connected.Get(); }
    /// Joins to `body` (null: to the world) from the current poses; replaces any earlier join.
    void SetConnectedBody(Rigidbody* body);
    /// True while the joint holds in the physics world.
    bool isJoined() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void Join();
    void Release();
    Ref<Rigidbody> _connected;
    bool _toWorld = true;
    std::uint64_t _jointId = 0;
    PhysicsBody* _bodyA = nullptr;
    PhysicsBody* _bodyB = nullptr;
};

}  // namespace engine
