#pragma once
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "ui/LanguageFont.h"

/// The label a `LanguageText` writes to: a canvas text or a world-space 3D text. The component
/// only talks to this seam, so each text kind plugs in with a small adapter over its own component.
class ILanguageLabel {
public:
    enum class Kind { Canvas, World3D };

    virtual ~ILanguageLabel() = default;

    virtual Kind LabelKind() const = 0;

    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
    /// The canvas font size, or the 3D text's character size.
    virtual float FontSize() const = 0;
    virtual void SetFontSize(float size) = 0;
    virtual void SetLineSpacing(float spacing) = 0;
    /// Changes the font; on a 3D text this swaps the renderer's material, which may reset its colour.
    virtual void SetFont(const LanguageFont& font) = 0;

    /// The label's local scale (3D texts scale per language).
    virtual glm::vec3 LocalScale() const = 0;
    virtual void SetLocalScale(const glm::vec3& scale) = 0;
    virtual glm::vec4 Colour() const = 0;
    virtual void SetColour(const glm::vec4& colour) = 0;

    /// Width of one line of text as this label would draw it (its font, size and scale), in the
    /// units of the label's fitting box. Measured by the engine's shaping, never by counting bytes.
    virtual float MeasureLineWidth(std::string_view line) const = 0;
    /// True when the label lays right-to-left scripts out itself (bidirectional reordering and
    /// shaping need the text in reading order), so it must not be handed pre-reversed text.
    virtual bool OrdersRightToLeft() const = 0;
};
