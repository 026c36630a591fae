#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsTypes.h"

class btDiscreteDynamicsWorld;
class btCollisionShape;

namespace engine {

class BodyJoint;
struct BuiltShape;

/// Called at the start of every step, before bodies move: where vehicles and other force
/// generators push their bodies.
class PhysicsStepListener {
public:
    virtual ~PhysicsStepListener() = default;
    virtual void onPhysicsStep(float dt) = 0;
    /// `body` is about to be destroyed: a listener that drives it must let go.
    virtual void onBodyDestroyed(PhysicsBody* body) { (void)body; }
};

/// A Bullet dynamics world behind the engine's own types: bodies with shapes, layers and a
/// collision matrix, fixed joints, queries and contact tracking. Stepped with a fixed step by the
/// engine's loop; the same sequence of calls gives the same results on every run.
class PhysicsWorld {
public:
    static constexpr float kDefaultFixedStep = 0.02f;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Creates a body; the world owns it until `destroyBody`.
    PhysicsBody* createBody(const BodyDesc& desc);
    /// Removes and frees a body and its joints. Null is ignored.
    void destroyBody(PhysicsBody* body);
    std::size_t bodyCount() const { return _bodies.size(); }

    /// Glues `a` to `b` (or to the world when `b` is null) in their current relative pose.
    BodyJoint* createFixedJoint(PhysicsBody* a, PhysicsBody* b);
    void destroyJoint(BodyJoint* joint);
    /// The joint with this id, or null once it is gone (destroyed, or with one of its bodies).
    BodyJoint* findJoint(std::uint64_t id) const;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& g);
    const CollisionMatrix& collisionMatrix() const { return _matrix; }
    /// Switches collision between two layers; bodies already touching stop (or start) at the next step.
    void setLayersCollide(int layerA, int layerB, bool collides);

    void addStepListener(PhysicsStepListener* listener);
    void removeStepListener(PhysicsStepListener* listener);

    /// Advances the simulation by exactly `dt` seconds (one fixed step). Non-positive or
    /// non-finite steps do nothing.
    void step(float dt);
    std::uint64_t stepCount() const { return _stepCount; }
    /// Contact and trigger pairs of the last step (see `ContactTracker`).
    const std::vector<ContactPair>& contacts() const { return _tracker.pairs(); }

    // Queries. `layerMask` selects body layers; triggers are skipped unless asked for.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore,
                                      const PhysicsBody* ignore = nullptr) const;
    /// Every hit along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       std::uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// A sphere swept along a ray; bodies the sphere already overlaps at the start are not hit.
    std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, std::uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// Bodies overlapping a sphere or a box, in creation order.
    std::vector<PhysicsBody*> overlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::Ignore) const;
    std::vector<PhysicsBody*> overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                         const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                         std::uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore) const;

    btDiscreteDynamicsWorld* bulletWorld() const;

private:
    friend class PhysicsBody;
    struct Impl;

    void refilter(PhysicsBody& body);  // re-adds a body after a layer or type change
    void refreshBounds(PhysicsBody& body);  // after code placed or reshaped a body
    void replaceShape(PhysicsBody& body, std::unique_ptr<BuiltShape> shape);
    std::vector<PhysicsBody*> overlap(btCollisionShape& shape, const glm::vec3& center, const glm::quat& rotation,
                                      std::uint32_t layerMask, QueryTriggers triggers) const;

    std::unique_ptr<Impl> _impl;
    CollisionMatrix _matrix;
    ContactTracker _tracker;
    std::vector<std::unique_ptr<PhysicsBody>> _bodies;  // creation order
    // The bodies that are not static (a body never changes between the two): only they have a
    // step to begin, and a city stands on a thousand static ones.
    std::vector<PhysicsBody*> _movable;
    std::vector<std::unique_ptr<BodyJoint>> _joints;
    std::vector<PhysicsStepListener*> _listeners;
    std::uint32_t _nextId = 1;
    std::uint64_t _nextJointId = 1;
    std::uint64_t _stepCount = 0;
};

}  // namespace engine
