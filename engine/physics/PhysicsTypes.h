#pragma once
// Small value types shared by the physics world, its bodies and its queries.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class PhysicsBody;

/// How a force or torque is applied, in the usual game-engine meanings.
enum class ForceMode {
    Force,           ///< continuous, in newtons: changes velocity by F / m * step
    Acceleration,    ///< continuous, mass-independent: changes velocity by a * step
    Impulse,         ///< instant, in newton-seconds: changes velocity by J / m
    VelocityChange,  ///< instant, mass-independent: changes velocity by v
};

/// Static bodies never move; kinematic ones are moved by code; dynamic ones by the simulation.
enum class BodyType { Static, Kinematic, Dynamic };

/// Axes along which a body's position is held where it is (flags, combined with |).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

/// Friction and bounciness of a collider. Two touching colliders use the mean of each value.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
};

/// Triangles of a static mesh collider, in the collider's local frame.
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;  ///< three per triangle
};

enum class ShapeType { Box, Sphere, Capsule, Mesh };

/// One collision shape of a body, placed in the body's local frame.
struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    glm::vec3 center{0.0f};                    ///< offset from the body's origin
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};               ///< box
    float radius = 0.5f;                       ///< sphere and capsule
    float height = 2.0f;                       ///< capsule, end to end including the caps
    int direction = 1;                         ///< capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const TriangleMesh> mesh;  ///< mesh (static bodies only)

    static ShapeDesc Box(const glm::vec3& halfExtents, const glm::vec3& center = glm::vec3(0.0f));
    static ShapeDesc Sphere(float radius, const glm::vec3& center = glm::vec3(0.0f));
    static ShapeDesc Capsule(float radius, float height, int direction = 1, const glm::vec3& center = glm::vec3(0.0f));
    static ShapeDesc Mesh(std::shared_ptr<const TriangleMesh> mesh);
};

/// Everything needed to create a body.
struct BodyDesc {
    BodyType type = BodyType::Dynamic;
    float mass = 1.0f;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<ShapeDesc> shapes;
    glm::vec3 centerOfMass{0.0f};  ///< in the body's frame; `position` stays the body's origin
    bool trigger = false;       ///< reports overlaps, never pushes
    int layer = 0;              ///< 0..31
    PhysicsMaterial material;
    float drag = 0.0f;          ///< linear drag: v /= 1 + drag * step
    float angularDrag = 0.05f;  ///< the same for angular velocity
    bool useGravity = true;
    bool neverSleep = false;    ///< cars: a resting car must still answer its wheels at once
    std::uint64_t userData = 0;
};

/// What a ray or sphere cast hit.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    PhysicsBody* body = nullptr;
    int shapeIndex = 0;  ///< which of the body's shapes
};

/// One point of a contact, as seen from the pair's first body.
struct ContactPairPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  ///< points from the second body toward the first
    float separation = 0.0f; ///< negative when penetrating
    float impulse = 0.0f;
};

enum class ContactPairPhase { Enter, Stay, Exit };

/// A touching (or, for triggers, overlapping) pair of bodies, reported once per step.
struct ContactPair {
    ContactPairPhase phase = ContactPairPhase::Enter;
    PhysicsBody* a = nullptr;
    PhysicsBody* b = nullptr;
    int shapeA = 0;
    int shapeB = 0;
    bool trigger = false;                 ///< one of the two is a trigger: no points
    std::vector<ContactPairPoint> points;     ///< empty on exit and for triggers
    glm::vec3 relativeVelocity{0.0f};     ///< velocity of a minus velocity of b before the step
};

}  // namespace engine
