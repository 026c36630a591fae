#pragma once
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

/// A triangle-mesh collider for static scenery (roads, buildings). On a rigidbody it still
/// collides only with other bodies' convex shapes, as in every game engine.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    ShapeDesc LocalShape(const Vector3& scale) const override;

private:
    std::shared_ptr<const TriangleMesh> _mesh;
    mutable std::shared_ptr<const TriangleMesh> _scaled;
    mutable Vector3 _scaledFor{1.0f};
};

}  // namespace engine
