/*
 * Adapts a Text component to ILanguageLabel, so code that works on labels need not know the
 * component. Nothing is cached: each getter reads the component and each setter writes it at once.
 */
#include "ui/CanvasTextLabel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextMeasurer.h"
#include "engine/ui/Text.h"

// Only a reference is kept, so the label must not outlive its Text.
CanvasTextLabel::CanvasTextLabel(engine::Text& text) : _text(text) {}

// Returns null when the owner's object has no Text, which callers must check.
std::unique_ptr<ILanguageLabel> CanvasTextLabel::On(const engine::Component& owner) {
    engine::Text* text = owner.GetComponent<engine::Text>();
    return text != nullptr ? std::make_unique<CanvasTextLabel>(*text) : nullptr;
}

std::string CanvasTextLabel::Text() const { return _text.text; }
void CanvasTextLabel::SetText(std::string_view text) { _text.text = text; }
float CanvasTextLabel::FontSize() const { return static_cast<float>(_text.fontSize); }
// The component holds whole sizes, so 17.5 is stored as 18 and FontSize then returns 18.
void CanvasTextLabel::SetFontSize(float size) { _text.fontSize = static_cast<int>(std::lround(size)); }
void CanvasTextLabel::SetLineSpacing(float spacing) { _text.lineSpacing = spacing; }

void CanvasTextLabel::SetFont(const LanguageFont& font) {
    // The file is registered under the same name that the Text is given, which is the name
    // MeasureLineWidth looks up.
    engine::FontRegistry::Shared().RegisterFile(font.name, font.path, font.faceIndex);
    _text.font = font.name;
}

glm::vec3 CanvasTextLabel::LocalScale() const { return _text.transform()->localScale(); }

void CanvasTextLabel::SetLocalScale(const glm::vec3& scale) { _text.transform()->SetLocalScale(scale); }

glm::vec4 CanvasTextLabel::Colour() const {
    const engine::Color& c = _text.color;
    return {c.r, c.g, c.b, c.a};
}

void CanvasTextLabel::SetColour(const glm::vec4& colour) { _text.color = {colour.r, colour.g, colour.b, colour.a}; }

float CanvasTextLabel::MeasureLineWidth(std::string_view line) const {
    engine::TextStyle style;
    style.font = _text.font.empty() ? engine::kNoFont : engine::FontRegistry::Shared().Find(_text.font);
    // The width is for the component's font size alone; the transform's scale is not included.
    return engine::TextMeasurer::Shared().Measure(line, static_cast<float>(_text.fontSize), style).width;
}
