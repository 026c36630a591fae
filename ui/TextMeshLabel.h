#pragma once
#include <memory>

#include "ui/ILanguageLabel.h"

namespace engine {
class Component;
class TextMesh;
}  // namespace engine

/// A world-space 3D text (`engine::TextMesh`) as a `LanguageText` label. Widths come from the
/// engine's shaping at the text's own font and size, so line fitting sees what is drawn. The engine
/// lays right-to-left scripts out itself, so the label takes Arabic in reading order.
class TextMeshLabel : public ILanguageLabel {
public:
    /// `text` must outlive the label (the component that owns the label sits on the same object).
    explicit TextMeshLabel(engine::TextMesh& text);
    /// A label over the 3D text on `owner`'s object, or null when it has none.
    static std::unique_ptr<ILanguageLabel> On(const engine::Component& owner);

    Kind LabelKind() const override { return Kind::World3D; }
    std::string Text() const override;
    void SetText(std::string_view text) override;
    float FontSize() const override;
    void SetFontSize(float size) override;
    /// The engine's 3D text keeps its line spacing per font; the per-language spacing is kept here
    /// for the text layer to take once the 3D text exposes it.
    void SetLineSpacing(float spacing) override { _lineSpacing = spacing; }
    /// Registers the font's face with the engine's fonts under its name (once) and draws with it.
    void SetFont(const LanguageFont& font) override;
    glm::vec3 LocalScale() const override;
    void SetLocalScale(const glm::vec3& scale) override;
    glm::vec4 Colour() const override;
    void SetColour(const glm::vec4& colour) override;
    /// The line's shaped width in the object's parent units (character size and scale included).
    float MeasureLineWidth(std::string_view line) const override;
    bool OrdersRightToLeft() const override { return true; }

    float LineSpacing() const { return _lineSpacing; }

private:
    engine::TextMesh& _text;
    float _lineSpacing = 1.0f;
};
