/*
 * Passes the label calls on to one 3D text held by reference. SetFont and MeasureLineWidth do
 * more: both go through the shared font registry, so a line is measured with the font that was set
 * by name.
 */
#include "ui/TextMeshLabel.h"

#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextMeasurer.h"

TextMeshLabel::TextMeshLabel(engine::TextMesh& text) : _text(text) {}

std::unique_ptr<ILanguageLabel> TextMeshLabel::On(const engine::Component& owner) {
    engine::TextMesh* text = owner.GetComponent<engine::TextMesh>();
    return text != nullptr ? std::make_unique<TextMeshLabel>(*text) : nullptr;
}

std::string TextMeshLabel::Text() const { return _text.text(); }
void TextMeshLabel::SetText(std::string_view text) { _text.SetText(std::string(text)); }
// The label's size is the text's characterSize; its fontSize serves only as the raster size when
// measuring.
float TextMeshLabel::FontSize() const { return _text.characterSize(); }
void TextMeshLabel::SetFontSize(float size) { _text.SetCharacterSize(size); }
glm::vec4 TextMeshLabel::Colour() const { return _text.color(); }
void TextMeshLabel::SetColour(const glm::vec4& colour) { _text.SetColor(colour); }

void TextMeshLabel::SetFont(const LanguageFont& font) {
    // Registration comes first because the text is given just a name, which must already be known
    // when it is looked up.
    engine::FontRegistry::Shared().RegisterFile(font.name, font.path, font.faceIndex);
    _text.SetFont(font.name);
}

glm::vec3 TextMeshLabel::LocalScale() const { return _text.transform()->localScale(); }

void TextMeshLabel::SetLocalScale(const glm::vec3& scale) { _text.transform()->SetLocalScale(scale); }

float TextMeshLabel::MeasureLineWidth(std::string_view line) const {
    engine::TextStyle style;
    style.font = _text.font().empty() ? engine::kNoFont : engine::FontRegistry::Shared().Find(_text.font());
    // Glyphs are shaped at the raster size; the world size is characterSize metres per em.
    const float pixelsPerEm = static_cast<float>(_text.fontSize() > 0 ? _text.fontSize() : 1);
    const float pixels = engine::TextMeasurer::Shared().Measure(line, pixelsPerEm, style).width;
    // Dividing by the raster size turns pixels into ems: 100 pixels at size 50 are 2 em, and with
    // a characterSize of 0.1 and an x scale of 2 the width is 0.4. The fallback to 1 above avoids
    // a division by zero.
    return pixels / pixelsPerEm * _text.characterSize() * _text.transform()->localScale().x;
}
