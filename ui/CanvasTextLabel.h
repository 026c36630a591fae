#pragma once
#include <memory>

#include "ui/ILanguageLabel.h"

namespace engine {
class Component;
class Text;
}  // namespace engine

/// An interface-canvas text (`engine::Text`) as a `LanguageText` label. The canvas shapes and
/// orders right-to-left scripts itself, so the label takes Arabic in reading order.
class CanvasTextLabel : public ILanguageLabel {
public:
    /// `text` must outlive the label (the component that owns the label sits on the same object).
    explicit CanvasTextLabel(engine::Text& text);
    /// A label over the canvas text on `owner`'s object, or null when it has none.
    static std::unique_ptr<ILanguageLabel> On(const engine::Component& owner);

    Kind LabelKind() const override { return Kind::Canvas; }
    std::string Text() const override;
    void SetText(std::string_view text) override;
    float FontSize() const override;
    /// Canvas sizes are whole pixels; a listed size is rounded to the nearest.
    void SetFontSize(float size) override;
    void SetLineSpacing(float spacing) override;
    /// Registers the font's face with the engine's fonts under its name (once) and draws with it.
    void SetFont(const LanguageFont& font) override;
    glm::vec3 LocalScale() const override;
    void SetLocalScale(const glm::vec3& scale) override;
    glm::vec4 Colour() const override;
    void SetColour(const glm::vec4& colour) override;
    /// The line's shaped width in canvas units at the text's size.
    float MeasureLineWidth(std::string_view line) const override;
    bool OrdersRightToLeft() const override { return true; }

private:
    engine::Text& _text;
};
