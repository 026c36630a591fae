#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshFactory.h"

namespace engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::_spritePath)
        .Field("color", &SpriteRenderer::_authoredColor)
        .Field("size", &SpriteRenderer::size)
        .Field("billboard", &SpriteRenderer::billboard)
        .Field("sortingOrder", &SpriteRenderer::_sortingOrder)
        .Field("cullDistance", &SpriteRenderer::cullDistance);
}

void SpriteRenderer::Awake() {
    if (!_spritePath.empty()) _material.mainTexture = _spritePath.Load();
    _material.color = ToVec4(_authoredColor);
    SetSortingOrder(_sortingOrder);
}

SpriteRenderer::SpriteRenderer() : _material("Sprite") {
    _material.lit = false;
    _material.transparent = true;
    _material.doubleSided = true;
}

void SpriteRenderer::CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) {
    DrawItem d;
    d.material = &_material;
    d.layer = gameObject()->layer();
    d.cullDistance = cullDistance;
    if (billboard == BillboardMode::None) {
        static const std::shared_ptr<Mesh> quad = MeshFactory::Builtin("Quad");
        const Transform* t = transform();
        const glm::vec2 sz(size);
        if (t->worldVersion() != _placedVersion || sz != _placedSize) {
            _placedModel = t->localToWorldMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(sz, 1.0f));
            _placedBounds = quad->LocalBounds().Transformed(_placedModel);
            _placedVersion = t->worldVersion();
            _placedSize = sz;
        }
        d.mesh = quad.get();
        d.model = _placedModel;
        d.worldBounds = _placedBounds;
    } else {
        const glm::vec3 scale = transform()->lossyScale();
        std::vector<Vertex> v;
        std::vector<std::uint32_t> i;
        Billboard::AddQuad(v, i, eye.projection, transform()->position(), size * glm::vec2(scale), glm::vec4(1.0f),
                           {0, 0, 1, 1}, billboard == BillboardMode::Upright);
        _mesh.Set(std::move(v), std::move(i));
        d.mesh = &_mesh;
        d.worldBounds = _mesh.LocalBounds();
    }
    out.push_back(d);
}

}  // namespace engine
