#pragma once
#include "engine/render/TextGeometry.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextMeasurer.h"
#include "ui/ILanguageLabel.h"

/// A world-space 3D text as a `LanguageText` label: the text's geometry settings and local scale,
/// measured by the engine's shaping. The engine lays right-to-left scripts out itself, so the
/// label takes Arabic in reading order.
class WorldTextLabel : public ILanguageLabel {
public:
    explicit WorldTextLabel(engine::FontRegistry& fonts = engine::FontRegistry::Shared(),
                            engine::TextMeasurer& measurer = engine::TextMeasurer::Shared());

    Kind LabelKind() const override { return Kind::World3D; }
    std::string Text() const override { return settings.text; }
    void SetText(std::string_view text) override { settings.text = text; }
    float FontSize() const override { return settings.characterSize; }
    void SetFontSize(float size) override { settings.characterSize = size; }
    void SetLineSpacing(float spacing) override { settings.style.lineSpacing = spacing; }
    /// Registers the font's face with the engine (once per name) and draws with it.
    void SetFont(const LanguageFont& font) override;
    glm::vec3 LocalScale() const override { return scale; }
    void SetLocalScale(const glm::vec3& value) override { scale = value; }
    glm::vec4 Colour() const override { return settings.color; }
    void SetColour(const glm::vec4& colour) override { settings.color = colour; }
    /// The line's shaped width in world units along the label's x axis (scale included).
    float MeasureLineWidth(std::string_view line) const override;
    bool OrdersRightToLeft() const override { return true; }

    /// The font the label draws with (kNoFont until a font is set).
    engine::FontId Font() const { return settings.style.font; }

    engine::TextGeometrySettings settings;
    glm::vec3 scale{1.0f};

private:
    engine::FontRegistry& _fonts;
    engine::TextMeasurer& _measurer;
};
