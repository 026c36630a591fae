/*
 * Offers a triangle mesh as a shape, shared untouched at unit scale and as a cached scaled copy
 * otherwise.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    _mesh = std::move(mesh);
    // Otherwise LocalShape would keep returning the old mesh's copy at an unchanged scale.
    _scaled.reset();
    ShapeChanged();
}

ShapeDesc MeshCollider::LocalShape(const Vector3& scale) const {
    if (!_mesh || scale == Vector3(1.0f)) return ShapeDesc::Mesh(_mesh);
    if (!_scaled || _scaledFor != scale) {
        auto scaled = std::make_shared<TriangleMesh>(*_mesh);
        for (auto& v : scaled->vertices) v *= scale;
        _scaled = std::move(scaled);
        _scaledFor = scale;
    }
    return ShapeDesc::Mesh(_scaled);
}

}  // namespace engine
