/*
 * Shows a text as a mesh of glyph quads that is rebuilt lazily. Setters only store values and mark
 * the mesh dirty; the next size() or CollectDraws call does the work through the shared
 * TextGeometry. The atlas generation is remembered too, since another text can make this mesh's
 * texture coordinates void without any setter being called.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"

namespace engine {

void TextMesh::Reflect(TypeBuilder<TextMesh>& type) {
    // Documents set these before Awake; the mesh is built on first draw, so no dirty flag is needed.
    type.Field("text", &TextMesh::_text)
        .Field("font", &TextMesh::_font)
        .Field("fontSize", &TextMesh::_fontSize)
        .Field("characterSize", &TextMesh::_characterSize)
        .Field("anchor", &TextMesh::_anchor)
        .Field("alignment", &TextMesh::_alignment)
        .Field("color", &TextMesh::_color)
        .Field("language", &TextMesh::_language)
        .Field("lineSpacing", &TextMesh::_lineSpacing);
}

TextMesh::TextMesh() : _material("Text") {
    _material.lit = false;
    _material.transparent = true;
    _material.doubleSided = true;
}

void TextMesh::SetText(std::string text) {
    // Setting the same text again costs no rebuild, so callers may do it every frame.
    if (text != _text) {
        _text = std::move(text);
        _dirty = true;
    }
}

void TextMesh::SetFont(std::string name) {
    _font = std::move(name);
    _dirty = true;
}

void TextMesh::SetFontSize(int pixels) {
    _fontSize = pixels;
    _dirty = true;
}

void TextMesh::SetCharacterSize(float metresPerEm) {
    _characterSize = metresPerEm;
    _dirty = true;
}

void TextMesh::SetAnchor(TextAnchor a) {
    _anchor = a;
    _dirty = true;
}

void TextMesh::SetAlignment(TextAlignment a) {
    _alignment = a;
    _dirty = true;
}

void TextMesh::SetColor(const glm::vec4& c) {
    if (ToColor(c) == _color) return;
    _color = ToColor(c);
    // The colour is stored in the vertices, not the material, so a change needs a new mesh.
    _dirty = true;
}

void TextMesh::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    _dirty = true;
}

void TextMesh::SetLanguage(std::string language) {
    _language = std::move(language);
    _dirty = true;
}

void TextMesh::Rebuild() {
    TextGeometrySettings s;
    s.text = _text;
    s.style.font = _font.empty() ? kNoFont : FontRegistry::Shared().Find(_font);
    s.style.language = _language;
    s.style.lineSpacing = _lineSpacing;
    s.fontSize = _fontSize;
    s.characterSize = _characterSize;
    s.anchor = _anchor;
    s.alignment = _alignment;
    s.color = ToVec4(_color);
    TextGeometry& tg = TextGeometry::Shared();
    _size = tg.Build(s, _mesh);
    // Read after Build, which may itself empty the atlas; an earlier value would look outdated at
    // the next draw and cause a needless rebuild.
    _atlasGeneration = tg.AtlasGeneration();
    _dirty = false;
}

Vector2 TextMesh::size() {
    // Only the dirty flag matters here: an emptied atlas voids texture coordinates but leaves the
    // box size as it was.
    if (_dirty) Rebuild();
    return _size;
}

void TextMesh::CollectDraws(const CameraView&, std::vector<DrawItem>& out) {
    TextGeometry& tg = TextGeometry::Shared();
    // Another text may have filled and emptied the atlas since: our rectangles would then be void.
    if (_dirty || _atlasGeneration != tg.AtlasGeneration()) Rebuild();
    // An empty text, or one of spaces alone, has no quads and adds no item.
    if (_mesh.Indices().empty()) return;
    // Fetched after any rebuild so that new glyphs are included, and on each draw because the
    // texture object is replaced when the atlas changes size.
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
