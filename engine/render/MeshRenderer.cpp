#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {
std::shared_ptr<Material> DefaultMaterial() {
    static auto m = std::make_shared<Material>("Default", glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
    return m;
}
}  // namespace

Material& MeshRenderer::material() {
    if (!_ownCopy) {
        _material = std::make_shared<Material>(_material ? *_material : *DefaultMaterial());
        _ownCopy = true;
    }
    return *_material;
}

Bounds MeshRenderer::bounds() const {
    if (!_mesh) return Bounds(transform()->position(), glm::vec3(0.0f));
    return _mesh->LocalBounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::CollectDraws(const CameraView&, std::vector<DrawItem>& out) {
    if (!_mesh) return;
    DrawItem d;
    d.mesh = _mesh.get();
    d.material = _material ? _material.get() : DefaultMaterial().get();
    d.model = transform()->localToWorldMatrix();
    d.worldBounds = _mesh->LocalBounds().Transformed(d.model);
    d.layer = gameObject()->layer();
    out.push_back(d);
}

}  // namespace engine
