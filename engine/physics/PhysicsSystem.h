#pragma once
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// What a query hit, as components.
struct PhysicsHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< null for static colliders
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

/// The physics module of the engine loop: owns the `PhysicsWorld`, steps it on every fixed step
/// (so the time scale scales it), keeps bodies and transforms in step, and delivers contacts and
/// trigger overlaps to the components of both objects after each step, on the main thread.
class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// The system of the live world, or null (no physics: colliders then do nothing).
    static PhysicsSystem* Current();

    PhysicsWorld& world() { return _world; }

    std::optional<PhysicsHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      std::uint32_t layerMask = PhysicsWorld::kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;
    std::vector<PhysicsHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       std::uint32_t layerMask = PhysicsWorld::kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;
    std::optional<PhysicsHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                         std::uint32_t layerMask = PhysicsWorld::kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// Colliders touching the sphere (every shape of a touched rigidbody).
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                         std::uint32_t layerMask = PhysicsWorld::kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore) const;
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& rotation = Quaternion(1, 0, 0, 0),
                                      std::uint32_t layerMask = PhysicsWorld::kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;

    void OnAttach(World& world) override;
    void OnDetach(World& world) override;
    void OnFixedStep(float fixedDeltaTime) override;
    void OnUpdate() override;

private:
    friend class Collider;
    friend class Rigidbody;

    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void SyncBodiesFromTransforms();
    void SyncTransformsFromBodies();
    void DeliverContacts();
    std::optional<PhysicsHit> ToHit(const RaycastHit& hit) const;
    std::vector<Collider*> CollidersOf(const std::vector<PhysicsBody*>& bodies) const;

    PhysicsWorld _world;
    std::vector<Rigidbody*> _rigidbodies;  // registration order: deterministic
    // A collider with a body of its own (static scenery, mostly), its transform, and the world
    // version it had when last looked at: the city's thousands of standing colliders then cost one
    // read of their transform a step, not of the collider, its object and its body too.
    struct StandingCollider {
        Collider* collider;
        const Transform* transform;
        std::uint64_t seenVersion;
    };
    std::vector<StandingCollider> _colliders;  // registration order
    std::uint64_t _layerChangesSeen = 0;
};

}  // namespace engine
