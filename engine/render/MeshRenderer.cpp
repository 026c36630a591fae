/*
 * Turns an object's mesh, material and transform into draw items. Awake resolves the authored
 * paths and inline settings, leaving alone a mesh or material that is already set. Place caches
 * the world matrix and box, and both CollectDraws and Rest call it before they read that cache. A
 * new mesh or cull distance is passed on to the render registry.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderSystem.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderComponents.h"

namespace engine {
namespace {
std::shared_ptr<const Material> DefaultMaterial() {
    // The static keeps this one instance alive, so CollectDraws may hold a raw pointer to it after
    // the returned shared_ptr is gone.
    static auto m = std::make_shared<const Material>("Default", glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
    return m;
}
}  // namespace

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::_meshPath)
        .Field("material", &MeshRenderer::_materialPath)
        .Field("color", &MeshRenderer::_color)
        .Field("texture", &MeshRenderer::_texture)
        .Field("textureOffset", &MeshRenderer::_textureOffset)
        .Field("textureScale", &MeshRenderer::_textureScale)
        .Field("emission", &MeshRenderer::_emission)
        .Field("transparent", &MeshRenderer::_transparent)
        .Field("lit", &MeshRenderer::_lit)
        .Field("renderQueue", &MeshRenderer::_renderQueue)
        .Field("cullDistance", &MeshRenderer::_cullDistance);
}

void MeshRenderer::Awake() {
    if (!_meshPath.empty() && !_mesh) _mesh = RenderComponents::LoadMesh(_meshPath.path);
    if (_material) return;
    if (!_materialPath.empty()) {
        _material = _materialPath.Load();
        if (_material) return;  // a missing asset is logged; fall back to the inline settings
    }
    Material m("Inline", ToVec4(_color));
    if (!_texture.empty()) m.mainTexture = _texture.Load();
    m.textureOffset = _textureOffset;
    m.textureScale = _textureScale;
    m.emission = glm::vec3(_emission.r, _emission.g, _emission.b);
    m.transparent = _transparent;
    m.lit = _lit;
    m.renderQueue = _renderQueue;
    _material = RenderComponents::SharedMaterial(m);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    RenderRegistry::Stir(this);
}

void MeshRenderer::SetCullDistance(float metres) {
    // Negative values and NaN fail the comparison and become 0, which means no limit of its own.
    _cullDistance = metres > 0.0f ? metres : 0.0f;
    RenderRegistry::Stir(this);
}

void MeshRenderer::OnDisable() { LeaveRegistry(transform(), this); }

bool MeshRenderer::Rest(Bounds& bounds, float& cullDistance) {
    // The mesh test comes first because Place dereferences _mesh.
    if (!_mesh || !Watch(transform(), this)) return false;
    Place();
    // Watching the transform does not reveal a change of geometry; pinning makes a later Set that
    // alters the box count.
    _mesh->Pin();
    bounds = _placedBounds;
    cullDistance = _cullDistance;
    return true;
}

void MeshRenderer::OnTransformMoved(Transform&) { Moved(); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    _material = std::move(material);
    // Drops the private copy, so the next call to material() copies the new shared material.
    _own.reset();
}

Material& MeshRenderer::material() {
    if (!_own) {
        _own = std::make_shared<Material>(_material ? *_material : *DefaultMaterial());
        // Drawing reads _material, so the copy has to replace it there for edits to show.
        _material = _own;
    }
    return *_own;
}

Bounds MeshRenderer::bounds() const {
    if (!_mesh) return Bounds(transform()->position(), glm::vec3(0.0f));
    // Computed from the live transform, not from the cached box, which may date from the last
    // Place.
    return _mesh->LocalBounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::Place() {
    const Transform* t = transform();
    // The pointer is compared as well as the version, since two different meshes can have equal
    // version numbers.
    if (t->worldVersion() == _placedVersion && _mesh.get() == _placedMesh && _mesh->Version() == _placedMeshVersion) {
        CountStill(true);  // standing renderers rest in the registry's grid
        return;
    }
    CountStill(false);
    _placedModel = t->localToWorldMatrix();
    _placedBounds = _mesh->LocalBounds().Transformed(_placedModel);
    _placedVersion = t->worldVersion();
    _placedMesh = _mesh.get();
    _placedMeshVersion = _mesh->Version();
}

void MeshRenderer::CollectDraws(const CameraView&, std::vector<DrawItem>& out) {
    if (!_mesh) return;
    Place();
    if (!RenderSystem::AnyCameraMayDraw(gameObject()->layer(), _placedBounds, _cullDistance)) return;
    DrawItem d;
    // The item holds plain pointers; the mesh and material must outlive its use.
    d.mesh = _mesh.get();
    d.material = _material ? _material.get() : DefaultMaterial().get();
    d.model = _placedModel;
    d.worldBounds = _placedBounds;
    d.layer = gameObject()->layer();
    d.cullDistance = _cullDistance;
    out.push_back(d);
}

}  // namespace engine
