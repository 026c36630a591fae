#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"

namespace engine {

TextMesh::TextMesh() : _material("Text") {
    _material.lit = false;
    _material.transparent = true;
    _material.doubleSided = true;
}

void TextMesh::SetText(std::string text) {
    if (text != _settings.text) {
        _settings.text = std::move(text);
        _dirty = true;
    }
}

void TextMesh::SetFont(std::string name) {
    _font = std::move(name);
    _settings.style.font = _font.empty() ? kNoFont : FontRegistry::Shared().Find(_font);
    _dirty = true;
}

void TextMesh::SetFontSize(int pixels) {
    _settings.fontSize = pixels;
    _dirty = true;
}

void TextMesh::SetCharacterSize(float metresPerEm) {
    _settings.characterSize = metresPerEm;
    _dirty = true;
}

void TextMesh::SetAnchor(TextAnchor a) {
    _settings.anchor = a;
    _dirty = true;
}

void TextMesh::SetAlignment(TextAlignment a) {
    _settings.alignment = a;
    _dirty = true;
}

void TextMesh::SetColor(const glm::vec4& c) {
    _settings.color = c;
    _dirty = true;
}

void TextMesh::SetLanguage(std::string language) {
    _settings.style.language = std::move(language);
    _dirty = true;
}

void TextMesh::Rebuild() {
    TextGeometry& tg = TextGeometry::Shared();
    _size = tg.Build(_settings, _mesh);
    _atlasGeneration = 0;  // set below, after the atlas has seen every glyph
    _dirty = false;
}

glm::vec2 TextMesh::size() {
    if (_dirty) Rebuild();
    return _size;
}

void TextMesh::CollectDraws(const CameraView&, std::vector<DrawItem>& out) {
    TextGeometry& tg = TextGeometry::Shared();
    // Another text may have filled and emptied the atlas since: our rectangles would then be void.
    if (!_dirty && _atlasGeneration != tg.AtlasGeneration()) _dirty = true;
    if (_dirty) Rebuild();
    _atlasGeneration = tg.AtlasGeneration();
    if (_mesh.Indices().empty()) return;
    _material.mainTexture = tg.AtlasTexture();
    DrawItem d;
    d.mesh = &_mesh;
    d.material = &_material;
    d.model = transform()->localToWorldMatrix();
    d.worldBounds = _mesh.LocalBounds().Transformed(d.model);
    d.layer = gameObject()->layer();
    out.push_back(d);
}

}  // namespace engine
