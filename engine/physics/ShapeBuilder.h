#pragma once
// Turns a body's shape list into one Bullet collision shape, and answers closest-point questions on
// shapes without going through Bullet (which has no such query for concave shapes).
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

/// The Bullet side of a body's shapes; owns every Bullet object the shapes need.
struct BuiltShape {
    btCollisionShape* root = nullptr;  ///< the shape handed to the body
    bool compound = false;             ///< child index = shape index
    std::vector<std::unique_ptr<btCollisionShape>> owned;
    std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshArrays;
    std::vector<std::shared_ptr<const TriangleMesh>> meshes;  ///< kept alive for the arrays
};

class ShapeBuilder {
public:
    /// Builds the shape of `shapes` with the body origin moved to `centerOfMass` (local).
    /// A body with no shape gets a tiny sphere so it still has mass properties.
    static std::unique_ptr<BuiltShape> build(const std::vector<ShapeDesc>& shapes, const glm::vec3& centerOfMass);

    /// The point of `shape` (in its body's local frame) nearest to `localPoint`; the point itself
    /// when it lies inside a solid shape.
    static glm::vec3 closestPoint(const ShapeDesc& shape, const glm::vec3& localPoint);

    /// Volume-weighted centre of the shapes (the automatic centre of mass); meshes count as empty.
    static glm::vec3 centroid(const std::vector<ShapeDesc>& shapes);
};

}  // namespace engine
