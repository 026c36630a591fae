#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextGeometry.h"

namespace engine {

/// Text in the world (signs, floating labels), shaped for every script the game shows and drawn
/// from the shared glyph atlas. The text lies in the object's XY plane, read from its -Z side.
class TextMesh : public Component, public RenderSource {
public:
    /// Fields: "text", "font", "fontSize", "characterSize", "anchor", "alignment", "color", "language",
    /// "lineSpacing".
    static void Reflect(TypeBuilder<TextMesh>& type);
    TextMesh();

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    /// A font registered in FontRegistry::Shared() by name; "" lets each script use its own font.
    const std::string& font() const { return _font; }
    void SetFont(std::string name);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int pixels);
    /// World height of one em, in metres.
    float characterSize() const { return _characterSize; }
    void SetCharacterSize(float metresPerEm);
    TextAnchor anchor() const { return _anchor; }
    void SetAnchor(TextAnchor a);
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment a);
    glm::vec4 color() const { return ToVec4(_color); }
    void SetColor(const glm::vec4& c);
    /// Multiplies the distance between the baselines of wrapped lines.
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    /// Language of the text (picks CJK glyph forms), such as "ja"; "" guesses from the text.
    void SetLanguage(std::string language);

    /// Size of the text box in metres (before the object's scale).
    Vector2 size();
    bool isVisible() const { return WasVisibleLastFrame(); }

    void CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) override;

protected:
    void OnEnable() override { RenderRegistry::Add(static_cast<RenderSource*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<RenderSource*>(this)); }

private:
    void Rebuild();

    std::string _text;
    std::string _font;
    int _fontSize = 48;
    float _characterSize = 1.0f;
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    TextAlignment _alignment = TextAlignment::Left;
    Color _color = Color::White();
    std::string _language;
    float _lineSpacing = 1.0f;

    Material _material;
    Mesh _mesh;
    Vector2 _size{0.0f};
    bool _dirty = true;
    std::uint64_t _atlasGeneration = ~0ull;
};

}  // namespace engine
