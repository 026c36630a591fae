#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;
struct BuiltShape;

/// One body of a `PhysicsWorld`: its pose, velocities, mass properties and shapes. Created and
/// destroyed only through the world, which owns it. Angles here are radians (angular velocity).
class PhysicsBody {
public:
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    /// Creation number in its world; orders bodies deterministically.
    std::uint32_t id() const { return _id; }
    PhysicsWorld& world() const { return *_world; }
    BodyType type() const { return _type; }
    bool isTrigger() const { return _trigger; }
    int layer() const { return _layer; }
    /// Moves the body to another layer (0..31); other values are ignored.
    void setLayer(int layer);
    std::uint64_t userData() const { return _userData; }
    void setUserData(std::uint64_t data) { _userData = data; }

    // Pose of the body's origin (not of its centre of mass).
    glm::vec3 position() const;
    glm::quat rotation() const;
    /// Teleports the body; velocities are kept.
    void setPosition(const glm::vec3& position);
    void setRotation(const glm::quat& rotation);
    /// Both at once: Bullet refiles the body's bounds once, not twice. A non-finite part is ignored.
    void setPose(const glm::vec3& position, const glm::quat& rotation);
    /// Kinematic bodies: moves there during the next step, so bodies it pushes get the right velocity.
    void movePosition(const glm::vec3& position);
    void moveRotation(const glm::quat& rotation);
    /// Pose between the last two steps (alpha 0 = previous step, 1 = latest), for smooth drawing.
    glm::vec3 interpolatedPosition(float alpha) const;
    glm::quat interpolatedRotation(float alpha) const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 transformPoint(const glm::vec3& local) const { return position() + rotation() * local; }
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

    // Velocities (world frame); zero for static bodies.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    /// Velocities at the start of the last step (what a contact report calls the impact speed).
    glm::vec3 velocityBeforeStep() const { return _stepStartVelocity; }
    glm::vec3 angularVelocityBeforeStep() const { return _stepStartAngularVelocity; }
    /// Velocity of the body at a world point.
    glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

    // Mass properties.
    float mass() const { return _mass; }
    /// Mass in kg; values below 1e-4 are raised to it.
    void setMass(float mass);
    /// Centre of mass in the body's local frame.
    glm::vec3 centerOfMass() const { return _centerOfMass; }
    void setCenterOfMass(const glm::vec3& local);
    glm::vec3 worldCenterOfMass() const;
    float drag() const { return _drag; }
    void setDrag(float drag) { _drag = drag < 0.0f ? 0.0f : drag; }
    float angularDrag() const { return _angularDrag; }
    void setAngularDrag(float drag) { _angularDrag = drag < 0.0f ? 0.0f : drag; }
    bool useGravity() const { return _useGravity; }
    void setUseGravity(bool use);
    bool isKinematic() const { return _type == BodyType::Kinematic; }
    /// Switches a moving body between kinematic and dynamic; static bodies stay static.
    void setKinematic(bool kinematic);
    /// Keeps the body awake for ever (cars) or lets it sleep when at rest.
    void setNeverSleep(bool neverSleep);
    bool isSleeping() const;
    void wakeUp();
    /// Per-axis share of linear motion the simulation applies (0 holds the body on that axis).
    glm::vec3 linearFactor() const;
    /// Sets it; an axis set to 0 also loses its current velocity, so the body stops moving along it.
    void setLinearFactor(const glm::vec3& factor);

    // Forces. Continuous modes accumulate until the next step; instant modes act at once.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    /// A push away from `center` that falls linearly to zero at `radius` (0 means no limit). The
    /// push comes from `upwardsModifier` below the centre, which lifts bodies as blasts do.
    void addExplosionForce(float force, const glm::vec3& center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Shapes and surface.
    const std::vector<ShapeDesc>& shapes() const { return _shapes; }
    /// Replaces the shapes (colliders added or removed at run time).
    void setShapes(std::vector<ShapeDesc> shapes);
    /// Replaces the shapes and the centre of mass together: the body is rebuilt once, not twice.
    void setShapes(std::vector<ShapeDesc> shapes, const glm::vec3& centerOfMass);
    const PhysicsMaterial& material() const { return _material; }
    void setMaterial(const PhysicsMaterial& material);
    /// The point of the body's shapes nearest to `worldPoint` (itself when inside).
    glm::vec3 closestPoint(const glm::vec3& worldPoint) const;

    /// The Bullet body, for code that needs Bullet itself (benchmarks, the vehicle package).
    btRigidBody* bulletBody() const { return _body.get(); }

private:
    friend class PhysicsWorld;
    friend class QueryTree;
    static constexpr std::uint32_t kNoQuerySlot = ~0u;
    PhysicsBody(PhysicsWorld& world, std::uint32_t id, const BodyDesc& desc);

    void rebuildShape();
    void applyMassProperties();
    void beginStep(float dt);  // snapshot for interpolation and contact velocities, drag
    bool movable() const { return _type != BodyType::Static; }

    PhysicsWorld* _world;
    std::uint32_t _id;
    BodyType _type;
    bool _trigger;
    int _layer;
    std::uint64_t _userData;
    float _mass;
    float _drag;
    float _angularDrag;
    bool _useGravity;
    bool _neverSleep;
    bool _hasKinematicTarget = false;
    glm::vec3 _centerOfMass{0.0f};
    PhysicsMaterial _material;
    std::vector<ShapeDesc> _shapes;
    std::unique_ptr<BuiltShape> _built;
    std::unique_ptr<btRigidBody> _body;
    std::uint32_t _querySlot = kNoQuerySlot;  // where the world's query tree files this body
    glm::vec3 _previousPosition{0.0f};
    glm::quat _previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _stepStartVelocity{0.0f};
    glm::vec3 _stepStartAngularVelocity{0.0f};
    glm::vec3 _kinematicTargetPosition{0.0f};
    glm::quat _kinematicTargetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
