/*
 * Draws a textured quad either flat in its object's plane or turned to the camera. Loaded fields
 * reach the material in Awake, and CollectDraws then adds at most one draw item per call. The flat
 * path uses a shared quad and keeps its matrix and box until the transform or size changes, and
 * Rest hands that same box to the registry. The billboard path builds new vertices on each call
 * that passes the reach test.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::_spritePath)
        .Field("color", &SpriteRenderer::_authoredColor)
        .Field("size", &SpriteRenderer::_size)
        .Field("billboard", &SpriteRenderer::_billboard)
        .Field("sortingOrder", &SpriteRenderer::_sortingOrder)
        .Field("cullDistance", &SpriteRenderer::_cullDistance);
}

void SpriteRenderer::SetSize(const Vector2& size) {
    _size = size;
    RenderRegistry::Stir(this);
}

void SpriteRenderer::SetBillboard(BillboardMode mode) {
    _billboard = mode;
    RenderRegistry::Stir(this);
}

void SpriteRenderer::SetCullDistance(float metres) {
    // Negative values and NaN both fail the comparison and become 0, which means no limit of its
    // own.
    _cullDistance = metres > 0.0f ? metres : 0.0f;
    RenderRegistry::Stir(this);
}

void SpriteRenderer::OnDisable() { LeaveRegistry(transform(), this); }

// Rest succeeds only after CollectDraws has stored a box for the transform's present version.
// Watch comes last in the chain, so it is called only for a flat sprite whose box is current. The
// out parameters are written only when the result is true.
bool SpriteRenderer::Rest(Bounds& bounds, float& cullDistance) {
    // Camera-facing sprites turn every frame.
    if (_billboard != BillboardMode::None || _placedVersion != transform()->worldVersion() || !Watch(transform(), this))
        return false;
    bounds = _placedBounds;
    cullDistance = _cullDistance;
    return true;
}

void SpriteRenderer::OnTransformMoved(Transform&) { Moved(); }

void SpriteRenderer::Awake() {
    if (!_spritePath.empty()) _material.mainTexture = _spritePath.Load();
    // A colour set from code before Awake wins over the authored one.
    if (!_colorSet) SetColor(_authoredColor);
    // Loading writes the field directly, so the setter is run here to derive the render queue:
    // order 5 gives Transparent + 5.
    SetSortingOrder(_sortingOrder);
}

SpriteRenderer::SpriteRenderer() : _material("Sprite") {
    _material.lit = false;
    _material.transparent = true;
    _material.doubleSided = true;
}

void SpriteRenderer::CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) {
    const int layer = gameObject()->layer();
    if (_billboard == BillboardMode::None) {
        static const std::shared_ptr<Mesh> quad = MeshFactory::Builtin("Quad");
        const Transform* t = transform();
        const glm::vec2 sz(_size);
        // The size is compared as well because SetSize does not touch the transform, so the
        // version alone would miss it.
        if (t->worldVersion() == _placedVersion && sz == _placedSize) {
            CountStill(true);  // standing sprites (the city's lamps) rest in the registry's grid
        } else {
            CountStill(false);
            // The size scales the unit quad before the object's own matrix applies: a sprite 2
            // wide on an object scaled by 3 comes out 6 wide.
            _placedModel = t->localToWorldMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(sz, 1.0f));
            _placedBounds = quad->LocalBounds().Transformed(_placedModel);
            _placedVersion = t->worldVersion();
            _placedSize = sz;
        }
        // A lamp beyond every camera's reach is not built into an item only to be culled.
        if (!RenderSystem::AnyCameraMayDraw(layer, _placedBounds, _cullDistance)) return;
        DrawItem& d = out.emplace_back();
        d.material = &_material;
        d.layer = layer;
        d.cullDistance = _cullDistance;
        d.mesh = quad.get();
        d.model = _placedModel;
        d.worldBounds = _placedBounds;
        return;
    }
    const glm::vec3 scale = transform()->lossyScale();
    const glm::vec2 extent = _size * glm::vec2(scale);
    const glm::vec3 at = transform()->position();
    // The quad turns towards the camera, so its box is within its half diagonal of its centre.
    const float reach = 0.5f * glm::length(extent);
    // For an extent of 3 by 4 the diagonal is 5, so reach is 2.5 and the box is 5 along each axis,
    // enough for whichever way the quad turns.
    if (!RenderSystem::AnyCameraMayDraw(layer, Bounds(at, glm::vec3(2.0f * reach)), _cullDistance)) return;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    Billboard::AddQuad(v, i, eye.projection, at, extent, glm::vec4(1.0f), {0, 0, 1, 1}, _billboard == BillboardMode::Upright);
    _mesh.Set(std::move(v), std::move(i));
    DrawItem& d = out.emplace_back();
    d.material = &_material;
    d.layer = layer;
    d.cullDistance = _cullDistance;
    d.mesh = &_mesh;
    // The vertices are built around the world position, so the item keeps its identity matrix and
    // the mesh's local box already is the world box.
    d.worldBounds = _mesh.LocalBounds();
}

}  // namespace engine
