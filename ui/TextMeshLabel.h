#pragma once
#include "engine/render/TextMesh.h"
#include "ui/ILanguageLabel.h"

/// A world-space 3D text (`engine::TextMesh`) as a `LanguageText` label. Widths come from the
/// engine's shaping at the text's own font and size, so line fitting sees what is drawn. The engine
/// lays right-to-left scripts out itself, so the label takes Arabic in reading order.
class TextMeshLabel : public ILanguageLabel {
public:
    /// `text` must outlive the label (the component that owns the label sits on the same object).
    explicit TextMeshLabel(engine::TextMesh& text);

    Kind LabelKind() const override { return Kind::World3D; }
    std::string Text() const override { return _text.text(); }
    void SetText(std::string_view text) override { _text.SetText(std::string(text)); }
    float FontSize() const override { return _text.characterSize(); }
    void SetFontSize(float size) override { _text.SetCharacterSize(size); }
    /// The engine's 3D text keeps its line spacing per font; the per-language spacing is kept here
    /// for the text layer to take once the 3D text exposes it.
    void SetLineSpacing(float spacing) override { _lineSpacing = spacing; }
    /// Registers the font's face with the engine's fonts under its name (once) and draws with it.
    void SetFont(const LanguageFont& font) override;
    glm::vec3 LocalScale() const override;
    void SetLocalScale(const glm::vec3& scale) override;
    glm::vec4 Colour() const override { return _text.color(); }
    void SetColour(const glm::vec4& colour) override { _text.SetColor(colour); }
    /// The line's shaped width in the object's parent units (character size and scale included).
    float MeasureLineWidth(std::string_view line) const override;
    bool OrdersRightToLeft() const override { return true; }

    float LineSpacing() const { return _lineSpacing; }

private:
    engine::TextMesh& _text;
    float _lineSpacing = 1.0f;
};
