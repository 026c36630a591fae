#pragma once
#include <string>

#include "core/Utf8.h"
#include "ui/ILanguageLabel.h"

namespace testui {

/// A label that records what the text component does to it. Lines measure one unit per character
/// at size 1, which is enough to check the fitting rules; the engine's measurer replaces it where
/// shaped widths matter.
class FakeLabel : public ILanguageLabel {
public:
    explicit FakeLabel(Kind kind, float size = 10.0f) : kind(kind), size(size) {}

    Kind LabelKind() const override { return kind; }
    std::string Text() const override { return text; }
    void SetText(std::string_view value) override { text = value; }
    float FontSize() const override { return size; }
    void SetFontSize(float value) override { size = value; }
    void SetLineSpacing(float value) override { lineSpacing = value; }
    void SetFont(const LanguageFont& value) override {
        font = value.name;
        colour = {1, 1, 1, 1};  // a new material starts white, as the renderer's does
    }
    glm::vec3 LocalScale() const override { return scale; }
    void SetLocalScale(const glm::vec3& value) override { scale = value; }
    glm::vec4 Colour() const override { return colour; }
    void SetColour(const glm::vec4& value) override { colour = value; }
    float MeasureLineWidth(std::string_view line) const override {
        return static_cast<float>(Utf8::Length(line));
    }
    bool OrdersRightToLeft() const override { return ordersRightToLeft; }

    Kind kind;
    float size;
    float lineSpacing = 1.0f;
    std::string text;
    std::string font;
    glm::vec3 scale{1.0f};
    glm::vec4 colour{1.0f, 0.0f, 0.0f, 1.0f};
    bool ordersRightToLeft = false;
};

}  // namespace testui
